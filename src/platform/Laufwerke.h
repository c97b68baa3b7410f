#pragma once

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// One DOS drive: a letter and the native directory it stands for.
struct Laufwerk {
    QChar buchstabe;      // upper case, 'C' …
    QString wurzel;       // native mount point, "/" for C:
    QString bezeichnung;  // label shown in the drive list ("" for C:)
};

// The DOS drive model on a POSIX file system. "C:" is the file-system root;
// further letters are extra mounts. Each drive keeps its own current
// directory, as DOS does. This class only keeps that state and maps paths; it
// never changes the process's working directory.
//
// DOS paths map to native paths component by component: an exact name wins,
// otherwise the one entry whose name matches ignoring case (ties broken by
// sorted order); a component that matches nothing is kept as written, so
// opening the result fails with the usual errno.
class Laufwerke {
public:
    using Quelle = std::function<QList<Laufwerk>()>;

    // quelle is asked afresh whenever the drive list is needed. The current
    // drive and its directory are taken from nativeCwd.
    Laufwerke(Quelle quelle, const QString &nativeCwd);

    // C: = "/", then the mounts under /media, /run/media and /mnt from D: on,
    // read afresh from the mount table at every call.
    static Quelle SystemQuelle();
    // C: = "/" and D: to Z: for the mount points mountpunkte gives at each
    // call. A mount keeps its letter for as long as it is mounted; a new one
    // takes the first free letter, so that a stick plugged in while the bar
    // runs never moves a drive whose paths the settings already hold. Mounts
    // beyond Z: get no letter.
    static Quelle StabileBuchstaben(std::function<QStringList()> mountpunkte);
    // The mount points under /media, /run/media and /mnt in a mount table in
    // the form of /proc/self/mounts, sorted, each once.
    static QStringList ZusatzMountpunkte(const QByteArray &mountTabelle);

    QList<Laufwerk> Liste() const;

    QChar AktuellesLaufwerk() const;
    // Full DOS path of the current drive's current directory ("C:\" at a root,
    // "C:\home\anna" below it: names as on disk, no trailing backslash).
    QString AktuellesVerzeichnis() const;
    // The current directory of another drive; throws like WechsleLaufwerk.
    QString AktuellesVerzeichnis(QChar buchstabe) const;

    // Throws PlatformError KeinLaufwerk / LaufwerkNichtBereit. The letter is
    // taken ignoring case; an empty text names no drive.
    void WechsleLaufwerk(const QString &text);
    // Absolute ("C:\X"), drive-relative ("C:X"), rooted ("\X") or relative to
    // the current directory. Sets that drive's current directory; the current
    // drive stays. Throws ENOENT / ENOTDIR / KeinLaufwerk / LaufwerkNichtBereit.
    void WechsleVerzeichnis(const QString &dosPfad);
    // The full DOS path of an existing directory, names as on disk ("C:\" at
    // a root): what WechsleVerzeichnis would make current, without changing
    // any current directory. Throws like WechsleVerzeichnis.
    QString Verzeichnis(const QString &dosPfad) const;

    // Native path for a DOS path (any of the forms above). Throws only for a
    // drive letter that names no drive.
    QString ZuNativ(const QString &dosPfad) const;
    // DOS path for a native absolute path: the drive with the longest mount
    // prefix, backslashes, names as on disk.
    QString ZuDos(const QString &nativPfad) const;

private:
    Laufwerk Finde(QChar buchstabe) const;  // throws KeinLaufwerk / LaufwerkNichtBereit
    // The drive and the names on disk below its root of an existing directory.
    std::pair<QChar, QStringList> Pruefe(const QString &dosPfad) const;

    Quelle quelle_;
    QChar aktuell_;
    QHash<QChar, QString> verzeichnisse_;  // per drive: DOS path below its root, "" = root
};
