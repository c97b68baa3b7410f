#pragma once

#include "platform/messages/Meldungen.h"

#include <QString>
#include <variant>

// A program dragged onto a slot button, as the settings would hold it had
// the user chosen it in the dialog.
struct Ablage {
    QString datei;        // DOS path in capitals, as a file click makes it
    QString verzeichnis;  // its folder's DOS path, as the directory list shows it
    QString name;         // an application entry's German name, else the file's name
};

// What a drag onto a slot button carries: a program the slot takes, or a file
// the dialog's file list offers but the slot cannot take, with what the user
// is told of it once it is dropped.
using Ablageinhalt = std::variant<Ablage, Meldung>;
