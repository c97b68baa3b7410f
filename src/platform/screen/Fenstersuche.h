#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// What tells the windows of a program from those of every other, strongest
// first. A window counts by the strongest of these it matches; a similar
// name never counts.
struct Fenstermerkmale {
    // The startup ids this program's launches were given (_NET_STARTUP_ID).
    QList<QByteArray> startIds;
    // The class its application entry names (StartupWMClass), "" for none.
    QString fensterklasse;
    // The launches' processes still running as the bar started them: a
    // window with such a _NET_WM_PID counts only where it is of this machine.
    QList<qint64> prozesse;
    // The program file's own name, for a window class (WM_CLASS) equal to it.
    QString dateiname;
};

// The X11 window of another program's that shows the program now: of the
// normal windows that match the strongest of the marks any window matches,
// the topmost. 0 for none, and where there is no X server. Asked of the
// server each time: nothing watches the windows in between.
quint32 FensterSuchen(const Fenstermerkmale &merkmale);

// Brings the window back to the user as a pager does: its desktop shown,
// restored if minimised, raised and active, for the user's action at zeit.
// Without a window manager, raised and given the keyboard.
void FensterHolen(quint32 fenster, quint32 zeit);
