#include "platform/screen/EinzigeKopie.h"

#include "platform/screen/Rufleitung.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QThread>
#include <ctime>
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
// How old an empty lock file without an flock must be to count as left over.
constexpr int kLeerVerwaistS = 2;

// A folder that only its owner, this user, can enter or change, and not a
// link to one: another user could put a socket of the same name in any other.
bool EigenerPrivaterOrdner(const QByteArray &pfad)
{
    struct stat st;
    return pfad.startsWith('/') && ::lstat(pfad.constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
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

// The copy that holds the lock file is gone although the process it names
// runs: its number went to another program of the same name. Qt's lock
// holds an flock on the file for as long as its holder lives, taken before
// the file gets its content: a file with content and no flock on it is left
// over, and goes. So does an empty one that has stood for a while: its copy
// was killed between making it and writing it (a younger one may belong to a
// copy about to write it). It goes only while this holds its flock and the
// name still leads to it, so that a copy that has just made a new one keeps
// it.
bool VerwaisteSperreEntfernen(const QString &datei)
{
    const QByteArray name = QFile::encodeName(datei);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat offen, benannt;
    const bool fort = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &offen) == 0
        && (offen.st_size > 0 || ::time(nullptr) - offen.st_mtime >= kLeerVerwaistS)
        && ::lstat(name.constData(), &benannt) == 0 && benannt.st_dev == offen.st_dev
        && benannt.st_ino == offen.st_ino && ::unlink(name.constData()) == 0;
    ::close(fd);
    return fort;
}

}

namespace Kopienort {

QString Ordnerschluessel(const QByteArray &pfad)
{
    struct stat st;
    if (pfad.isEmpty() || ::stat(pfad.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    return QString::number(quint64(st.st_dev), 16) + QLatin1Char('-') + QString::number(quint64(st.st_ino), 16);
}

QString Laufzeitordner(const Umgebung &umgebung)
{
    const QByteArray xdg = umgebung("XDG_RUNTIME_DIR");
    if (EigenerPrivaterOrdner(xdg))
        return QFile::decodeName(xdg);
    QByteArray temp = umgebung("TMPDIR");
    if (!temp.startsWith('/'))
        temp = "/tmp";
    while (temp.size() > 1 && temp.endsWith('/'))
        temp.chop(1);
    const QByteArray eigener = temp + "/runtime-" + Benutzername();
    // Made with no access for others from the start; one that is there
    // already counts only on the same terms.
    ::mkdir(eigener.constData(), 0700);
    return EigenerPrivaterOrdner(eigener) ? QFile::decodeName(eigener) : QString();
}

QString Ort(const QString &laufzeitordner, const QString &schluessel)
{
    if (laufzeitordner.isEmpty() || schluessel.isEmpty())
        return {};
    const QString ort = laufzeitordner + QStringLiteral("/ktflinko-") + schluessel;
    if (QFile::encodeName(ort).size() >= qsizetype(sizeof(sockaddr_un::sun_path)))
        return {};
    return ort;
}

}

EinzigeKopie::EinzigeKopie()
    : EinzigeKopie(Kopienort::Ort(Kopienort::Laufzeitordner([](const char *name) { return qgetenv(name); }),
                                  Kopienort::Ordnerschluessel(".")))
{
}

EinzigeKopie::EinzigeKopie(const QString &ort)
    : ort_(ort)
{
}

EinzigeKopie::~EinzigeKopie()
{
    if (lauscher_ < 0)
        return;
    delete wache_;
    ::close(lauscher_);
    // Removed while the lock still stands, which owns the name.
    ::unlink(QFile::encodeName(ort_).constData());
}

bool EinzigeKopie::Beanspruchen()
{
    if (ort_.isEmpty())
        return true;
    const QString sperrdatei = ort_ + QStringLiteral(".lock");
    sperre_ = std::make_unique<QLockFile>(sperrdatei);
    // Held for as long as its holder lives, however long the bar runs.
    sperre_->setStaleLockTime(0);
    const QDeadlineTimer frist(kGeduldMs);
    for (;;) {
        if (sperre_->tryLock(0)) {
            Lauschen();
            return true;
        }
        // The runtime folder takes no file: run as before, alone or not.
        if (sperre_->error() != QLockFile::LockFailedError) {
            sperre_.reset();
            return true;
        }
        if (Rufen())
            return false;
        if (VerwaisteSperreEntfernen(sperrdatei))
            continue;
        if (frist.hasExpired())
            return false;
        QThread::msleep(kPauseMs);
    }
}

void EinzigeKopie::Lauschen()
{
    lauscher_ = Rufleitung::Lauschen(QFile::encodeName(ort_));
    // Nobody could call this copy: later copies must not wait for it.
    if (lauscher_ < 0)
        sperre_->unlock();
}

bool EinzigeKopie::Rufen() const
{
    // The call is the connection itself: the holder's system takes it even
    // before its event loop runs, and the holder shows its bar when it gets
    // there.
    return Rufleitung::Anrufen(QFile::encodeName(ort_), kVersuchMs);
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
