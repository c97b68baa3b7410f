#include "bar/TastenBeschriften.h"

#include "bar/Leisten.h"
#include "bar/Werkzeuge.h"
#include "settings/EinstellDaten.h"

#include <QAccessible>

namespace {

void WerkzeugNamenSetzen(EinstellDaten &d)
{
    const QString &explorer = Werkzeuge()[0].beschriftung;
    const QString &defrag = Werkzeuge()[1].beschriftung;
    const QString &scanDisk = Werkzeuge()[2].beschriftung;
    using Einstellung::IstAn;
    const bool e = IstAn(d.Zusatz1Wert), f = IstAn(d.Zusatz2Wert), s = IstAn(d.Zusatz3Wert);
    if (d.LeistenNummer == QLatin1String("3")) {
        // The last test that holds wins.
        if (e) d.WerkzeugName7 = explorer;
        if (f) d.WerkzeugName7 = defrag;
        if (s) d.WerkzeugName7 = scanDisk;
    } else if (d.LeistenNummer == QLatin1String("4")) {
        if (e && f && !s) { d.WerkzeugName7 = explorer; d.WerkzeugName8 = defrag; }
        if (e && !f && s) { d.WerkzeugName7 = explorer; d.WerkzeugName8 = scanDisk; }
        if (!e && f && s) { d.WerkzeugName7 = defrag; d.WerkzeugName8 = scanDisk; }
    } else if (d.LeistenNummer == QLatin1String("5")) {
        d.WerkzeugName7 = explorer;
        d.WerkzeugName8 = defrag;
        d.WerkzeugName9 = scanDisk;
    }
}
}

void TastenBeschriften(EinstellDaten &daten, Leisten &leisten)
{
    HauptForm *form = leisten.HolenOderBauen(daten.LeistenNummer);
    if (!form)
        return;
    for (int n = 1; n <= 6; ++n)
        form->SetzeBeschriftung(n, daten.TastenName[n - 1]);
    WerkzeugNamenSetzen(daten);
    const QString *namen[] = {&daten.WerkzeugName7, &daten.WerkzeugName8, &daten.WerkzeugName9};
    for (int w = 0; w < form->WerkzeugAnzahl(); ++w)
        form->SetzeBeschriftung(7 + w, *namen[w]);
    // What the slots start may have changed with their names: a screen
    // reader that listens reads it without pointing at them.
    if (QAccessible::isActive())
        form->HinweiseErneuern();
}
