#include "platform/screen/EinzigeKopie.h"

#include "platform/screen/Rufleitung.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How long a later copy waits for a copy that holds the folder to answer.
// The holder listens right after it takes the lock, so only a machine
// under heavy load needs more than a moment.
constexpr int kGeduldMs = 5000;
constexpr int kVersuchMs = 200;
constexpr int kPauseMs = 20;

// A folder that only its owner, this user, can enter or change, and not a
// link to one: another user could put a socket of the same name in any other.
bool EigenerPrivaterOrdner(const QByteArray &pfad)
{
    struct stat st;
    return pfad.startsWith('/') && ::lstat(pfad.constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// Made with no access for others from the start where it is missing; one
// that is there already counts only on the same terms.
QByteArray PrivaterOrdner(const QByteArray &pfad)
{
    ::mkdir(pfad.constData(), 0700);
    return EigenerPrivaterOrdner(pfad) ? pfad : QByteArray();
}

// An absolute folder from the environment, without the '/'s at its end;
// empty for a relative one or none.
QByteArray AbsoluterOrdner(QByteArray pfad)
{
    if (!pfad.startsWith('/'))
        return {};
    while (pfad.size() > 1 && pfad.endsWith('/'))
        pfad.chop(1);
    return pfad;
}

QByteArray Benutzername()
{
    char puffer[1024];
    struct passwd eintrag;
    struct passwd *gefunden = nullptr;
    if (::getpwuid_r(::geteuid(), &eintrag, puffer, sizeof puffer, &gefunden) == 0 && gefunden)
        return QByteArray(gefunden->pw_name);
    return QByteArray::number(::geteuid());
}

// The lock file at datei, made if it is missing, with its flock taken: the
// kernel holds it for as long as the descriptor is open, and lets go of it
// however the process ends, so a lock left behind needs no clearing up. -1
// when another copy holds it (besetzt) or the file cannot be had.
int SperreNehmen(const QByteArray &datei, bool &besetzt)
{
    besetzt = false;
    const int fd = ::open(datei.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return -1;
    struct stat st;
    const bool regulaer = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!regulaer || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        besetzt = regulaer && errno == EWOULDBLOCK;
        ::close(fd);
        return -1;
    }
    // Who holds it, for a person who looks.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, pid.constData(), size_t(pid.size()), 0);
    return fd;
}

}

namespace Kopienort {

QByteArray Ordnerschluessel(const QByteArray &pfad)
{
    struct stat st;
    if (pfad.isEmpty() || ::stat(pfad.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    return QByteArray::number(quint64(st.st_dev), 16) + '-' + QByteArray::number(quint64(st.st_ino), 16);
}

QByteArray Laufzeitordner(const Umgebung &umgebung)
{
    const QByteArray xdg = umgebung("XDG_RUNTIME_DIR");
    if (EigenerPrivaterOrdner(xdg))
        return xdg;
    QByteArray temp = AbsoluterOrdner(umgebung("TMPDIR"));
    if (temp.isEmpty())
        temp = "/tmp";
    const QByteArray eigener = PrivaterOrdner(temp + "/runtime-" + Benutzername());
    if (!eigener.isEmpty())
        return eigener;
    // Anyone may make runtime-<user> in the shared temp folder before the
    // user does; the home folder is the user's alone.
    QByteArray cache = AbsoluterOrdner(umgebung("XDG_CACHE_HOME"));
    if (cache.isEmpty()) {
        const QByteArray heim = AbsoluterOrdner(umgebung("HOME"));
        if (heim.isEmpty())
            return {};
        cache = heim + "/.cache";
    }
    ::mkdir(cache.constData(), 0700);
    return PrivaterOrdner(cache + "/ktflinko");
}

QByteArray Ort(const QByteArray &laufzeitordner, const QByteArray &schluessel)
{
    if (laufzeitordner.isEmpty() || schluessel.isEmpty())
        return {};
    const QByteArray ort = laufzeitordner + "/ktflinko-" + schluessel;
    if (ort.size() >= qsizetype(sizeof(sockaddr_un::sun_path)))
        return {};
    return ort;
}

}

EinzigeKopie::EinzigeKopie()
    : EinzigeKopie(Kopienort::Ort(Kopienort::Laufzeitordner([](const char *name) { return qgetenv(name); }),
                                  Kopienort::Ordnerschluessel(".")))
{
}

EinzigeKopie::EinzigeKopie(const QByteArray &ort)
    : ort_(ort)
{
}

EinzigeKopie::~EinzigeKopie()
{
    if (lauscher_ >= 0) {
        delete wache_;
        ::close(lauscher_);
        // Removed while the lock still stands, which owns the name.
        ::unlink(ort_.constData());
    }
    if (sperre_ >= 0)
        ::close(sperre_);
}

bool EinzigeKopie::Beanspruchen()
{
    if (ort_.isEmpty())
        return true;
    const QByteArray sperrdatei = ort_ + ".lock";
    const QDeadlineTimer frist(kGeduldMs);
    for (;;) {
        bool besetzt = false;
        sperre_ = SperreNehmen(sperrdatei, besetzt);
        if (sperre_ >= 0) {
            Lauschen();
            return true;
        }
        // The runtime folder takes no file: run as before, alone or not.
        if (!besetzt)
            return true;
        if (Rufen())
            return false;
        if (frist.hasExpired())
            return false;
        QThread::msleep(kPauseMs);
    }
}

void EinzigeKopie::Lauschen()
{
    lauscher_ = Rufleitung::Lauschen(ort_);
    // Nobody could call this copy: later copies must not wait for it, and
    // the folder keeps nothing of it.
    if (lauscher_ < 0) {
        ::unlink((ort_ + ".lock").constData());
        ::close(sperre_);
        sperre_ = -1;
    }
}

bool EinzigeKopie::Rufen() const
{
    // The call is the connection itself: the holder's system takes it even
    // before its event loop runs, and the holder shows its bar when it gets
    // there.
    return Rufleitung::Anrufen(ort_, kVersuchMs);
}

void EinzigeKopie::Annehmen()
{
    if (lauscher_ < 0 || wache_)
        return;
    // Calls wait in the system's queue until now; the watcher wakes the
    // event loop only when one comes.
    wache_ = new QSocketNotifier(lauscher_, QSocketNotifier::Read, this);
    connect(wache_, &QSocketNotifier::activated, this, &EinzigeKopie::Abholen);
    Abholen();
}

void EinzigeKopie::Abholen()
{
    bool gestoert = false;
    const int gerufen = Rufleitung::Abholen(lauscher_, gestoert);
    if (gestoert) {
        // Out of file descriptors for now: the watcher would report the same
        // call again at once. It rests a second, then the calls waiting
        // meanwhile are taken.
        wache_->setEnabled(false);
        QTimer::singleShot(1000, this, [this] {
            wache_->setEnabled(true);
            Abholen();
        });
    }
    if (gerufen > 0)
        emit Gerufen();
}
