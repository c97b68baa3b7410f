#include "platform/Dateimuster.h"

#include <QFile>

namespace {

char Klein(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool Folgebyte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Wildcard match with one remembered "*" to fall back to: linear for the masks
// the list uses, never exponential. A "*" may take any bytes, since an ASCII
// byte of the mask can never meet the inside of a UTF-8 sequence; "?" takes a
// whole character.
bool Vergleiche(QByteArrayView maske, QByteArrayView name)
{
    qsizetype m = 0, n = 0, stern = -1, zurueck = 0;
    while (n < name.size()) {
        if (m < maske.size() && maske[m] == '*') {
            stern = m++;
            zurueck = n;
        } else if (m < maske.size() && maske[m] == '?') {
            ++m;
            ++n;
            while (n < name.size() && Folgebyte(name[n]))
                ++n;
        } else if (m < maske.size() && Klein(maske[m]) == Klein(name[n])) {
            ++m;
            ++n;
        } else if (stern >= 0) {
            m = stern + 1;
            n = ++zurueck;
        } else {
            return false;
        }
    }
    while (m < maske.size() && maske[m] == '*')
        ++m;
    return m == maske.size();
}

}

Dateimuster::Dateimuster(const QString &muster)
    : text_(muster)
{
    for (const QString &maske : muster.split(u';', Qt::SkipEmptyParts))
        masken_ << QFile::encodeName(maske);
}

bool Dateimuster::Passt(QByteArrayView name) const
{
    for (const QByteArray &maske : masken_) {
        if (Vergleiche(maske, name))
            return true;
        if (maske.endsWith(".*") && !name.contains('.') && Vergleiche(QByteArrayView(maske).chopped(2), name))
            return true;
    }
    return false;
}
