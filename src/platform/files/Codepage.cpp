#include "platform/files/Codepage.h"

#include <array>

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five bytes the code page leaves unused.
constexpr std::array<char16_t, 32> kObereSteuerzeichen = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char KodiereZeichen(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // The five unused bytes stand for the C1 controls of the same number.
    if (c >= 0x80 && c < 0xA0 && kObereSteuerzeichen[c - 0x80] == 0)
        return char(c);
    for (int i = 0; i < 32; ++i)
        if (kObereSteuerzeichen[i] == c && c != 0)
            return char(0x80 + i);
    return '?';
}
}

namespace Codepage {

QByteArray Kodieren(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one '?', not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        out.append(KodiereZeichen(c.unicode()));
    }
    return out;
}

QString Dekodieren(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0 && kObereSteuerzeichen[u - 0x80] != 0)
            out.append(QChar(kObereSteuerzeichen[u - 0x80]));
        else
            out.append(QChar(u));  // the unused bytes map to the C1 controls, as Windows does
    }
    return out;
}

QString NichtDarstellbar(const QString &text)
{
    QString zeichen;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is two halves, one character.
        const qsizetype laenge = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString c = text.mid(i, laenge);
        i += laenge - 1;
        if (Dekodieren(Kodieren(c)) != c && !zeichen.contains(c))
            zeichen += c;
    }
    return zeichen;
}

}
