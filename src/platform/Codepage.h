#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of the settings file. A character the code page
// cannot hold becomes '?'.
namespace Codepage {
QByteArray Kodieren(const QString &text);
QString Dekodieren(const QByteArray &bytes);
}
