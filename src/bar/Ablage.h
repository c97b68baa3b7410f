#pragma once

#include <QString>

// A program dragged onto a slot button, as the settings would hold it had
// the user chosen it in the dialog.
struct Ablage {
    QString datei;        // DOS path in capitals, as a file click makes it
    QString verzeichnis;  // its folder's DOS path, as the directory list shows it
    QString name;         // an application entry's German name, else the file's name
};
