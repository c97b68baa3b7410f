#pragma once

#include <QStringList>
#include <cstdio>

// The mount points under /media, /run/media and /mnt in this process's mount
// table: where the extra drives are. The table is read once and again only
// after it changed. A file of /proc/self/mounts kept open tells poll(2) of a
// change with POLLPRI, once, to the first poll after a mount or an unmount in
// the process's mount namespace. Asking costs one system call that never
// waits: no timer, no event loop, nothing that wakes the program while it
// sits idle, and a mount made just before a click is seen by that click.
class Mounttabelle {
public:
    Mounttabelle() = default;
    ~Mounttabelle();
    Mounttabelle(const Mounttabelle &) = delete;
    Mounttabelle &operator=(const Mounttabelle &) = delete;

    // Sorted, each once. A table that cannot be opened gives none and is
    // tried again at the next call.
    QStringList Mountpunkte();
    // How often the table has been read.
    int Lesungen() const { return lesungen_; }

    // The same from a table in the form of /proc/self/mounts, read by
    // getmntent(3) as the system's own is.
    static QStringList Mountpunkte(std::FILE *tabelle);

private:
    std::FILE *datei_ = nullptr;
    QStringList punkte_;
    int lesungen_ = 0;
};
