#pragma once

#include <QChar>
#include <QList>
#include <QString>

// One DOS drive: a letter and the native directory it stands for.
struct Laufwerk {
    QChar buchstabe;      // upper case, 'C' …
    QString wurzel;       // native mount point, "/" for C:
    QString bezeichnung;  // label shown in the drive list ("" for C:)
};

// The DOS drives as the program outside the desktop sees them: it reads the
// drives, the current drive and directories, and maps paths. A DOS path is
// absolute ("C:\X"), drive-relative ("C:X"), rooted ("\X") or relative to the
// current directory; "/" counts as "\".
class Laufwerksmodell {
public:
    virtual ~Laufwerksmodell() = default;

    // Looked up afresh at each call.
    virtual QList<Laufwerk> Liste() const = 0;

    virtual QChar AktuellesLaufwerk() const = 0;
    // Full DOS path of the current drive's current directory ("C:\" at a root,
    // "C:\home\anna" below it: names as on disk, no trailing backslash).
    virtual QString AktuellesVerzeichnis() const = 0;
    // The current directory of another drive. Throws PlatformError
    // KeinLaufwerk / LaufwerkNichtBereit.
    virtual QString AktuellesVerzeichnis(QChar buchstabe) const = 0;

    // The full DOS path of an existing directory, names as on disk ("C:\" at
    // a root), without changing any current directory. Throws ENOENT /
    // ENOTDIR / KeinLaufwerk / LaufwerkNichtBereit.
    virtual QString Verzeichnis(const QString &dosPfad) const = 0;
    // The native path of a directory (as Verzeichnis gives it) whose entries
    // can be listed, read and entered; throws that test's errno where they
    // cannot.
    virtual QString LesbaresVerzeichnis(const QString &dosPfad) const = 0;

    // Native path for a DOS path. Throws only for a drive letter that names
    // no drive.
    virtual QString ZuNativ(const QString &dosPfad) const = 0;
    // Native path for a DOS path as it reads once the directory verzeichnis
    // has been entered the way a slot's launch enters it: first the drive its
    // first character names, then the directory. A change that would fail
    // changes nothing, as the launch goes on after it all the same. Nothing
    // current changes here. Throws only for a drive letter that names no drive.
    virtual QString ZuNativIn(const QString &verzeichnis, const QString &dosPfad) const = 0;
    // DOS path for a native absolute path: the drive with the longest mount
    // prefix, backslashes, names as on disk.
    virtual QString ZuDos(const QString &nativPfad) const = 0;
};
