#pragma once

#include "platform/drives/Laufwerksmodell.h"
#include "platform/messages/Meldungen.h"
#include "platform/messages/Symbol.h"

#include <QByteArray>
#include <QString>
#include <functional>

// What a program start knows of the user's click that asked for it.
struct Startanlass {
    // The X server time of the click (the button's release, or the key),
    // 0 where it is not known. Window managers that keep new windows from
    // taking the focus give it to a program whose start carries the time of
    // the user's click.
    quint32 zeit = 0;
    // Called once the started program's first window is on the screen or it
    // has said it is ready, at the latest after 10 s; never when the start
    // fails.
    std::function<void()> fertig;
};

// Everything the system does to the world outside its own windows goes
// through here, so that tests can replace it with a recording fake. Failing
// operations throw PlatformError.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Starts a program by full DOS path or bare command word in the current
    // drive and directory; returns once the child exists.
    virtual void StartProgram(const QString &befehl, const Startanlass &anlass = {}) = 0;
    // Starts the action aktion (its id) of the application entry that befehl
    // names, the way StartProgram starts the entry itself. A command that
    // names no entry, or an action it does not offer, throws
    // Fehlercode::KeinAnwendungseintrag.
    virtual void StartAction(const QString &befehl, const QString &aktion, const Startanlass &anlass = {}) = 0;
    // Opens the directory (a DOS path) in the desktop's file manager, as the
    // "Explorer" tool opens the current one, changing no current drive or
    // directory. Throws ENOENT / ENOTDIR / KeinLaufwerk where there is none.
    virtual void OpenFolder(const QString &verzeichnis, const Startanlass &anlass = {}) = 0;
    // The first character of text names the drive.
    virtual void ChangeDrive(const QString &text) = 0;
    virtual void ChangeDirectory(const QString &pfad) = 0;
    // Full DOS path, drive letter first.
    virtual QString CurrentDirectory() = 0;
    // The same directory as the file system spells it, in bytes (a name need
    // not be valid UTF-8); empty if it is gone.
    virtual QByteArray CurrentNativeDirectory() = 0;
    // Modal, OK only, titled "KT-Flinko V1.0"; returns when closed.
    virtual void ShowMessage(const QString &text, Symbol symbol) = 0;
    void Melden(const Meldung &meldung) { ShowMessage(meldung.text, meldung.symbol); }
    // Modal, with two buttons, titled as a message; whether the user chose
    // the first one (Escape and the window's close choose the first too).
    virtual bool ShowQuestion(const QString &text, Symbol symbol, const QString &erste, const QString &zweite) = 0;
    bool Fragen(const Frage &frage) { return ShowQuestion(frage.text, frage.symbol, frage.erste, frage.zweite); }
    // Ends the system at once; programs it started keep running.
    virtual void EndProgram() = 0;
    // The primary screen, in twips: its size, and its top left corner on the
    // desktop (not at the origin where another monitor stands left of it or
    // above it). Read afresh each time.
    virtual double ScreenWidth() = 0;
    virtual double ScreenHeight() = 0;
    virtual double ScreenLeft() = 0;
    virtual double ScreenTop() = 0;
    // folge runs after each change of the screen while the program runs:
    // the primary screen's size or place, a monitor added or removed, another
    // one made primary. The last one given counts; an empty one ends it.
    virtual void BeiSchirmwechsel(std::function<void()> folge) = 0;

    // The window of the program that befehl names, read in the folder
    // verzeichnis as a slot's launch reads it, that is on the screen now; 0
    // for none. Asked of the window system each time.
    virtual quint32 FindWindow(const QString &befehl, const QString &verzeichnis) = 0;
    // Brings that window back to the user: restored, its desktop shown, in
    // front and active, for the user's action at the X server time zeit.
    virtual void ActivateWindow(quint32 fenster, quint32 zeit) = 0;

    // The drive model behind the DOS paths (current drive and directories,
    // DOS to native path mapping), to read: only the operations above change
    // the current drive and directory, as the process's own follows them.
    virtual const Laufwerksmodell &Drives() = 0;
};
