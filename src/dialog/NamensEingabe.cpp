#include "dialog/NamensEingabe.h"

#include "dialog/DialogZustand.h"
#include "dialog/NachDemKlick.h"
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
    // The name is the slot's before the click that took the focus does its
    // work; what the user is told waits for that click.
    if (const std::optional<Meldung> meldung = NameUebernehmen(zustand_, daten_))
        NachDemKlick(c_.Text1, [&desktop = desktop_, m = *meldung] { desktop.Melden(m); });
}

void NamensEingabe::WarnenOhneSlot()
{
    if (zustand_.Slot == 0)
        desktop_.Melden(Meldungen::ErstProgrammWaehlen());
}
