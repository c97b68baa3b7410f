#include "bar/ProgrammAufrufen.h"

#include "bar/LeisteMinimieren.h"
#include "bar/Starten.h"
#include "platform/desktop/Desktop.h"
#include "platform/launch/Startziel.h"
#include "platform/messages/PlatformError.h"
#include "platform/messages/Schritte.h"
#include "settings/EinstellDaten.h"

bool HatProgramm(const EinstellDaten &daten, int n)
{
    const QString &datei = daten.ProgrammDatei.at(n - 1);
    return !datei.isEmpty() && datei != Einstellung::KeinProgramm;
}

void ProgrammAufrufen(EinstellDaten &daten, Desktop &desktop, int n, HauptForm &form, const QString &aktion)
{
    // Fields are read where each step needs them: a message box is modal, but
    // events run while it is open, and the bar choice may run with them.
    const QString &datei = daten.ProgrammDatei.at(n - 1);
    const QString &name = daten.TastenName.at(n - 1);
    const QString &verzeichnis = daten.ProgrammVerzeichnis.at(n - 1);

    if (!HatProgramm(daten, n)) {
        desktop.Melden(Meldungen::KeinStartProgramm());
        return;
    }
    if (name.isEmpty() || name == Einstellung::Frei)
        desktop.Melden(Meldungen::TasteOhneNamen());

    const auto fehlerPfad = [&](const PlatformError &fehler) {
        // Names the program even when only its drive or directory was wrong:
        // the user fixes all three in the same place.
        desktop.Melden(Meldungen::ProgrammNichtAufrufbar(datei));
        desktop.Melden(Meldungen::NurFehlercode(fehler.code()));
    };
    QString startLaufwerk;
    SchritteAusfuehren({
        [&] { if (Einstellung::IstAn(daten.FlipperWert)) LeisteMinimieren(form); },
        [&] { startLaufwerk = verzeichnis.left(1); },
        [&] { desktop.ChangeDrive(startLaufwerk); },
        [&] { desktop.ChangeDirectory(verzeichnis); },
        [&] {
            if (aktion.isEmpty())
                Starten(desktop, datei, form);
            else
                Starten(form, [&](const Startanlass &anlass) { desktop.StartAction(datei, aktion, anlass); });
        },
        [&] { if (Einstellung::IstAn(daten.EndCheckWert)) desktop.EndProgram(); },
    }, fehlerPfad);
}

QString StartDatei(const EinstellDaten &daten, const Laufwerksmodell &laufwerke, int n)
{
    const QString &datei = daten.ProgrammDatei.at(n - 1);
    if (!HatProgramm(daten, n))
        return Einstellung::KeinProgramm;
    try {
        const Startziel ziel =
            StartzielAufloesen(datei, daten.ProgrammVerzeichnis.at(n - 1), laufwerke, qEnvironmentVariable("PATH"));
        return ziel.pfad.isEmpty() ? datei : ziel.pfad;
    } catch (const PlatformError &) {
        return datei;
    }
}
