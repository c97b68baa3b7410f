#pragma once

#include "bar/DialogStand.h"

#include <QString>

struct EinstellDaten;
class Leisten;

// The bar form for the dialog's choice: "1" for "Topleiste", otherwise by the
// tool boxes ("2" none, "3" one, "4" two, "5" all three).
QString GewaehlteLeiste(const DialogStand &ansicht);

// Takes the tool flags (and the end flags, only ever to "1") from the dialog,
// chooses LeistenNummer, shows that bar form alone and captions it.
void LeisteAuswaehlen(EinstellDaten &daten, Leisten &leisten, const DialogStand &ansicht);
