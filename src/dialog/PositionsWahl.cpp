#include "dialog/PositionsWahl.h"

#include "bar/LeistenPositionieren.h"
#include "dialog/DialogZustand.h"
#include "dialog/PositionsListe.h"
#include "dialog/Steuerelemente.h"
#include "platform/messages/PlatformError.h"
#include "settings/EinstellDaten.h"

#include <QWidget>

void PositionsWahl::PositionGeaendert(const QString &text)
{
    zustand_.Position = text;
    // Setting another text runs this again from inside; setting the text that
    // is already there does not, so it comes back at most once.
    if (Positionsregel(zustand_, daten_))
        c_.Combo1->SetzeText(zustand_.Position);
    if (!form_.isVisible())
        return;
    // The open dialog's tick comes here twice a second. With the position,
    // the gap and the screen as they were, placing would work out the same
    // places again, and the forms move only when theirs change: no need to
    // read the screen for that.
    auto mit = std::make_pair(daten_.PositionsIndex, daten_.TaskleistenAbstand);
    if (platziertMit_ == mit)
        return;
    // A gap that is no number fails the same way until it changes.
    platziertMit_ = std::move(mit);
    try {
        LeistenPositionieren(daten_, leisten_, desktop_);
    } catch (const PlatformError &) {
        // A task bar gap that is no number: the bars stay where they are.
        // This runs on every key typed, so it is said once, on return.
    }
}
