#pragma once

#include "bar/Ablage.h"
#include "platform/messages/Meldungen.h"

#include <QByteArray>
#include <QString>
#include <optional>

class Dateimuster;
class Laufwerksmodell;

// Whether the file at nativPfad can be a slot's program, and what the slot's
// settings then hold: the one rule for a drop on a slot button and a click in
// the dialog's file list. It must be a file the lists offer under muster, in
// a folder they can list, and the settings file must name it exactly: its DOS
// path in capitals and its folder come back from the file as they went in
// (one line each, only characters of its code page), and that DOS path leads
// back to this very file, not to another whose name differs only in case,
// nor to none. A name that is no text in the file system's encoding has no
// text that leads back to it. ordner is the folder's DOS path as the
// directory list shows it; empty, it is worked out from nativPfad. The name
// is an application entry's German name, else the file's; one with a line
// break refuses the file.
std::optional<Ablage> SlotProgramm(const QByteArray &nativPfad, const Laufwerksmodell &laufwerke, const Dateimuster &muster,
                                   QString ordner = {});

// What the user is told of a file that SlotProgramm refuses, by its name and
// its folder's: the same for a click in the dialog's file list and a drop.
Meldung SlotAbgelehnt(const QString &dateiname, const QString &ordner);
