#pragma once

#include <algorithm>
#include <cmath>

enum class Rundung {
    HalbWegVonNull,  // as lround: 2.5 is 3, -2.5 is -3 (pixels)
    HalbZurGeraden,  // as nearbyint: 2.5 is 2, 3.5 is 4 (a number from the settings file)
};

// A number to the nearest whole one. Beyond 2^24 either way it is 2^24, where
// the cut-off fraction is still exact; NaN is 0. A number from a hand-edited
// file may lie far beyond any screen: it comes out as some number, never as
// an overflow.
// Hand-written: the start-up's only calls into libm were these two roundings, and they mapped 64 KiB of it.
inline int Runden(double zahl, Rundung rundung)
{
    if (std::isnan(zahl))
        return 0;
    constexpr double kGrenze = 1 << 24;
    const double betrag = std::min(zahl < 0 ? -zahl : zahl, kGrenze);
    int ganz = int(betrag);
    const double rest = betrag - ganz;
    if (rest > 0.5 || (rest == 0.5 && (rundung == Rundung::HalbWegVonNull || ganz % 2 == 1)))
        ++ganz;
    return zahl < 0 ? -ganz : ganz;
}
