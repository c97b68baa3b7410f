/*
 * Shows the two info messages in turn, then moves the keyboard focus to the return button.
 */
#include "dialog/InfoBox.h"

#include "dialog/Steuerelemente.h"
#include "platform/desktop/Desktop.h"

#include <QPushButton>

void InfoZeigen(Steuerelemente &c, Desktop &desktop)
{
    desktop.Melden(Meldungen::Info1());
    desktop.Melden(Meldungen::Info2());
    c.TasteUebernahme->setFocus(Qt::OtherFocusReason);
}
