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

// A window manager manages the display (EWMH).
inline bool FenstermanagerLaeuft()
{
    return X11::FenstermanagerDa();
}

}
