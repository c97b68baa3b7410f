#include "bar/ProgrammAufrufen.h"

#include "bar/LeisteMinimieren.h"
#include "platform/Desktop.h"
#include "platform/Schritte.h"
#include "settings/EinstellDaten.h"

void ProgrammAufrufen(EinstellDaten &daten, Desktop &desktop, int n, HauptForm &form)
{
    // Fields are read where each step needs them: a message box is modal, but
    // the refresh tick keeps running while it is open.
    const QString &datei = daten.ProgrammDatei.at(n - 1);
    const QString &name = daten.TastenName.at(n - 1);
    const QString &verzeichnis = daten.ProgrammVerzeichnis.at(n - 1);

    if (datei.isEmpty() || datei == Einstellung::KeinProgramm) {
        desktop.ShowMessage(QStringLiteral("Sie müssen erst in die Einstellungen und das Start-Programm festlegen!"),
                            Symbol::Information);
        return;
    }
    if (name.isEmpty() || name == Einstellung::Frei)
        desktop.ShowMessage(QStringLiteral("Sie sollten einen Namen für die Taste eingeben!"), Symbol::Warnung);

    const auto fehlerPfad = [&](const PlatformError &fehler) {
        // Names the program even when only its drive or directory was wrong:
        // the user fixes all three in the same place.
        desktop.ShowMessage(QStringLiteral("Sie können das Programm > ") + datei
                                + QStringLiteral(" < nicht aufrufen, kontrollieren Sie ihre Einstellungen!"),
                            Symbol::Information);
        desktop.ShowMessage(QStringLiteral("Fehlercode: ") + QString::number(fehler.code()), Symbol::Keins);
    };
    SchritteAusfuehren({
        [&] { if (Einstellung::IstAn(daten.FlipperWert)) LeisteMinimieren(form); },
        [&] { daten.StartLaufwerk = verzeichnis.left(1); },
        [&] { desktop.ChangeDrive(daten.StartLaufwerk); },
        [&] { desktop.ChangeDirectory(verzeichnis); },
        [&] { desktop.StartProgram(datei); },
        [&] { if (Einstellung::IstAn(daten.EndCheckWert)) desktop.EndProgram(); },
    }, fehlerPfad);
}
