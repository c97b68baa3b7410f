#pragma once

#include "platform/messages/PlatformError.h"

#include "Rohdatei.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

// What the fuzz targets share: a folder of their own (in memory where there
// is /dev/shm, so that the syncs of a save cost nothing), and a way to stop
// on a broken invariant that libFuzzer reports as a crash. A Desktop over the
// folder is the tests' FakeDesktop.

[[noreturn]] inline void verletzt(const char *was)
{
    std::fprintf(stderr, "invariant broken: %s\n", was);
    std::abort();
}

#define PRUEFE(bedingung) \
    do { \
        if (!(bedingung)) \
            verletzt(#bedingung); \
    } while (0)

// Below $TMPDIR (scripts/fuzz.sh gives each run one and removes it after).
inline QByteArray fuzzOrdner()
{
    const char *tmp = std::getenv("TMPDIR");
    for (const char *basis : {tmp, "/dev/shm", "/tmp"}) {
        if (!basis || !*basis)
            continue;
        QByteArray vorlage = QByteArray(basis) + "/ktf-fuzz-XXXXXX";
        if (::mkdtemp(vorlage.data()))
            return vorlage;
    }
    verletzt("no temp folder");
}

inline void dateiSchreiben(const QByteArray &pfad, const uint8_t *daten, size_t groesse)
{
    const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    PRUEFE(fd >= 0);
    size_t geschrieben = 0;
    while (geschrieben < groesse) {
        const ssize_t n = ::write(fd, daten + geschrieben, groesse - geschrieben);
        PRUEFE(n > 0);
        geschrieben += size_t(n);
    }
    ::close(fd);
}

