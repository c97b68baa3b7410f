#include "bar/Leistenwahl.h"

#include "bar/Leisten.h"
#include "bar/TastenBeschriften.h"
#include "settings/EinstellDaten.h"

#include <QEvent>
#include <utility>

namespace {

// An end flag follows its box only to "1": unticking is the box's own click
// handling's business, and stored files rely on the flag staying.
void NurAnschalten(QString &flag, bool an)
{
    if (an)
        flag = Einstellung::An;
}

}

QString GewaehlteLeiste(const LeistenwahlSicht &sicht)
{
    if (sicht.Combo1 == QLatin1String("Topleiste"))
        return QStringLiteral("1");
    const int werkzeuge = int(sicht.Zusatz1) + int(sicht.Zusatz2) + int(sicht.Zusatz3);
    static const QString kNachAnzahl[] = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    return kNachAnzahl[werkzeuge];
}

void LeisteAuswaehlen(EinstellDaten &daten, Leisten &leisten, const LeistenwahlSicht &sicht)
{
    daten.Zusatz1Wert = Einstellung::Flag(sicht.Zusatz1);
    daten.Zusatz2Wert = Einstellung::Flag(sicht.Zusatz2);
    daten.Zusatz3Wert = Einstellung::Flag(sicht.Zusatz3);
    NurAnschalten(daten.EndCheckWert, sicht.EndCheck);
    NurAnschalten(daten.ExplorerCheckWert, sicht.ExplorerCheck);
    NurAnschalten(daten.DefragCheckWert, sicht.DefragCheck);
    NurAnschalten(daten.ScanDiskCheckWert, sicht.ScanDiskCheck);

    daten.LeistenNummer = GewaehlteLeiste(sicht);

    // Hide before show, so that two bars never stand on the screen at once;
    // a form already in the wanted state is left alone (this runs twice a
    // second while the dialog is open).
    HauptForm *gezeigt = leisten.HolenOderBauen(daten.LeistenNummer);
    for (int k = 1; k <= 5; ++k) {
        HauptForm *form = leisten.Gebaut(k);
        if (form && form != gezeigt && form->isVisible())
            form->hide();
    }
    if (gezeigt && !gezeigt->isVisible())
        gezeigt->Zeigen();

    TastenBeschriften(daten, leisten);
}

Leistenwahl::Leistenwahl(EinstellDaten &daten, Leisten &leisten, Dialogsicht dialogsicht)
    : daten_(daten)
    , leisten_(leisten)
    , dialogsicht_(std::move(dialogsicht))
    , wahl_(this, [this] {
        // Asked when it runs: the dialog may have opened meanwhile.
        if (const std::optional<LeistenwahlSicht> sicht = dialogsicht_())
            LeisteAuswaehlen(daten_, leisten_, *sicht);
    })
{
    // A bar that appears or goes (shown by the start-up, restored from the
    // task bar, hidden by another program) gets the choice again.
    leisten_.FuerJedeForm(this, [this](HauptForm *form) { form->installEventFilter(this); });
}

void Leistenwahl::Nachziehen()
{
    wahl_.Anfragen();
}

bool Leistenwahl::eventFilter(QObject *objekt, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        Nachziehen();
    return QObject::eventFilter(objekt, event);
}
