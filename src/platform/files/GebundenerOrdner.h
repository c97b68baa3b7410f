#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A folder known by what it is, its device and inode, not by its path: a
// folder renamed while the program runs, and another put at its old path,
// are two folders here.
struct OrdnerKennung {
    quint64 geraet = 0;
    quint64 knoten = 0;
    bool bekannt() const { return knoten != 0; }
    friend bool operator==(const OrdnerKennung &, const OrdnerKennung &) = default;
};

// The folder at a native path now; unknown where there is none.
OrdnerKennung KennungVon(const QByteArray &pfad);

// A folder held open for one operation, so that every name in it is looked
// up in this very folder, even if its path is taken by another meanwhile.
// Opening throws PlatformError: the errno where the path leads nowhere,
// Fehlercode::StartordnerErsetzt where it leads to another folder than the
// one expected. With no folder expected, the path is taken as it stands.
class GebundenerOrdner {
public:
    GebundenerOrdner(const QByteArray &pfad, OrdnerKennung erwartet);
    ~GebundenerOrdner();
    GebundenerOrdner(const GebundenerOrdner &) = delete;
    GebundenerOrdner &operator=(const GebundenerOrdner &) = delete;

    // The native path of a name in the folder, valid while this lives.
    QByteArray Pfad(const QString &name) const;

private:
    int fd_ = -1;
    QByteArray basis_;
};
