#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// An application entry (a ".desktop" file) chosen as a slot's program is
// started the way a menu starts it: its Exec line with the quoting undone and
// the field codes expanded, in its Path, in a terminal when it asks for one.
// The entry is read and parsed by GLib, as the desktops read it.
// Field codes expanded by hand: GIO's GDesktopAppInfo would load GIO, which the start does without.
namespace Desktopeintrag {

// What to start for an entry.
struct Aufruf {
    QString programm;           // native path of the file to run
    QStringList argumente;      // after the program's own name
    QString arbeitsverzeichnis; // "" to start in the current directory
    // What the desktop's launch feedback needs: whether the program says
    // when its window has come (StartupNotify=true), or its window can be
    // told by its class (StartupWMClass); the name a menu shows, the icon.
    bool startmeldung = false;
    QString name;
    QString symbol;
    QString fensterklasse;
};

// The entry's text, read as the settings file is read: only a regular file or
// a link to one, without waiting, at most 64 KiB. Anything else (missing, a
// folder, a pipe, a device, larger) throws PlatformError with
// Fehlercode::KeinAnwendungseintrag.
QByteArray Lesen(const QByteArray &nativPfad);

// One of the entry's own actions ("Neues Fenster"): its id in the entry's
// Actions key, and the name a menu shows, Name[de], else Name.
struct Aktion {
    QString id;
    QString name;
};

// The actions a menu offers for the entry's text, in the order its Actions
// key lists them: those with their own group, a name and an Exec. None for
// a text that is no entry.
QList<Aktion> Aktionen(const QByteArray &inhalt);

// What a menu starts for the entry's text, or for its action aktion (an id
// that Aktionen() gives; any other throws as an invalid entry does): the
// action's Exec, expanded by the same rules, in the entry's Path, terminal
// and feedback. eintragPfad is what %k gives.
// Only the look-ups of the program and of TryExec touch the disk. An entry that is no
// application to start (not parsed, no "Desktop Entry" group first, a key
// that cannot be read, Type not Application, Hidden, no Exec, its TryExec
// missing, an unknown field code)
// throws PlatformError with Fehlercode::KeinAnwendungseintrag; a program not
// found on suchPfad, or a terminal asked for and none there, throws ENOENT.
Aufruf Auswerten(const QByteArray &inhalt, const QString &eintragPfad, const QString &suchPfad,
                 const QString &aktion = {});

// The name a menu shows in German: Name[de], else Name; "" when the entry
// cannot be read or has none.
QString Name(const QByteArray &nativPfad);

// The file's name ends in ".desktop", in any case of the ASCII letters: the
// settings hold paths upper-cased.
bool IstEintrag(const QString &nativPfad);

}
