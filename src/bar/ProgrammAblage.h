#pragma once

#include "bar/Ablage.h"

#include <QString>
#include <optional>

class Desktop;
class Laufwerksmodell;
class Leisten;
class QMimeData;
struct EinstellDaten;

// What a drag carries, if it is one local file that can be a slot's program
// (SlotProgramm) as the dialog's lists offer it with all three type boxes
// on. Anything else (several files, a folder, a pipe, a device, a URL that is
// no local file, a path the settings file cannot give back) is nothing to
// drop.
std::optional<Ablage> AblageAus(const QMimeData &daten, const Laufwerksmodell &laufwerke);

// Makes the dropped program slot n's and saves at once, as the dialog's
// return does; a save that fails is reported and the slot keeps what it had.
void ProgrammAblegen(EinstellDaten &daten, Desktop &desktop, Leisten &leisten, int n, const Ablage &ablage);
