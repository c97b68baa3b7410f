#include "dialog/Optionen.h"

#include "bar/LeistenPositionieren.h"
#include "dialog/PositionsListe.h"
#include "dialog/Steuerelemente.h"
#include "platform/PlatformError.h"
#include "settings/EinstellDaten.h"

#include <QCheckBox>
#include <QWidget>

std::array<std::pair<QCheckBox *, QString *>, 8> OptionsFelder(const Steuerelemente &c, EinstellDaten &d)
{
    return {{
        {c.Flipper, &d.FlipperWert},
        {c.Zusatz1, &d.Zusatz1Wert},
        {c.Zusatz2, &d.Zusatz2Wert},
        {c.Zusatz3, &d.Zusatz3Wert},
        {c.EndCheck, &d.EndCheckWert},
        {c.ExplorerCheck, &d.ExplorerCheckWert},
        {c.DefragCheck, &d.DefragCheckWert},
        {c.ScanDiskCheck, &d.ScanDiskCheckWert},
    }};
}

void Optionen::BoxGeklickt(const QCheckBox &box, QString &flag)
{
    flag = box.isChecked() ? Einstellung::An : Einstellung::Aus;
}

void Optionen::Positionsregel()
{
    PositionsListe &liste = *c_.Combo1;
    // Setting the text runs this rule again from inside; setting the text that
    // is already there does not, so it comes back at most once.
    if (liste.Text().isEmpty() || liste.Text() == liste.itemText(0)) {
        liste.SetzeText(liste.itemText(0));
        daten_.PositionsIndex = QStringLiteral("0");
    }
    for (int i = 1; i <= 8; ++i) {
        if (liste.Text() == liste.itemText(i)) {
            liste.SetzeText(liste.itemText(i));
            daten_.PositionsIndex = QString::number(i);
        }
    }
    if (form_.isVisible()) {
        try {
            LeistenPositionieren(daten_, leisten_, desktop_);
        } catch (const PlatformError &) {
            // A task bar gap that is no number: the bars stay where they are.
            // This runs on every key typed, so it is said once, on return.
        }
    }
}
