#include "platform/Ordnerinhalt.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

class Verzeichnisstrom {
public:
    explicit Verzeichnisstrom(const QByteArray &pfad) : dir_(::opendir(pfad.constData())) {}
    ~Verzeichnisstrom()
    {
        if (dir_)
            ::closedir(dir_);
    }
    Verzeichnisstrom(const Verzeichnisstrom &) = delete;
    Verzeichnisstrom &operator=(const Verzeichnisstrom &) = delete;
    DIR *get() const { return dir_; }

private:
    DIR *dir_;
};

enum class Art { Ordner, Datei, Nichts };

Art ArtVon(int dfd, const dirent &e)
{
    switch (e.d_type) {
    case DT_DIR: return Art::Ordner;
    case DT_REG: return Art::Datei;
    case DT_LNK:
    case DT_UNKNOWN: {
        // Follows a link: a link to a folder is a folder to open.
        struct stat st;
        if (::fstatat(dfd, e.d_name, &st, 0) != 0)
            return Art::Nichts;
        if (S_ISDIR(st.st_mode)) return Art::Ordner;
        if (S_ISREG(st.st_mode)) return Art::Datei;
        return Art::Nichts;
    }
    default: return Art::Nichts;
    }
}

char16_t Gefaltet(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return (u >= u'A' && u <= u'Z') ? char16_t(u - u'A' + u'a') : u;
    return c.toCaseFolded().unicode();
}

}

bool ListenReihenfolge(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = Gefaltet(a.at(i)), y = Gefaltet(b.at(i));
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

Ordnerinhalt Ordnerinhalt::Lesen(const QString &nativPfad)
{
    Verzeichnisstrom strom(QFile::encodeName(nativPfad));
    if (!strom.get())
        ThrowErrno(nativPfad);
    const int dfd = ::dirfd(strom.get());

    Ordnerinhalt inhalt;
    for (;;) {
        // readdir tells the end from an error only by errno, which a failed
        // look-up of the entry before may have set.
        errno = 0;
        const dirent *e = ::readdir(strom.get());
        if (!e) {
            if (errno != 0)
                ThrowErrno(nativPfad);
            break;
        }
        // ".", ".." and the hidden entries.
        if (e->d_name[0] == '.')
            continue;
        switch (ArtVon(dfd, *e)) {
        case Art::Ordner:
            inhalt.ordner_ << QFile::decodeName(e->d_name);
            break;
        case Art::Datei:
            inhalt.anfaenge_.push_back(inhalt.dateinamen_.size());
            inhalt.dateinamen_.append(e->d_name, qsizetype(std::strlen(e->d_name)) + 1);
            break;
        case Art::Nichts:
            break;
        }
    }
    std::sort(inhalt.ordner_.begin(), inhalt.ordner_.end(), ListenReihenfolge);
    return inhalt;
}

QStringList Ordnerinhalt::Dateien(const Dateimuster &muster) const
{
    QStringList namen;
    const char *basis = dateinamen_.constData();
    for (const qsizetype anfang : anfaenge_) {
        const char *name = basis + anfang;
        if (muster.Passt(QByteArrayView(name, qsizetype(std::strlen(name)))))
            namen << QFile::decodeName(name);
    }
    std::sort(namen.begin(), namen.end(), ListenReihenfolge);
    return namen;
}
