#pragma once

#include "bar/Ablage.h"

#include <QString>
#include <optional>

class Desktop;
class Laufwerksmodell;
class Leisten;
class QMimeData;
struct EinstellDaten;

// What a drag carries, if it is one local file that the dialog's lists offer
// with all three type boxes on: the program a slot takes (SlotProgramm), or,
// for a file the settings file cannot name exactly (a case twin beside it, a
// name outside its code page), the message the dialog's file click shows.
// Anything else (several files, a folder, a pipe, a device, a URL that is no
// local file) is nothing to drop.
std::optional<Ablageinhalt> AblageAus(const QMimeData &daten, const Laufwerksmodell &laufwerke);

// Makes the dropped program slot n's and saves at once, as the dialog's
// return does; a save that fails is reported and the slot keeps what it had.
void ProgrammAblegen(EinstellDaten &daten, Desktop &desktop, Leisten &leisten, int n, const Ablage &ablage);
