#include "platform/files/GebundenerOrdner.h"

#include "platform/messages/PlatformError.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

GebundenerOrdner::GebundenerOrdner(const QByteArray &pfad) : pfad_(pfad), basis_(pfad)
{
    // O_PATH: nothing is read, and a folder the user may enter but not list
    // is held all the same.
    if (!pfad.isEmpty())
        fd_ = ::open(pfad.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat gehalten {};
    if (fd_ >= 0 && ::fstat(fd_, &gehalten) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ < 0)
        return;
    geraet_ = quint64(gehalten.st_dev);
    knoten_ = quint64(gehalten.st_ino);
    // Names below /proc/self/fd/N are looked up in the folder held.
    // Without /proc the path as it stands, which is checked at each use.
    const QByteArray offen = "/proc/self/fd/" + QByteArray::number(fd_);
    struct stat durch {};
    if (::stat(offen.constData(), &durch) == 0 && quint64(durch.st_dev) == geraet_ && quint64(durch.st_ino) == knoten_)
        basis_ = offen;
}

GebundenerOrdner::~GebundenerOrdner()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QByteArray GebundenerOrdner::Pfad(const QString &name) const
{
    if (fd_ >= 0) {
        struct stat jetzt {};
        if (::stat(pfad_.constData(), &jetzt) != 0) {
            const int fehler = errno;
            throw PlatformError(fehler, QFile::decodeName(pfad_));
        }
        if (quint64(jetzt.st_dev) != geraet_ || quint64(jetzt.st_ino) != knoten_)
            throw PlatformError(Fehlercode::StartordnerErsetzt, QFile::decodeName(pfad_));
    }
    QByteArray pfad = basis_;
    if (!pfad.endsWith('/'))
        pfad += '/';
    return pfad + QFile::encodeName(name);
}
