#include "dialog/Optionen.h"

#include "bar/LeistenPositionieren.h"
#include "dialog/PositionsListe.h"
#include "dialog/Steuerelemente.h"
#include "platform/PlatformError.h"
#include "settings/EinstellDaten.h"

#include <QCheckBox>
#include <QWidget>

namespace {

std::array<QString *, 8> OptionsFlags(EinstellDaten &d)
{
    return {&d.FlipperWert, &d.Zusatz1Wert, &d.Zusatz2Wert, &d.Zusatz3Wert,
            &d.EndCheckWert, &d.ExplorerCheckWert, &d.DefragCheckWert, &d.ScanDiskCheckWert};
}

}

std::array<std::pair<QCheckBox *, QString *>, 8> OptionsFelder(const Steuerelemente &c, EinstellDaten &d)
{
    const std::array<QCheckBox *, 8> boxen = {c.Flipper, c.Zusatz1, c.Zusatz2, c.Zusatz3,
                                              c.EndCheck, c.ExplorerCheck, c.DefragCheck, c.ScanDiskCheck};
    const std::array<QString *, 8> flags = OptionsFlags(d);
    std::array<std::pair<QCheckBox *, QString *>, 8> felder;
    for (std::size_t i = 0; i < felder.size(); ++i)
        felder[i] = {boxen[i], flags[i]};
    return felder;
}

std::array<bool, 8> BoxenAn(EinstellDaten &d)
{
    const std::array<QString *, 8> flags = OptionsFlags(d);
    std::array<bool, 8> an;
    for (std::size_t i = 0; i < an.size(); ++i)
        an[i] = Einstellung::IstAn(*flags[i]);
    return an;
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
    if (const std::optional<int> i = PositionsListe::Nummer(liste.Text())) {
        liste.SetzeText(PositionsListe::Eintrag(*i));
        daten_.PositionsIndex = QString::number(*i);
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
