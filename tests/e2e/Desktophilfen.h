#pragma once

#include "X11Fenster.h"

#include <QDeadlineTimer>
#include <QThread>
#include <functional>

// Shared by the tests of the program on a real desktop.
namespace Desktophilfen {

inline const QString kLeiste = QStringLiteral("Flinko V1.0");
inline const QString kDialog = QStringLiteral("Einstellungen von KT-Flinko V1.0");
inline const QString kMeldung = QStringLiteral("KT-Flinko V1.0");

inline void KlickIn(const QRect &fenster, int x, int y)
{
    X11::Klick(fenster.x() + x, fenster.y() + y);
}

// True when bedingung holds all the time for ms milliseconds; some things
// must not happen, and only time shows that they do not.
inline bool BleibtSo(const std::function<bool()> &bedingung, int ms)
{
    QDeadlineTimer frist(ms);
    while (!frist.hasExpired()) {
        if (!bedingung())
            return false;
        QThread::msleep(50);
    }
    return bedingung();
}

// Opens the dialog with "Einstellungen" on the top bar; its window id.
inline QString DialogOeffnen(const QString &leiste)
{
    KlickIn(X11::Geometrie(leiste), 510, 9);
    return X11::WarteAufFenster(kDialog);
}

// A key pressed as a user presses it, once the window has the keyboard.
inline void Tippe(const QString &fenster, const QString &taste)
{
    // Through the window manager where there is one: focus set behind its
    // back may be taken away again by an activation it has still to do.
    const bool wm = X11::FenstermanagerDa();
    X11::Xdotool({wm ? QStringLiteral("windowactivate") : QStringLiteral("windowfocus"), QStringLiteral("--sync"), fenster});
    QDeadlineTimer frist(3000);
    while (!frist.hasExpired()
           && (X11::Xdotool({QStringLiteral("getwindowfocus")}) != fenster
               || (wm && X11::Xdotool({QStringLiteral("getactivewindow")}) != fenster)))
        QThread::msleep(50);
    X11::Xdotool({QStringLiteral("key"), taste});
}

// Presses the key in the window until wirkung shows, three times at most. A
// window manager still busy with focusing may hand a key to the window that
// had the keyboard before; pressing again there does no harm in these tests,
// and without the key working no number of presses would do.
inline bool DrueckeBis(const QString &fenster, const QString &taste, const std::function<bool()> &wirkung)
{
    for (int versuch = 0; versuch < 3; ++versuch) {
        Tippe(fenster, taste);
        QDeadlineTimer frist(2000);
        while (!frist.hasExpired()) {
            if (wirkung())
                return true;
            QThread::msleep(50);
        }
    }
    return false;
}

// A window manager manages the display (EWMH).
inline bool FenstermanagerLaeuft()
{
    return X11::FenstermanagerDa();
}

}
