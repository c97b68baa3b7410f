#pragma once

#include <QByteArray>
#include <QList>
#include <initializer_list>
#include <utility>

// Settings file contents for tests.
namespace Einstellungstext {

// The 458-byte file of defaults.
inline QByteArray standard()
{
    return QByteArray("Kein Start-Programm definiert!\r\n").repeated(12) + QByteArray("Frei\r\n").repeated(6)
        + QByteArray("0\r\n").repeated(5) + "1\r\n" + QByteArray("0\r\n").repeated(5) + "450\r\n";
}

// The defaults with some lines (1-based) replaced.
inline QByteArray mit(const QList<std::pair<int, QByteArray>> &ersetzt)
{
    QList<QByteArray> zeilen = standard().split('\n');
    zeilen.removeLast();
    for (const auto &[zeile, text] : ersetzt)
        zeilen[zeile - 1] = text + '\r';
    return zeilen.join('\n') + '\n';
}

inline QByteArray mit(std::initializer_list<std::pair<int, QByteArray>> ersetzt)
{
    return mit(QList<std::pair<int, QByteArray>>(ersetzt));
}

// Line n (1-based) of a file, without its line end.
inline QByteArray zeile(const QByteArray &datei, int n)
{
    return datei.split('\n').value(n - 1).chopped(1);
}

}
