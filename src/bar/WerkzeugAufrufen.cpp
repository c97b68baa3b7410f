#include "bar/WerkzeugAufrufen.h"

#include "bar/LeisteMinimieren.h"
#include "platform/Desktop.h"
#include "platform/Schritte.h"
#include "settings/EinstellDaten.h"

#include <QPushButton>
#include <array>

namespace {

// The captions that name a tool, the command each one starts and the flag
// that ends the bar after it. Any other caption is started as it stands and
// ends nothing.
struct Werkzeug {
    QString beschriftung;
    QString befehl;
    QString EinstellDaten::*endFlag;
};

const std::array<Werkzeug, 3> kWerkzeuge = {{
    {QStringLiteral("Explorer"), QStringLiteral("Explorer"), &EinstellDaten::ExplorerCheckWert},
    {QStringLiteral("Defrag"), QStringLiteral("Defrag"), &EinstellDaten::DefragCheckWert},
    {QStringLiteral("ScanDisk"), QStringLiteral("SCANDSKW"), &EinstellDaten::ScanDiskCheckWert},
}};

const Werkzeug *Benannt(const QString &beschriftung)
{
    for (const Werkzeug &w : kWerkzeuge)
        if (w.beschriftung == beschriftung)
            return &w;
    return nullptr;
}

}

void WerkzeugAufrufen(EinstellDaten &daten, Desktop &desktop, const QPushButton &taste, HauptForm &form)
{
    // The tool is fixed where the command is taken: the refresh tick may
    // re-caption the button while the failure message is open.
    const Werkzeug *werkzeug = nullptr;

    const auto fehlerPfad = [&](const PlatformError &) {
        // No code for a tool: nothing in the settings names it, so there is
        // nothing the user could correct with it.
        desktop.ShowMessage(QStringLiteral("Sie können das Programm > ") + daten.AufrufName
                                + QStringLiteral(" < nicht aufrufen!"),
                            Symbol::Information);
    };
    SchritteAusfuehren({
        [&] { if (Einstellung::IstAn(daten.FlipperWert)) LeisteMinimieren(form); },
        [&] {
            werkzeug = Benannt(taste.text());
            daten.AufrufName = werkzeug ? werkzeug->befehl : taste.text();
        },
        [&] { desktop.StartProgram(daten.AufrufName); },
        [&] { if (werkzeug && Einstellung::IstAn(daten.*werkzeug->endFlag)) desktop.EndProgram(); },
    }, fehlerPfad);
}
