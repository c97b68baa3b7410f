#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace Twips {

int ZuPixel(double twips, double dpi)
{
    return int(std::lround(twips * dpi / ProZoll));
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
