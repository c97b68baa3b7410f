#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of the settings file. A character the code page
// cannot hold becomes '?'.
// Hand-written: Qt's ICU codec writes 0x1A, not '?', for what it cannot hold; glibc's iconv refuses the five unused bytes.
namespace Codepage {
QByteArray Kodieren(const QString &text);
QString Dekodieren(const QByteArray &bytes);
// The characters of text that the code page cannot hold, each once, in the
// order they first appear.
QString NichtDarstellbar(const QString &text);
}
