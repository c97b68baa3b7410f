#pragma once

#include <QKeyCombination>
#include <QString>
#include <optional>

// A key as the user writes and reads it: Qt's portable text ("Ctrl+Alt+1"),
// with the key that Linux desktops call Super written "Super" where Qt says
// "Meta". Both are read.
namespace Tastentext {

// One key with its modifiers, or nothing where the text is no such key (two
// keys, a modifier alone, an unknown name, a key X11 cannot grab).
std::optional<QKeyCombination> Lesen(const QString &text);

QString Schreiben(QKeyCombination taste);

}
