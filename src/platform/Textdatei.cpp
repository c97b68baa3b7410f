#include "platform/Textdatei.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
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

void SchreibeErsetzend(const QString &nativPfad, const QByteArray &inhalt)
{
    const QByteArray ziel = QFile::encodeName(nativPfad);
    const QByteArray neu = ziel + ".neu";
    Deskriptor fd(::open(neu.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        ThrowErrno(nativPfad);
    const auto scheitern = [&] {
        const int fehler = errno;
        ::close(fd.loslassen());
        ::unlink(neu.constData());
        errno = fehler;
        ThrowErrno(nativPfad);
    };
    qsizetype geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd.get(), inhalt.constData() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            scheitern();
        }
        geschrieben += n;
    }
    if (::fsync(fd.get()) != 0)
        scheitern();
    if (::close(fd.loslassen()) != 0) {
        const int fehler = errno;
        ::unlink(neu.constData());
        errno = fehler;
        ThrowErrno(nativPfad);
    }
    if (::rename(neu.constData(), ziel.constData()) != 0) {
        const int fehler = errno;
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
