#include "platform/GleicheNamen.h"

#include "platform/Ordnerstrom.h"

#include <QFile>
#include <QStringDecoder>
#include <cstring>

QStringList GleicheNamen(const QString &verzeichnis, const QString &name)
{
    QStringList namen;
    const Ordnerstrom d = OrdnerOeffnen(QFile::encodeName(verzeichnis));
    if (!d)
        return namen;
    // As QDir decodes: a name that begins with a byte order mark keeps it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    while (const dirent *e = ::readdir(d.get())) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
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
