#include "dialog/PositionsWahl.h"

#include "bar/LeistenPositionieren.h"
#include "dialog/DialogZustand.h"
#include "dialog/PositionsListe.h"
#include "dialog/Steuerelemente.h"
#include "platform/PlatformError.h"

#include <QWidget>

void PositionsWahl::PositionGeaendert(const QString &text)
{
    zustand_.Position = text;
    // Setting another text runs this again from inside; setting the text that
    // is already there does not, so it comes back at most once.
    if (Positionsregel(zustand_, daten_))
        c_.Combo1->SetzeText(zustand_.Position);
    if (form_.isVisible()) {
        try {
            LeistenPositionieren(daten_, leisten_, desktop_);
        } catch (const PlatformError &) {
            // A task bar gap that is no number: the bars stay where they are.
            // This runs on every key typed, so it is said once, on return.
        }
    }
}
