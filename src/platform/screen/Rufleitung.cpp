#include "platform/screen/Rufleitung.h"

#include <QDeadlineTimer>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How many calls the system holds until the bar takes them; a later caller
// waits for room, as long as its patience lasts.
constexpr int kWarteschlange = 64;

bool Adresse(const QByteArray &pfad, sockaddr_un &adresse)
{
    adresse = {};
    adresse.sun_family = AF_UNIX;
    // Cut short, the path would name another file: refuse instead.
    if (pfad.isEmpty() || pfad.contains('\0') || size_t(pfad.size()) >= sizeof adresse.sun_path)
        return false;
    std::memcpy(adresse.sun_path, pfad.constData(), size_t(pfad.size()));
    return true;
}

sockaddr *Allgemein(sockaddr_un &adresse)
{
    return reinterpret_cast<sockaddr *>(&adresse);
}

}

namespace Rufleitung {

int Lauschen(const QByteArray &pfad)
{
    sockaddr_un adresse;
    if (!Adresse(pfad, adresse))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    // A socket file stays behind when its copy was killed, and would keep
    // the name from being bound again.
    struct stat st;
    if (::lstat(adresse.sun_path, &st) == 0 && S_ISSOCK(st.st_mode))
        ::unlink(adresse.sun_path);
    if (::bind(fd, Allgemein(adresse), sizeof adresse) != 0 || ::listen(fd, kWarteschlange) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool Anrufen(const QByteArray &pfad, int ms)
{
    sockaddr_un adresse;
    if (!Adresse(pfad, adresse))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A blocking connect waits for room in a full queue, up to the send
    // timeout; with room, or with nobody listening, it returns at once.
    const QDeadlineTimer frist(ms);
    bool verbunden = false;
    for (;;) {
        const qint64 rest = qMax<qint64>(frist.remainingTime(), 1);
        const timeval zeit{time_t(rest / 1000), suseconds_t(rest % 1000 * 1000)};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &zeit, sizeof zeit);
        if (::connect(fd, Allgemein(adresse), sizeof adresse) == 0) {
            verbunden = true;
            break;
        }
        if (errno != EINTR || frist.hasExpired())
            break;
    }
    ::close(fd);
    return verbunden;
}

int Abholen(int lauscher, bool &gestoert)
{
    gestoert = false;
    int gerufen = 0;
    for (;;) {
        const int fd = ::accept4(lauscher, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            gestoert = errno != EAGAIN && errno != EWOULDBLOCK;
            return gerufen;
        }
        // Only this user may bring the bar forward. The folder already keeps
        // others out; this holds even if the socket is reached another way.
        ucred wer{};
        socklen_t laenge = sizeof wer;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &wer, &laenge) == 0 && wer.uid == ::geteuid())
            ++gerufen;
        ::close(fd);
    }
}

}
