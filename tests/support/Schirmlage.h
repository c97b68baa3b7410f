#pragma once

#include "X11Fenster.h"

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cmath>

// Where the program's windows belong on the screen a desktop test finds.
// Worked out here on its own from the forms' sizes in twips and the rules a
// user reads in the settings dialog, so that the tests run on any screen
// size and a window in the wrong place still fails them. As in the program,
// everything is twips until the very end, where a half pixel rounds away
// from zero.
namespace Schirmlage {

// The forms' sizes in twips.
inline constexpr double kLeisteBreite = 9555, kLeisteHoehe = 285;  // the top bar, HauptForm1
inline constexpr double kSpalteBreite = 1560;                      // HauptForm2 … 5
inline constexpr double kDialogBreite = 6495, kDialogHoehe = 4845; // EinstellForm
inline constexpr double kDialogOben = 300;

// A column bar: six slots, settings and quit, 360 twips apart, a last button
// 375 high and a 15-twip strip below; each tool adds a row.
inline double spaltenHoehe(int werkzeuge)
{
    return 7 * 360.0 + 375 + 15 + 360.0 * werkzeuge;
}

struct Schirm {
    QRect pixel;  // the primary monitor on the desktop
    double dpi;

    int zuPixel(double twips) const { return int(std::lround(twips * dpi / 1440.0)); }
    double zuTwips(int pixel) const { return pixel * 1440.0 / dpi; }
};

// The primary monitor and DPI as a program on this display sees them now.
inline Schirm gefunden()
{
    return {X11::hauptbildschirm(), X11::logischeDpi()};
}

inline QSize groesse(const Schirm &s, double breite, double hoehe)
{
    return {s.zuPixel(breite), s.zuPixel(hoehe)};
}

// A form of breite x hoehe twips at a position of the settings dialog's
// list (PositionsIndex 0 … 8; 6 and 7 stand abstand twips above the bottom
// edge, for a task bar). Whatever the position and the gap, the form stays
// wholly on the primary monitor: where it would stick out it moves back to
// the edge, and one larger than the monitor stands at its top or left edge.
inline QRect leiste(const Schirm &s, int position, double abstand, double breite, double hoehe)
{
    const double links = s.zuTwips(s.pixel.left()), oben = s.zuTwips(s.pixel.top());
    const double raumX = s.zuTwips(s.pixel.width()) - breite, raumY = s.zuTwips(s.pixel.height()) - hoehe;
    const bool rechts = position == 3 || position == 5 || position == 7;
    const bool unten = position >= 4 && position <= 7;
    const bool mittig = position <= 1 || position == 8;
    double x = rechts ? raumX : mittig ? raumX / 2 : 0;
    double y = position == 8 ? raumY / 2 : unten ? raumY : 0;
    if (position == 6 || position == 7)
        y -= abstand;
    x = raumX > 0 ? std::clamp(x, 0.0, raumX) : 0;
    y = raumY > 0 ? std::clamp(y, 0.0, raumY) : 0;
    return {QPoint(s.zuPixel(links + x), s.zuPixel(oben + y)), groesse(s, breite, hoehe)};
}

// The settings dialog's outer corner (its frame's, where a window manager
// frames it): centred on the primary monitor, 300 twips below its top.
inline QPoint dialogEcke(const Schirm &s)
{
    const double links = s.zuTwips(s.pixel.left()), breite = s.zuTwips(s.pixel.width());
    return {s.zuPixel(links + (breite - kDialogBreite) / 2), s.zuPixel(s.zuTwips(s.pixel.top()) + kDialogOben)};
}

}
