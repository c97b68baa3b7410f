#include "platform/files/Textdatei.h"

#include "platform/files/Ordnerstrom.h"
#include "platform/messages/PlatformError.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

QString Anzeige(const QByteArray &pfad)
{
    return QFile::decodeName(pfad);
}

[[noreturn]] void Scheitern(const QByteArray &pfad)
{
    ThrowErrno(Anzeige(pfad));
}

[[noreturn]] void Scheitern(int fehler, const QByteArray &pfad)
{
    errno = fehler;
    ThrowErrno(Anzeige(pfad));
}

// Writes all of inhalt from offset 0 on; false with errno set.
bool AllesSchreiben(int fd, const QByteArray &inhalt)
{
    qsizetype geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::pwrite(fd, inhalt.constData() + geschrieben, size_t(inhalt.size() - geschrieben), off_t(geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        geschrieben += n;
    }
    return true;
}

// Fills puffer from offset 0 on; false with errno set.
bool AllesLesen(int fd, QByteArray &puffer)
{
    qsizetype gelesen = 0;
    while (gelesen < puffer.size()) {
        const ssize_t n = ::pread(fd, puffer.data() + gelesen, size_t(puffer.size() - gelesen), off_t(gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            puffer.truncate(gelesen);
            break;
        }
        gelesen += n;
    }
    return true;
}

// Whether a link may be followed: the user's own, or root's, who could do
// anything anyway. One that someone else planted leads where they chose.
bool Vertraut(const struct stat &verknuepfung)
{
    return verknuepfung.st_uid == ::geteuid() || verknuepfung.st_uid == 0;
}

// Where a write to pfad goes: a settings file that is a link of the user's
// to a file stays a link, and the file it leads to gets the new text. A link
// that leads nowhere, or to a device or a pipe, or that someone else put
// there, is replaced like any other entry: renaming over /dev/zero is no way
// to keep a link.
QByteArray Ziel(const QByteArray &pfad)
{
    struct stat st {};
    if (::lstat(pfad.constData(), &st) == 0 && S_ISLNK(st.st_mode) && Vertraut(st)) {
        char echt[PATH_MAX];
        struct stat ziel {}, danach {};
        // The link looked at is the one followed: in a folder others may
        // write, someone may put their own in its place meanwhile.
        if (::realpath(pfad.constData(), echt) && ::stat(echt, &ziel) == 0 && S_ISREG(ziel.st_mode)
            && ::lstat(pfad.constData(), &danach) == 0 && danach.st_dev == st.st_dev && danach.st_ino == st.st_ino)
            return QByteArray(echt);
    }
    return pfad;
}

// The mode a file created with 0666 gets: the umask, as /proc has it, is read
// without setting it, as setting it would touch files other threads create.
mode_t NeuerModus()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &zeile : status.readAll().split('\n')) {
            bool ok = false;
            const uint maske = zeile.startsWith("Umask:") ? zeile.mid(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return 0666 & ~mode_t(maske);
        }
    }
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

// A new file beside ziel with a name no one else uses: mkostemp creates it
// exclusively (O_EXCL never follows a link), so a name planted there, or a
// second copy of the program saving at the same moment, cannot take the text.
// It is the owner's alone (0600) until the caller gives it its mode. The
// caller gets its name; -1 with errno set when none could be made.
int NeueDatei(const QByteArray &ziel, QByteArray &name)
{
    for (int versuch = 0; versuch < 100; ++versuch) {
        // The six X become letters and digits; ResteEntfernen knows the
        // new files by that length.
        name = ziel + ".neu-XXXXXX";
        const int fd = ::mkostemp(name.data(), O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return -1;
        // Locked while this copy writes it: an unlocked one is a leftover of
        // a copy that died (ResteEntfernen). Another copy cleaning up may
        // have taken the lock, or removed the file, between the open and
        // here; then this one starts over with a new name.
        // A file system without locks (NFS without its lock service) gets
        // its save all the same, only without the clean-up's protection.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat st {};
            if (::fstat(fd, &st) == 0 && st.st_nlink > 0)
                return fd;
        } else if (errno != EWOULDBLOCK) {
            return fd;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

QByteArray OrdnerVon(const QByteArray &ziel)
{
    const qsizetype schnitt = ziel.lastIndexOf('/');
    return schnitt < 0 ? QByteArray(".") : schnitt == 0 ? QByteArray("/") : ziel.left(schnitt);
}

// A copy of the program killed between making its new file and the rename
// leaves that file behind; the next save removes it. A new file that another
// living copy is writing holds its lock and stays.
void ResteEntfernen(const QByteArray &ziel)
{
    const Ordnerstrom strom = OrdnerOeffnen(OrdnerVon(ziel));
    if (!strom)
        return;
    DIR *ordner = strom.get();
    const QByteArray praefix = ziel.mid(ziel.lastIndexOf('/') + 1) + ".neu-";
    while (const dirent *eintrag = ::readdir(ordner)) {
        const QByteArray name(eintrag->d_name);
        if (name.size() != praefix.size() + 6 || !name.startsWith(praefix))
            continue;
        // Only a plain file is opened: opening a device may do something.
        // Opened for writing, since NFS grants an exclusive lock only then.
        struct stat vorher {};
        if (::fstatat(::dirfd(ordner), eintrag->d_name, &vorher, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(vorher.st_mode))
            continue;
        Deskriptor fd(::openat(::dirfd(ordner), eintrag->d_name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat st {};
        if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        // Only the file that was locked, not one put in its place since.
        struct stat jetzt {};
        if (::fstatat(::dirfd(ordner), eintrag->d_name, &jetzt, AT_SYMLINK_NOFOLLOW) == 0 && jetzt.st_dev == st.st_dev
            && jetzt.st_ino == st.st_ino)
            ::unlinkat(::dirfd(ordner), eintrag->d_name, 0);
    }
}

// The rename is only durable once the folder that holds it is on disk too.
// A folder that cannot be opened or a file system that cannot sync one
// (EINVAL) leaves the rename as it stands.
void OrdnerSyncen(const QByteArray &ziel, const QByteArray &pfad)
{
    Deskriptor fd(::open(OrdnerVon(ziel).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0)
        return;
    if (::fsync(fd.get()) != 0 && errno != EINVAL) {
        const int fehler = errno;
        throw Textdatei::NichtSicherGeschrieben(fehler, Anzeige(pfad));
    }
}

// The only way left when the folder takes no new file: the file itself. It is
// never emptied first: room for the new text is taken before a byte changes,
// the new bytes go over the old and the rest is cut off; a write that fails
// half-way puts the old bytes back.
void ImOrtSchreiben(const QByteArray &ziel, const QByteArray &inhalt, const QByteArray &pfad)
{
    // More than a page may be written in parts, and a kill between them
    // leaves a file that is neither the old one nor the new.
    if (inhalt.size() > qsizetype(::sysconf(_SC_PAGESIZE)))
        throw PlatformError(Fehlercode::NurAmOrtZuGross, Anzeige(pfad));
    Deskriptor fd(::open(ziel.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0)
        Scheitern(pfad);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        Scheitern(pfad);
    if (!S_ISREG(st.st_mode))
        throw PlatformError(Fehlercode::KeineDatei, Anzeige(pfad));
    const qsizetype altGroesse = qsizetype(st.st_size);

    QByteArray alt(std::min(altGroesse, inhalt.size()), Qt::Uninitialized);
    if (!AllesLesen(fd.get(), alt))
        Scheitern(pfad);
    if (inhalt.size() > altGroesse) {
        const int fehler = ::posix_fallocate(fd.get(), 0, off_t(inhalt.size()));
        if (fehler != 0) {
            // posix_fallocate may have grown the file before it gave up.
            (void)::ftruncate(fd.get(), off_t(altGroesse));
            Scheitern(fehler, pfad);
        }
    }
    // alt holds only the bytes the new text covers, so nothing is cut off
    // before the new text is on the disk: until then, putting alt back
    // restores the old file whole.
    if (!AllesSchreiben(fd.get(), inhalt) || ::fsync(fd.get()) != 0) {
        const int fehler = errno;
        (void)AllesSchreiben(fd.get(), alt);
        (void)::ftruncate(fd.get(), off_t(altGroesse));
        (void)::fsync(fd.get());
        Scheitern(fehler, pfad);
    }
    // A cut that fails now leaves the new text whole, followed by the end of
    // the old one: the 30 lines read back as saved, and the failure is told.
    if (inhalt.size() < altGroesse && (::ftruncate(fd.get(), off_t(inhalt.size())) != 0 || ::fsync(fd.get()) != 0)) {
        const int fehler = errno;
        throw Textdatei::NichtSicherGeschrieben(fehler, Anzeige(pfad));
    }
    // The text is synced in its place: what close might still report
    // changes nothing about that.
    ::close(fd.release());
}

}

namespace Textdatei {

Lesung Lies(const QByteArray &pfad, qsizetype grenze)
{
    // Looked at before it is opened: opening a pipe would wait for a writer,
    // and a device may do something on open.
    struct stat eintrag {};
    if (::lstat(pfad.constData(), &eintrag) != 0)
        Scheitern(pfad);
    const bool verknuepfung = S_ISLNK(eintrag.st_mode);
    if (verknuepfung && !Vertraut(eintrag))
        throw PlatformError(Fehlercode::KeineDatei, Anzeige(pfad));
    struct stat st {};
    if (::stat(pfad.constData(), &st) != 0)
        Scheitern(pfad);
    if (!S_ISREG(st.st_mode))
        throw PlatformError(Fehlercode::KeineDatei, Anzeige(pfad));
    // A plain file is opened as one: a link put in its place meanwhile is
    // not followed.
    Deskriptor fd(::open(pfad.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (verknuepfung ? 0 : O_NOFOLLOW)));
    if (fd.get() < 0)
        Scheitern(pfad);
    // The entry may have been swapped between the look and the open. A link
    // must still be the one looked at: saves of the user's own never replace
    // it, so another one is someone else's. A plain file may have been
    // replaced by another copy's save, which is as good.
    struct stat danach {};
    if (::fstat(fd.get(), &st) != 0)
        Scheitern(pfad);
    if (!S_ISREG(st.st_mode)
        || (verknuepfung
            && (::lstat(pfad.constData(), &danach) != 0 || danach.st_ino != eintrag.st_ino || danach.st_dev != eintrag.st_dev)))
        throw PlatformError(Fehlercode::KeineDatei, Anzeige(pfad));

    Lesung lesung;
    lesung.modus = st.st_mode & 07777;
    lesung.gruppe = st.st_gid;
    char puffer[4096];
    while (lesung.inhalt.size() <= grenze) {
        const size_t wunsch = size_t(std::min<qsizetype>(qsizetype(sizeof puffer), grenze + 1 - lesung.inhalt.size()));
        const ssize_t n = ::read(fd.get(), puffer, wunsch);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Scheitern(pfad);
        if (n == 0)
            break;
        lesung.inhalt.append(puffer, n);
    }
    if (lesung.inhalt.size() > grenze) {
        lesung.inhalt.truncate(grenze);
        lesung.abgeschnitten = true;
    }
    return lesung;
}

AmPfad WasAmPfadSteht(const QByteArray &pfad)
{
    struct stat st {};
    if (::lstat(pfad.constData(), &st) != 0)
        return errno == ENOENT ? AmPfad::Fehlt : AmPfad::Anderes;
    if (S_ISREG(st.st_mode))
        return AmPfad::Datei;
    if (S_ISLNK(st.st_mode) && Vertraut(st) && ::stat(pfad.constData(), &st) == 0 && S_ISREG(st.st_mode))
        return AmPfad::VerknuepfungAufDatei;
    return AmPfad::Anderes;
}

void SchreibeErsetzend(const QByteArray &pfad, const QByteArray &inhalt, Verknuepfung verknuepfung, std::optional<mode_t> modus)
{
    const QByteArray ziel = verknuepfung == Verknuepfung::Folgen ? Ziel(pfad) : pfad;
    struct stat alt {};
    const bool gibtAlt = ::lstat(ziel.constData(), &alt) == 0 && S_ISREG(alt.st_mode);

    QByteArray neu;
    Deskriptor fd(NeueDatei(ziel, neu));
    if (fd.get() < 0) {
        // Written in place, the old file keeps its permissions: not where
        // they are wider than the ones asked for.
        if (errno == EACCES && gibtAlt && (!modus || (alt.st_mode & 07777 & ~*modus) == 0)) {
            ImOrtSchreiben(ziel, inhalt, pfad);
            return;
        }
        Scheitern(pfad);
    }
    // Without an old file the new one gets what a file opened with 0666 gets.
    // A file system that keeps no modes (FAT) may refuse; it has given the
    // file its own mode then, as it would have on that open.
    // A mode asked for, or the old file's, must hold: the file would be more
    // open than it should be.
    const bool vorgegeben = modus || gibtAlt;
    const mode_t gewollt = modus ? modus.value() : alt.st_mode & 07777;
    if (!vorgegeben)
        (void)::fchmod(fd.get(), NeuerModus());
    // Closed only after the rename: closing drops the lock, and an unlocked
    // new file is fair game for another copy's clean-up.
    const bool ok = (!vorgegeben || ::fchmod(fd.get(), gewollt) == 0) && AllesSchreiben(fd.get(), inhalt)
        && ::fsync(fd.get()) == 0 && ::rename(neu.constData(), ziel.constData()) == 0;
    if (!ok) {
        const int fehler = errno;
        ::unlink(neu.constData());
        Scheitern(fehler, pfad);
    }
    // The text is synced and in its place: what close might still report
    // changes nothing about that.
    ::close(fd.release());
    ResteEntfernen(ziel);
    OrdnerSyncen(ziel, pfad);
}

void Umbenennen(const QByteArray &vorher, const QByteArray &nachher)
{
    if (::rename(vorher.constData(), nachher.constData()) != 0)
        Scheitern(vorher);
}

}
