#pragma once

#include <QByteArray>
#include <fcntl.h>
#include <unistd.h>

// The whole file at a native path given as bytes, so that a folder name need
// not be UTF-8; empty when it cannot be opened.
inline QByteArray dateiLesen(const QByteArray &pfad)
{
    QByteArray inhalt;
    const int fd = ::open(pfad.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return inhalt;
    char puffer[65536];
    ssize_t n;
    while ((n = ::read(fd, puffer, sizeof puffer)) > 0)
        inhalt.append(puffer, n);
    ::close(fd);
    return inhalt;
}
