#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace Twips {

int ZuPixel(double twips, double dpi)
{
    // A number from a hand-edited file may lie far beyond any screen; it
    // must come out as some pixel, never as an overflow.
    constexpr double kGrenze = 1 << 24;
    const double pixel = twips * dpi / ProZoll;
    if (std::isnan(pixel))
        return 0;
    // Half away from zero, as lround rounds, but without libm: nothing else
    // at start-up calls into it, and one call maps a whole block of it.
    // Below 2^24 the cut-off fraction is exact.
    const double betrag = std::min(pixel < 0 ? -pixel : pixel, kGrenze);
    int ganz = int(betrag);
    if (betrag - ganz >= 0.5)
        ++ganz;
    return pixel < 0 ? -ganz : ganz;
}

double AusPixel(int pixel, double dpi)
{
    return pixel * ProZoll / dpi;
}

double BildschirmDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int ZuPixel(double twips)
{
    return ZuPixel(twips, BildschirmDpi());
}

}
