#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

// The contrast ratio of two colours, 1 to 21, by the WCAG formula; 4.5 is
// what normal text needs to be read with ease.
inline double kontrastZwischen(const QColor &a, const QColor &b)
{
    const auto leuchtdichte = [](const QColor &farbe) {
        const auto kanal = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * kanal(farbe.redF()) + 0.7152 * kanal(farbe.greenF()) + 0.0722 * kanal(farbe.blueF());
    };
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
