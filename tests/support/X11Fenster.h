#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Drives the real program on the X display through xdotool.
namespace X11 {

// What a helper program (xdotool, xprop, xrandr, ...) left when it ended:
// whether it ended by itself with code 0, its standard output, trimmed, and
// what it said on standard error.
struct Lauf {
    bool ok = false;
    QString ausgabe;
    QByteArray fehler;
};
// Runs the program to its end; one that has not ended within the time given
// is killed, and is not ok.
Lauf ausfuehren(const QString &programm, const QStringList &argumente, int timeoutMs = 5000);
// Only its standard output.
QString ausgabe(const QString &programm, const QStringList &argumente, int timeoutMs = 5000);
QString xdotool(const QStringList &argumente, int timeoutMs = 5000);
// Mapped windows whose title is exactly titel.
QStringList fensterMitTitel(const QString &titel);
// A window manager manages the display.
bool fenstermanagerDa();
// Where a window manager runs: waits until it has taken the window over.
void warteBisVerwaltet(const QString &fenster);
// Waits until a mapped window with that title exists (and a window manager
// has taken it over); "" on timeout.
QString warteAufFenster(const QString &titel, int timeoutMs = 10000);
// The primary monitor, as the X server lists its monitors (xrandr), in
// pixels on the desktop; the first one where none is marked primary.
QRect hauptbildschirm();
// What a Qt program on this display takes for the screen's logical dots per
// inch: the desktop's Xft.dpi where it sets one, otherwise 96 (Qt does not
// go by the millimetres the server claims for the screen).
double logischeDpi();
// The window itself, on the screen.
QRect geometrie(const QString &fenster);
// With the window manager's frame, where there is one.
QRect rahmen(const QString &fenster);
void klick(int x, int y);
// The pointer moved there, as a user moves the mouse, without a click.
void zeiger(int x, int y);
// The mapped tooltip windows of the process: windows of the tooltip type
// that stand outside the window manager's care (override-redirect).
QStringList tooltips(qint64 pid);
// The same for any window type of the window manager's list, by the end of
// its name ("TOOLTIP", "NORMAL").
QStringList fensterDerArt(qint64 pid, const QString &art);
// Gives the window the keyboard focus (through the window manager where
// there is one) and waits until it has it; false if it never came.
// The window has the keyboard focus and, where a window manager runs, is
// the active window.
bool hatFokus(const QString &fenster);
bool fokussiere(const QString &fenster);
// A key (xdotool's name, "Return", "ctrl+a") pressed and released in the
// window as a user does, once it has the keyboard focus.
void taste(const QString &fenster, const QString &name);
// Text typed into the window as a user types it, once it has the focus.
void tippe(const QString &fenster, const QString &text);
// Keys ("super+1") pressed and released wherever the keyboard is, as a user
// presses a key that some program has taken for itself.
void druecke(const QString &tasten);
// CapsLock and NumLock pressed until they are on or off as asked.
void setzeSperren(bool caps, bool num);
// Waits until some program holds the key ("super+1", xdotool's names) on
// the root window, as a launcher does: another grab of it is refused.
bool warteBisGehalten(const QString &tasten, int timeoutMs = 5000);

}

// The program started in its own temp directory.
class Flinko {
public:
    Flinko();
    ~Flinko();
    QString verzeichnis() const { return dir_.path(); }
    // From now on the program starts in a new folder below the temp folder,
    // named in bytes (the name need not be UTF-8); datei and lies work there.
    void inOrdner(const QByteArray &name);
    // From now on the program starts in the folder that pfad leads to, as
    // written (a link, a ".."); datei and lies stay where they were.
    void imPfad(const QString &pfad);
    void datei(const QString &name, const QByteArray &inhalt);
    QByteArray lies(const QString &name) const;
    void starte();
    // Starts the program and waits for a window of that title (the bar's by
    // default); "" if none came.
    QString starteBisFenster(const QString &titel = QStringLiteral("Flinko V1.0"));
    bool warteAufEnde(int timeoutMs = 10000);
    QProcess &prozess() { return proc_; }

private:
    QByteArray ort() const;

    QTemporaryDir dir_;
    QByteArray unterordner_;
    QProcess proc_;
};
