#include "bar/WerkzeugAufrufen.h"

#include "bar/LeisteMinimieren.h"
#include "bar/Starten.h"
#include "bar/Werkzeuge.h"
#include "platform/desktop/Desktop.h"
#include "platform/messages/Schritte.h"
#include "settings/EinstellDaten.h"

#include <QPushButton>

namespace {

// The tool a caption names. Any other caption is started as it stands and
// ends nothing.
const Werkzeug *Benannt(const QString &beschriftung)
{
    for (const Werkzeug &w : Werkzeuge())
        if (w.beschriftung == beschriftung)
            return &w;
    return nullptr;
}

}

void WerkzeugAufrufen(EinstellDaten &daten, Desktop &desktop, const QPushButton &taste, HauptForm &form)
{
    // The tool is fixed where the command is taken: the bar choice may
    // re-caption the button while the failure message is open.
    const Werkzeug *werkzeug = nullptr;
    QString aufrufName;

    const auto fehlerPfad = [&](const PlatformError &) {
        // No code for a tool: nothing in the settings names it, so there is
        // nothing the user could correct with it.
        desktop.Melden(Meldungen::WerkzeugNichtAufrufbar(aufrufName));
    };
    SchritteAusfuehren({
        [&] { if (Einstellung::IstAn(daten.FlipperWert)) LeisteMinimieren(form); },
        [&] {
            werkzeug = Benannt(taste.text());
            aufrufName = werkzeug ? werkzeug->befehl : taste.text();
        },
        [&] { Starten(desktop, aufrufName, form); },
        [&] { if (werkzeug && Einstellung::IstAn(daten.*werkzeug->endFlag)) desktop.EndProgram(); },
    }, fehlerPfad);
}
