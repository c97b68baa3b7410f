#pragma once

// All geometry in the system is in twips (1/1440 inch). This is the one place
// where twips become pixels; half pixels are rounded here and nowhere else.
namespace Twips {
constexpr double ProZoll = 1440.0;

int ZuPixel(double twips, double dpi);
double AusPixel(int pixel, double dpi);

// Logical DPI of the primary screen (96 where there is none).
double BildschirmDpi();
int ZuPixel(double twips);
}
