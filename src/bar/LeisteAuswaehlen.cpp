#include "bar/LeisteAuswaehlen.h"

#include "bar/Leisten.h"
#include "bar/TastenBeschriften.h"
#include "settings/EinstellDaten.h"

namespace {

QString AlsFlag(bool an)
{
    return an ? Einstellung::An : Einstellung::Aus;
}

// An end flag follows its box only to "1": unticking is the box's own click
// handling's business, and stored files rely on the flag staying.
void NurAnschalten(QString &flag, bool an)
{
    if (an)
        flag = Einstellung::An;
}

}

QString GewaehlteLeiste(const DialogStand &a)
{
    if (a.Combo1 == QLatin1String("Topleiste"))
        return QStringLiteral("1");
    const int werkzeuge = int(a.Zusatz1) + int(a.Zusatz2) + int(a.Zusatz3);
    static const QString kNachAnzahl[] = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    return kNachAnzahl[werkzeuge];
}

void LeisteAuswaehlen(EinstellDaten &daten, Leisten &leisten, const DialogStand &ansicht)
{
    daten.Zusatz1Wert = AlsFlag(ansicht.Zusatz1);
    daten.Zusatz2Wert = AlsFlag(ansicht.Zusatz2);
    daten.Zusatz3Wert = AlsFlag(ansicht.Zusatz3);
    NurAnschalten(daten.EndCheckWert, ansicht.EndCheck);
    NurAnschalten(daten.ExplorerCheckWert, ansicht.ExplorerCheck);
    NurAnschalten(daten.DefragCheckWert, ansicht.DefragCheck);
    NurAnschalten(daten.ScanDiskCheckWert, ansicht.ScanDiskCheck);

    daten.LeistenNummer = GewaehlteLeiste(ansicht);

    // Hide before show, so that two bars never stand on the screen at once;
    // a form already in the wanted state is left alone (this runs twice a
    // second while the dialog is open).
    HauptForm *gezeigt = leisten.Benannt(daten.LeistenNummer);
    for (int k = 1; k <= 5; ++k) {
        HauptForm *form = leisten.Gebaut(k);
        if (form && form != gezeigt && form->isVisible())
            form->hide();
    }
    if (gezeigt && !gezeigt->isVisible())
        gezeigt->Zeigen();

    TastenBeschriften(daten, leisten);
}
