#include "platform/Textdatei.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Deskriptor(const Deskriptor &) = delete;
    Deskriptor &operator=(const Deskriptor &) = delete;
    int get() const { return fd_; }
    int loslassen()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

}

namespace Textdatei {

QByteArray LiesAlles(const QString &nativPfad)
{
    const QByteArray name = QFile::encodeName(nativPfad);
    Deskriptor fd(::open(name.constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        ThrowErrno(nativPfad);
    QByteArray inhalt;
    char puffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd.get(), puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(nativPfad);
        }
        if (n == 0)
            break;
        inhalt.append(puffer, n);
    }
    return inhalt;
}

namespace {

// Writes all of inhalt to fd and makes it durable; false with errno set.
bool AllesSchreiben(int fd, const QByteArray &inhalt)
{
    qsizetype geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.constData() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        geschrieben += n;
    }
    return ::fsync(fd) == 0;
}

// Where a write to pfad really goes: a settings file that is a link stays a
// link, and what it points to gets the new text.
QByteArray Ziel(const QString &pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char echt[PATH_MAX];
        if (::realpath(name.constData(), echt))
            return QByteArray(echt);
    }
    return name;
}

}

void SchreibeErsetzend(const QString &nativPfad, const QByteArray &inhalt)
{
    const QByteArray ziel = Ziel(nativPfad);
    const QByteArray neu = ziel + ".neu";
    struct stat alt {};
    const bool gibtAlt = ::stat(ziel.constData(), &alt) == 0;

    Deskriptor fd(::open(neu.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
        // A directory that takes no new file, with a file in it that may be
        // written: write that file in place, as the only way left.
        if (errno != EACCES || !gibtAlt)
            ThrowErrno(nativPfad);
        Deskriptor direkt(::open(ziel.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC));
        if (direkt.get() < 0 || !AllesSchreiben(direkt.get(), inhalt) || ::close(direkt.loslassen()) != 0)
            ThrowErrno(nativPfad);
        return;
    }
    // The new file takes the old one's permissions.
    const bool ok = (!gibtAlt || ::fchmod(fd.get(), alt.st_mode & 07777) == 0) && AllesSchreiben(fd.get(), inhalt) && ::close(fd.loslassen()) == 0
        && ::rename(neu.constData(), ziel.constData()) == 0;
    if (!ok) {
        const int fehler = errno;
        if (fd.get() >= 0)
            ::close(fd.loslassen());
        ::unlink(neu.constData());
        errno = fehler;
        ThrowErrno(nativPfad);
    }
}

bool Existiert(const QString &nativPfad)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(nativPfad).constData(), &st) == 0;
}

void Umbenennen(const QString &vorher, const QString &nachher)
{
    if (::rename(QFile::encodeName(vorher).constData(), QFile::encodeName(nachher).constData()) != 0)
        ThrowErrno(vorher);
}

}
