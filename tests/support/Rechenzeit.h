#pragma once

#include <QByteArray>
#include <QFile>
#include <unistd.h>

// The processor time a process has used so far, in its own code and in the
// kernel for it, in milliseconds; -1 when it cannot be read (the process is
// gone).
inline qint64 rechenzeitMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // "pid (name) state ..." : the name may hold blanks and parentheses, the
    // fields after its last ')' do not. utime and stime are fields 14 and 15,
    // the 12th and 13th after the name.
    const QByteArray zeile = stat.readAll();
    const QList<QByteArray> felder = zeile.mid(zeile.lastIndexOf(')') + 2).split(' ');
    if (felder.size() < 13)
        return -1;
    const qint64 takte = felder[11].toLongLong() + felder[12].toLongLong();
    return takte * 1000 / ::sysconf(_SC_CLK_TCK);
}
