// Click-to-exec of a slot launch: how long the bar's thread is held by a
// program start, and how long until the started program runs its first
// command, for our start (ProgrammStart::StarteDatei, and the whole
// EchterDesktop::StartProgram with its DOS path mapping) next to a bare
// posix_spawn of the same script.
//
// The script's first command writes one byte to its standard output, which
// for each run is a fresh pipe that only the child holds the write end of:
// the byte says the script got that far, the end of the pipe says it is
// leaving, and a rest of 2 ms lets it go, so no run overlaps the previous
// one's exit. The variants take turns run by
// run, so a slow phase of the machine hits all of them alike.
//
// usage: ktf_bench_launch [RUNS]     (default 500)

#include "platform/desktop/EchterDesktop.h"
#include "platform/launch/ProgrammStart.h"
#include "platform/messages/PlatformError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <thread>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Uhr = std::chrono::steady_clock;

double Mikro(Uhr::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

[[noreturn]] void Abbruch(const std::string &was)
{
    std::fprintf(stderr, "ktf_bench_launch: %s\n", was.c_str());
    std::exit(1);
}

struct Reihe {
    const char *name;
    std::function<void()> start;
    bool wartetAufSkript;  // false: the start is expected to fail; only the hold counts
    std::vector<double> gehalten;  // µs until the call returned
    std::vector<double> bisSkript; // µs until the script's first command
};

struct Werte {
    double median, p10, p90;
};

Werte Auswerten(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const auto an = [&](double q) { return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))]; };
    return {an(0.5), an(0.1), an(0.9)};
}

// Reads the script's byte, then waits for the end of the pipe: the script
// has exited. False if either takes longer than 5 s.
bool Warte(int lesen, Uhr::time_point &byteDa)
{
    pollfd p{lesen, POLLIN, 0};
    char c;
    if (::poll(&p, 1, 5000) != 1 || ::read(lesen, &c, 1) != 1)
        return false;
    byteDa = Uhr::now();
    return ::poll(&p, 1, 5000) == 1 && ::read(lesen, &c, 1) == 0;
}

