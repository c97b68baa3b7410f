#include "platform/launch/ProgrammStart.h"

#include "platform/files/Ausfuehrbar.h"
#include "platform/files/GleicheNamen.h"
#include "platform/messages/PlatformError.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// The environment for a started program: ours, less what would tie it to the
// bar's own start-up (a desktop treats a reused startup id as the bar's),
// with the launch's own startup id where it has one.
std::vector<char *> Umgebung(QByteArray &startVariable)
{
    std::vector<char *> env;
    for (char **e = environ; e && *e; ++e) {
        if (std::strncmp(*e, "DESKTOP_STARTUP_ID=", 19) == 0
            || std::strncmp(*e, "DESKTOP_AUTOSTART_ID=", 21) == 0)
            continue;
        env.push_back(*e);
    }
    if (!startVariable.isEmpty())
        env.push_back(startVariable.data());
    env.push_back(nullptr);
    return env;
}

}

namespace ProgrammStart {

pid_t StarteDatei(const QString &nativPfad, const QStringList &argumente, const QString &arbeitsverzeichnis,
                  const QByteArray &startId)
{
    // The part before a NUL would be another file.
    if (nativPfad.contains(QChar(0)) || arbeitsverzeichnis.contains(QChar(0)) || startId.contains('\0'))
        throw PlatformError(ENOENT, nativPfad);
    const QByteArray verzeichnis = QFile::encodeName(arbeitsverzeichnis);
    const QByteArray datei = QFile::encodeName(nativPfad);
    std::vector<QByteArray> argBytes{datei};
    for (const QString &a : argumente)
        argBytes.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : argBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    QByteArray startVariable = startId.isEmpty() ? QByteArray() : "DESKTOP_STARTUP_ID=" + startId;
    std::vector<char *> env = Umgebung(startVariable);

    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Whatever else is open here (descriptors the bar inherited from whoever
    // started it, any the toolkit opened without close-on-exec) is none of the
    // started program's business, and holding it would keep pipes and files
    // open long after the bar is gone.
    posix_spawn_file_actions_addclosefrom_np(&aktionen, STDERR_FILENO + 1);
    // Entered by the child alone: the bar's working directory follows the
    // current DOS directory and must stay there. A failure to enter it comes
    // back from posix_spawn like a failure to run the program.
    if (!verzeichnis.isEmpty()) {
        if (const int fehler = posix_spawn_file_actions_addchdir_np(&aktionen, verzeichnis.constData())) {
            posix_spawn_file_actions_destroy(&aktionen);
            throw PlatformError(fehler, arbeitsverzeichnis);
        }
    }

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t leer, standard;
    sigemptyset(&leer);
    sigemptyset(&standard);
    for (int sig : {SIGPIPE, SIGCHLD, SIGHUP, SIGINT, SIGTERM, SIGQUIT})
        sigaddset(&standard, sig);
    posix_spawnattr_setsigmask(&attr, &leer);
    posix_spawnattr_setsigdefault(&attr, &standard);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, datei.constData(), &aktionen, &attr, argv.data(), env.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0)
        throw PlatformError(fehler, nativPfad);
    return pid;
}

QString SucheImPfad(const QString &wort, const QString &suchPfad, Schreibung schreibung)
{
    if (wort.isEmpty() || wort.contains(QLatin1Char('/')))
        return {};
    const QStringList verzeichnisse = suchPfad.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &verzeichnis : verzeichnisse) {
        const QString genau = verzeichnis + QLatin1Char('/') + wort;
        if (Ausfuehrbar::IstAusfuehrbar(genau))
            return genau;
        if (schreibung == Schreibung::Genau)
            continue;
        for (const QString &name : GleicheNamen(verzeichnis, wort)) {
            if (Ausfuehrbar::IstAusfuehrbar(verzeichnis + QLatin1Char('/') + name))
                return verzeichnis + QLatin1Char('/') + name;
        }
    }
    return {};
}

quint64 Prozessbeginn(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray zeile = stat.readAll();
    // The name in parentheses may hold blanks and parentheses itself: the
    // fields are counted from the last ')'. State, then field 22, the start.
    const QList<QByteArray> felder = zeile.mid(zeile.lastIndexOf(')') + 2).split(' ');
    if (felder.size() < 20 || felder[0] == "Z" || felder[0] == "X" || felder[0] == "x")
        return 0;
    return felder[19].toULongLong();
}

}
