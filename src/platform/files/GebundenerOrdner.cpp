#include "platform/files/GebundenerOrdner.h"

#include "platform/messages/PlatformError.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OrdnerKennung KennungVon(const QByteArray &pfad)
{
    struct stat st {};
    if (pfad.isEmpty() || ::stat(pfad.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

GebundenerOrdner::GebundenerOrdner(const QByteArray &pfad, OrdnerKennung erwartet) : basis_(pfad)
{
    if (!erwartet.bekannt())
        return;
    fd_ = ::open(pfad.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0 || OrdnerKennung{quint64(st.st_dev), quint64(st.st_ino)} != erwartet) {
        // A constructor that throws runs no destructor.
        const int fehler = fd_ < 0 ? errno : 0;
        if (fd_ >= 0)
            ::close(fd_);
        if (fehler != 0) {
            errno = fehler;
            ThrowErrno(QFile::decodeName(pfad));
        }
        throw PlatformError(Fehlercode::StartordnerErsetzt, QFile::decodeName(pfad));
    }
    // The kernel resolves names below /proc/self/fd/N in the folder that was
    // opened, whatever has been renamed since. Without /proc the path as it
    // stands, which led there a moment ago.
    const QByteArray offen = "/proc/self/fd/" + QByteArray::number(fd_);
    struct stat durch {};
    if (::stat(offen.constData(), &durch) == 0 && durch.st_dev == st.st_dev && durch.st_ino == st.st_ino)
        basis_ = offen;
}

GebundenerOrdner::~GebundenerOrdner()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QByteArray GebundenerOrdner::Pfad(const QString &name) const
{
    QByteArray pfad = basis_;
    if (!pfad.endsWith('/'))
        pfad += '/';
    return pfad + QFile::encodeName(name);
}
