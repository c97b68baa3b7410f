#include "platform/files/GleicheNamen.h"

#include "platform/files/Ordnerstrom.h"

#include <QFile>
#include <QStringDecoder>
#include <cstring>

namespace {

char Klein(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// How an entry's bytes compare with an ASCII name: equal ignoring ASCII case,
// different, or not to be told without decoding (a byte beyond ASCII, which
// may fold to an ASCII letter, as the Kelvin sign does to "k").
enum class Vergleich { Gleich, Anders, Offen };

Vergleich AsciiVergleich(const char *eintrag, const QByteArray &name)
{
    bool gleich = true;
    qsizetype i = 0;
    for (; eintrag[i]; ++i) {
        if (static_cast<unsigned char>(eintrag[i]) >= 0x80)
            return Vergleich::Offen;
        if (gleich && (i >= name.size() || Klein(eintrag[i]) != Klein(name.at(i))))
            gleich = false;
    }
    return gleich && i == name.size() ? Vergleich::Gleich : Vergleich::Anders;
}

bool IstAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

}  // namespace

QStringList GleicheNamen(const QString &verzeichnis, const QString &name)
{
    QStringList namen;
    const Ordnerstrom d = OrdnerOeffnen(QFile::encodeName(verzeichnis));
    if (!d)
        return namen;
    // Most names on disk and most names asked for are plain ASCII: those are
    // compared byte by byte, which gives what QString's comparison gives
    // (it folds ASCII letters the same way), without decoding every entry of
    // a folder of thousands.
    const bool asciiName = IstAscii(name);
    const QByteArray nameAscii = asciiName ? name.toLatin1() : QByteArray();
    // As QDir decodes: a name that begins with a byte order mark keeps it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    while (const dirent *e = ::readdir(d.get())) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        if (asciiName) {
            const Vergleich v = AsciiVergleich(e->d_name, nameAscii);
            if (v == Vergleich::Anders)
                continue;
            if (v == Vergleich::Gleich) {
                namen << QString::fromLatin1(e->d_name);
                continue;
            }
        }
        const QString eintrag = utf8(QByteArrayView(e->d_name));
        if (utf8.hasError()) {
            utf8.resetState();
            continue;
        }
        if (eintrag.compare(name, Qt::CaseInsensitive) == 0)
            namen << eintrag;
    }
    namen.sort();
    return namen;
}
