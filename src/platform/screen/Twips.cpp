/*
 * Converts twips to pixels and back for a given DPI, or for the primary screen's logical DPI,
 * which falls back to 96 without a screen.
 */
#include "platform/screen/Twips.h"

#include "platform/screen/Runden.h"

#include <QGuiApplication>
#include <QScreen>

namespace Twips {

int ZuPixel(double twips, double dpi)
{
    // At 96 DPI, 720 twips give 720 * 96 / 1440 = 48 pixels.
    return Runden(twips * dpi / ProZoll, Rundung::HalbWegVonNull);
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
