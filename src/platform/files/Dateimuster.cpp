#include "platform/files/Dateimuster.h"

#include "platform/files/Kleinschrift.h"

#include <QFile>

namespace {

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
        } else if (m < maske.size() && AsciiKlein(maske[m]) == AsciiKlein(name[n])) {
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

bool EndetMit(QByteArrayView name, QByteArrayView endung)
{
    if (name.size() < endung.size())
        return false;
    const QByteArrayView ende = name.last(endung.size());
    for (qsizetype i = 0; i < endung.size(); ++i)
        if (AsciiKlein(ende[i]) != AsciiKlein(endung[i]))
            return false;
    return true;
}

}

Dateimuster::Dateimuster(const QString &muster)
    : text_(muster)
{
    const QStringList dos = muster.split(u';', Qt::SkipEmptyParts);
    QStringList masken = dos;
    for (const QString &maske : dos) {
        if (maske.compare(QLatin1String("*.EXE"), Qt::CaseInsensitive) == 0) {
            masken << QStringLiteral("*.desktop");
            ausfuehrbare_ = true;
        } else if (maske.compare(QLatin1String("*.BAT"), Qt::CaseInsensitive) == 0) {
            masken << QStringLiteral("*.sh");
        }
    }
    for (const QString &maske : std::as_const(masken)) {
        const QByteArray bytes = QFile::encodeName(maske);
        // The masks the list is given are nearly always "*.*" or "*.EXE":
        // those need no walk through the mask for each of 100,000 names.
        Maskenart art = Maskenart::Allgemein;
        if (bytes == "*" || bytes == "*.*")
            art = Maskenart::Alles;
        else if (bytes.startsWith('*') && !bytes.sliced(1).contains('*') && !bytes.sliced(1).contains('?') && !bytes.endsWith(".*"))
            art = Maskenart::Endung;
        masken_.push_back({bytes, art});
    }
}

bool Dateimuster::Passt(QByteArrayView name) const
{
    for (const Maske &maske : masken_) {
        switch (maske.art) {
        case Maskenart::Alles:
            return true;
        case Maskenart::Endung:
            if (EndetMit(name, QByteArrayView(maske.text).sliced(1)))
                return true;
            break;
        case Maskenart::Allgemein:
            if (Vergleiche(maske.text, name))
                return true;
            if (maske.text.endsWith(".*") && !name.contains('.') && Vergleiche(QByteArrayView(maske.text).chopped(2), name))
                return true;
            break;
        }
    }
    return false;
}

QString Dateimaske(bool exe, bool com, bool bat)
{
    // Tested in this order; the last rule that holds decides.
    QString maske;
    if (exe) maske = QStringLiteral("*.EXE");
    if (com) maske = QStringLiteral("*.COM");
    if (bat) maske = QStringLiteral("*.BAT");
    if (exe && com) maske = QStringLiteral("*.EXE;*.COM");
    if (exe && bat) maske = QStringLiteral("*.EXE;*.BAT");
    if (com && bat) maske = QStringLiteral("*.COM;*.BAT");
    if (exe && com && bat) maske = QStringLiteral("*.EXE;*.COM;*.BAT");
    if (!exe && !com && !bat) maske = QStringLiteral("*.*");
    return maske;
}
