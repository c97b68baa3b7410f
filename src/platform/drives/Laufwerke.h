#pragma once

#include "platform/drives/Laufwerksmodell.h"

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// The DOS drive model on a POSIX file system. "C:" is the file-system root;
// further letters are extra mounts. Each drive keeps its own current
// directory, as DOS does. This class only keeps that state and maps paths; it
// never changes the process's working directory.
//
// DOS paths map to native paths component by component: an exact name wins,
// otherwise the one entry whose name matches ignoring case (ties broken by
// sorted order); a component that matches nothing is kept as written, so
// opening the result fails with the usual errno.
class Laufwerke : public Laufwerksmodell {
public:
    using Quelle = std::function<QList<Laufwerk>()>;

    // quelle is asked afresh whenever the drive list is needed. The current
    // drive and its directory are taken from nativesVerzeichnis.
    Laufwerke(Quelle quelle, const QString &nativesVerzeichnis);

    // C: = "/", then the mounts under /media, /run/media and /mnt from D: on,
    // as the mount table has them at each call; it is read again only when it
    // changed (Mounttabelle).
    static Quelle SystemQuelle();
    // C: = "/" and D: to Z: for the mount points mountpunkte gives at each
    // call. A mount keeps its letter for as long as it is mounted; a new one
    // takes the first free letter, so that a stick plugged in while the bar
    // runs never moves a drive whose paths the settings already hold. Mounts
    // beyond Z: get no letter.
    static Quelle StabileBuchstaben(std::function<QStringList()> mountpunkte);
    // The mount points under /media, /run/media and /mnt in a mount table in
    // the form of /proc/self/mounts, sorted, each once. The table is read by
    // getmntent(3), as the system's own is.
    static QStringList ZusatzMountpunkte(const QByteArray &mountTabelle);

    QList<Laufwerk> Liste() const override;

    QChar AktuellesLaufwerk() const override;
    QString AktuellesVerzeichnis() const override;
    QString AktuellesVerzeichnis(QChar buchstabe) const override;

    // Throws PlatformError KeinLaufwerk / LaufwerkNichtBereit. The letter is
    // taken ignoring case; an empty text names no drive.
    void WechsleLaufwerk(const QString &text);
    // Absolute ("C:\X"), drive-relative ("C:X"), rooted ("\X") or relative to
    // the current directory. Sets that drive's current directory; the current
    // drive stays. Throws ENOENT / ENOTDIR / KeinLaufwerk / LaufwerkNichtBereit.
    void WechsleVerzeichnis(const QString &dosPfad);
    QString Verzeichnis(const QString &dosPfad) const override;
    QString LesbaresVerzeichnis(const QString &dosPfad) const override;
    QString ZuNativ(const QString &dosPfad) const override;
    QString ZuNativIn(const QString &verzeichnis, const QString &dosPfad) const override;
    QString ZuDos(const QString &nativPfad) const override;

private:
    Laufwerk Finde(QChar buchstabe) const;  // throws KeinLaufwerk / LaufwerkNichtBereit
    // The drive and the names on disk below its root of an existing directory.
    std::pair<QChar, QStringList> Pruefe(const QString &dosPfad) const;

    Quelle quelle_;
    QChar aktuell_;
    QHash<QChar, QString> verzeichnisse_;  // per drive: DOS path below its root, "" = root
};
