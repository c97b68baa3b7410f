#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A folder held open from the start for as long as the program runs, so
// that it is known by what it is, not by its path: a folder renamed while the
// program runs and another put at its old path are two folders here. Held,
// its inode number stays the same on file systems that hand such numbers out
// afresh when they load a folder (FAT).
class GebundenerOrdner {
public:
    // The folder at pfad now. Where it cannot be opened, it is taken by its
    // path, unchecked.
    explicit GebundenerOrdner(const QByteArray &pfad);
    ~GebundenerOrdner();
    GebundenerOrdner(const GebundenerOrdner &) = delete;
    GebundenerOrdner &operator=(const GebundenerOrdner &) = delete;

    // The native path of a name in this folder, while the path the folder
    // was opened by still leads to it: the kernel then looks the name up in
    // this very folder, even if its path is taken by another in between.
    // Throws PlatformError with the errno where the path leads nowhere, and
    // Fehlercode::StartordnerErsetzt where it leads to another folder.
    QByteArray Pfad(const QString &name) const;

private:
    QByteArray pfad_;
    int fd_ = -1;
    // What the held folder is, and where names in it are looked up: below
    // /proc/self/fd/N, else the path as it stands. Fixed while it is held.
    quint64 geraet_ = 0, knoten_ = 0;
    QByteArray basis_;
};
