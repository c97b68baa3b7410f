#include "bar/TastenBeschriften.h"

#include "bar/Leisten.h"
#include "settings/EinstellDaten.h"

namespace {
const QString kExplorer = QStringLiteral("Explorer");
const QString kDefrag = QStringLiteral("Defrag");
const QString kScanDisk = QStringLiteral("ScanDisk");

void WerkzeugNamenSetzen(EinstellDaten &d)
{
    using Einstellung::IstAn;
    const bool e = IstAn(d.Zusatz1Wert), f = IstAn(d.Zusatz2Wert), s = IstAn(d.Zusatz3Wert);
    if (d.LeistenNummer == QLatin1String("3")) {
        // The last test that holds wins.
        if (e) d.WerkzeugName7 = kExplorer;
        if (f) d.WerkzeugName7 = kDefrag;
        if (s) d.WerkzeugName7 = kScanDisk;
    } else if (d.LeistenNummer == QLatin1String("4")) {
        if (e && f && !s) { d.WerkzeugName7 = kExplorer; d.WerkzeugName8 = kDefrag; }
        if (e && !f && s) { d.WerkzeugName7 = kExplorer; d.WerkzeugName8 = kScanDisk; }
        if (!e && f && s) { d.WerkzeugName7 = kDefrag; d.WerkzeugName8 = kScanDisk; }
    } else if (d.LeistenNummer == QLatin1String("5")) {
        d.WerkzeugName7 = kExplorer;
        d.WerkzeugName8 = kDefrag;
        d.WerkzeugName9 = kScanDisk;
    }
}
}

void TastenBeschriften(EinstellDaten &daten, const Leisten &leisten)
{
    HauptForm *form = leisten.Benannt(daten.LeistenNummer);
    if (!form)
        return;
    for (int n = 1; n <= 6; ++n)
        form->SetzeBeschriftung(n, daten.TastenName[n - 1]);
    WerkzeugNamenSetzen(daten);
    const QString *namen[] = {&daten.WerkzeugName7, &daten.WerkzeugName8, &daten.WerkzeugName9};
    for (int w = 0; w < form->Werkzeuge(); ++w)
        form->SetzeBeschriftung(7 + w, *namen[w]);
}
