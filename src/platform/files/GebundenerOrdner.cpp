#include "platform/files/GebundenerOrdner.h"

#include "platform/messages/PlatformError.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

GebundenerOrdner::GebundenerOrdner(const QByteArray &pfad) : pfad_(pfad)
{
    // O_PATH: nothing is read, and a folder the user may enter but not list
    // is held all the same.
    if (!pfad.isEmpty())
        fd_ = ::open(pfad.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

GebundenerOrdner::~GebundenerOrdner()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QByteArray GebundenerOrdner::Pfad(const QString &name) const
{
    QByteArray basis = pfad_;
    if (fd_ >= 0) {
        struct stat gehalten {}, jetzt {};
        if (::stat(pfad_.constData(), &jetzt) != 0) {
            const int fehler = errno;
            throw PlatformError(fehler, QFile::decodeName(pfad_));
        }
        if (::fstat(fd_, &gehalten) != 0 || gehalten.st_dev != jetzt.st_dev || gehalten.st_ino != jetzt.st_ino)
            throw PlatformError(Fehlercode::StartordnerErsetzt, QFile::decodeName(pfad_));
        // Names below /proc/self/fd/N are looked up in the folder held.
        // Without /proc the path as it stands, which led there a moment ago.
        const QByteArray offen = "/proc/self/fd/" + QByteArray::number(fd_);
        struct stat durch {};
        if (::stat(offen.constData(), &durch) == 0 && durch.st_dev == gehalten.st_dev && durch.st_ino == gehalten.st_ino)
            basis = offen;
    }
    if (!basis.endsWith('/'))
        basis += '/';
    return basis + QFile::encodeName(name);
}
