#include "bar/ProgrammHolen.h"

#include "bar/HauptForm.h"
#include "bar/ProgrammAufrufen.h"
#include "platform/desktop/Desktop.h"
#include "settings/EinstellDaten.h"

quint32 ProgrammFenster(const EinstellDaten &daten, Desktop &desktop, int n)
{
    if (!HatProgramm(daten, n))
        return 0;
    return desktop.FindWindow(daten.ProgrammDatei.at(n - 1), daten.ProgrammVerzeichnis.at(n - 1));
}

void ProgrammHolen(EinstellDaten &daten, Desktop &desktop, int n, HauptForm &form)
{
    if (const quint32 fenster = ProgrammFenster(daten, desktop, n)) {
        desktop.ActivateWindow(fenster, form.KlickZeit());
        return;
    }
    ProgrammAufrufen(daten, desktop, n, form);
}

QString SlotHinweis(const EinstellDaten &daten, Desktop &desktop, int n, const QString &taste)
{
    QString hinweis = StartDatei(daten, desktop.Drives(), n) + taste;
    if (ProgrammFenster(daten, desktop, n))
        hinweis += Meldungen::Laeuft();
    return hinweis;
}
