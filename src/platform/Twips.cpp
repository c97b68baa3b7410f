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
    return int(std::lround(std::clamp(pixel, -kGrenze, kGrenze)));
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
