#pragma once

#include <QString>

// A program's DOS path as the settings keep it: upper case, one character at
// a time. QString::toUpper would spell "ß" as "SS" and "ﬁ" as "FI", and the
// launch, which matches names ignoring case one character against one, would
// no longer find the file.
QString Grossbuchstaben(const QString &text);
