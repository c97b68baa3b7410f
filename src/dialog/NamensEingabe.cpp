#include "dialog/NamensEingabe.h"

#include "dialog/DialogZustand.h"
#include "dialog/NamensFeld.h"
#include "dialog/Steuerelemente.h"
#include "platform/desktop/Desktop.h"

#include <QTimer>

void NamensEingabe::Angekommen()
{
    c_.Timer1->stop();
    WarnenOhneSlot();
}

void NamensEingabe::Verlassen()
{
    // A hidden dialog has no timer running.
    if (c_.Text1->window()->isVisible())
        c_.Timer1->start();
    // Typing gives no line break, pasting can: such a name would split its
    // line of the settings file.
    if (!NameUebernehmen(zustand_, daten_))
        desktop_.Melden(Meldungen::TastennameMitZeilenumbruch());
}

void NamensEingabe::WarnenOhneSlot()
{
    if (zustand_.Slot == 0)
        desktop_.Melden(Meldungen::ErstProgrammWaehlen());
}