// The 1-minute load average.
std::string Last()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    return f.readAll().split(' ').value(0).toStdString();
}

}

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 500;
    if (runs < 1)
        Abbruch("RUNS must be a positive number");

    char muster[] = "/tmp/ktf-bench-launch.XXXXXX";
    if (!::mkdtemp(muster))
        Abbruch("no temp directory");
    const QString tmp = QString::fromLocal8Bit(muster);
    const QString ordner = tmp + QStringLiteral("/Programme Klein");
    QDir().mkpath(ordner);
    const QString skript = ordner + QStringLiteral("/Winzig.sh");
    {
        QFile f(skript);
        if (!f.open(QIODevice::WriteOnly))
            Abbruch("cannot write the script");
        f.write("#!/bin/sh\nprintf x\n");
    }
    ::chmod(QFile::encodeName(skript).constData(), 0755);
    const QByteArray skriptNativ = QFile::encodeName(skript);
    // As the settings dialog stores it: upper case, on C: = "/".
    const QString skriptDos = QStringLiteral("C:") + QString(skript).replace(u'/', u'\\').toUpper();

    // The bar's own desktop: also makes the kernel reap every child, as in the bar.
    EchterDesktop desktop;

    // A bare word found in the last folder of the search path: every folder
    // before it is looked through.
    const QByteArray suchPfad = qgetenv("PATH");
    qputenv("PATH", suchPfad + ':' + QFile::encodeName(ordner));

    const auto bloss = [&](short flags) {
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        posix_spawnattr_setflags(&attr, flags);
        char *args[] = {const_cast<char *>(skriptNativ.constData()), nullptr};
        pid_t pid;
        if (::posix_spawn(&pid, skriptNativ.constData(), nullptr, &attr, args, environ) != 0)
            Abbruch("posix_spawn failed");
        posix_spawnattr_destroy(&attr);
    };
    std::vector<Reihe> reihen;
    reihen.push_back({"posix_spawn, no attributes (baseline)", [&] { bloss(0); }, true, {}, {}});
    reihen.push_back({"posix_spawn, own session only", [&] { bloss(POSIX_SPAWN_SETSID); }, true, {}, {}});
    reihen.push_back({"ProgrammStart::StarteDatei (native path)", [&] { ProgrammStart::StarteDatei(skript); }, true, {}, {}});
    // Two steps of the DOS path's start on their own, nothing started: the
    // drive list (the mount table behind it) and the whole path mapping.
    const QString hier = desktop.CurrentDirectory();
    reihen.push_back({"  step: Laufwerke::Liste (drives, mount table)", [&] { desktop.Drives().Liste(); }, false, {}, {}});
    reihen.push_back({"  step: Laufwerke::ZuNativIn (DOS path mapped)", [&] { desktop.Drives().ZuNativIn(hier, skriptDos); },
                      false, {}, {}});
    reihen.push_back({"EchterDesktop::StartProgram (upper-case DOS path)", [&] { desktop.StartProgram(skriptDos); }, true, {}, {}});
    reihen.push_back({"EchterDesktop::StartProgram (\"WINZIG.SH\", last on PATH)",
                      [&] { desktop.StartProgram(QStringLiteral("WINZIG.SH")); }, true, {}, {}});
    reihen.push_back({"EchterDesktop::StartProgram (\"SCANDSKW\", not on PATH: fails)", [&] {
                          try {
                              desktop.StartProgram(QStringLiteral("SCANDSKW"));
                          } catch (const PlatformError &) {
                              return;
                          }
                          Abbruch("SCANDSKW was found; the failing case measures nothing here");
                      }, false, {}, {}});

    // A slot's folders were made long before its click. The name look-up
    // reads a folder changed in the last 2 s again at every look, as its
    // stamp does not prove it unchanged yet: wait until ours (and /tmp, which
    // got one of them) are older than that.
    std::this_thread::sleep_for(std::chrono::seconds(3));

    // Other work on the machine shows in the figures; say how much there was.
    const std::string lastVorher = Last();
    const int ausgabe = ::dup(STDOUT_FILENO);
    for (int r = 0; r < runs + 10; ++r) {
        // Each round begins with another variant, so none always follows the
        // same one.
        for (size_t i = 0; i < reihen.size(); ++i) {
            Reihe &reihe = reihen[(i + size_t(r)) % reihen.size()];
            int rohr[2];
            if (::pipe2(rohr, O_CLOEXEC) != 0)
                Abbruch("pipe2 failed");
            // The child's standard output; ours again right after the start,
            // so that only the child holds the write end.
            ::dup2(rohr[1], STDOUT_FILENO);
            ::close(rohr[1]);
            const auto t0 = Uhr::now();
            reihe.start();
            const auto t1 = Uhr::now();
            ::dup2(ausgabe, STDOUT_FILENO);
            Uhr::time_point t2{};
            if (reihe.wartetAufSkript && !Warte(rohr[0], t2))
                Abbruch(std::string("no sign of the script after 5 s: ") + reihe.name);
            ::close(rohr[0]);
            // The pipe ends before the script has quite left; a start right
            // then took 1 ms instead of 0.1 ms, whichever variant it was.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            // The first ten rounds warm caches and the dynamic loader up.
            if (r < 10)
                continue;
            reihe.gehalten.push_back(Mikro(t1 - t0));
            if (reihe.wartetAufSkript)
                reihe.bisSkript.push_back(Mikro(t2 - t0));
        }
    }
    ::close(ausgabe);

    std::printf("%d runs each, microseconds, median [p10 .. p90]; load average before %s, after %s\n\n", runs,
                lastVorher.c_str(), Last().c_str());
    std::printf("%-60s %-26s %s\n", "start", "caller held", "until the script runs");
    for (const Reihe &reihe : reihen) {
        const Werte g = Auswerten(reihe.gehalten);
        char gText[64], sText[64] = "-";
        std::snprintf(gText, sizeof gText, "%7.0f [%5.0f .. %5.0f]", g.median, g.p10, g.p90);
        if (reihe.wartetAufSkript) {
            const Werte s = Auswerten(reihe.bisSkript);
            std::snprintf(sText, sizeof sText, "%7.0f [%5.0f .. %5.0f]", s.median, s.p10, s.p90);
        }
        std::printf("%-60s %-26s %s\n", reihe.name, gText, sText);
    }

    qputenv("PATH", suchPfad);
    QDir(tmp).removeRecursively();
    return 0;
}
