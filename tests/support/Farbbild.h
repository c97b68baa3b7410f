#pragma once

#include <QColor>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdlib>

// The colour that covers most of a control as it is painted: its ground,
// whatever frame, text or selected row it shows besides.
inline QColor haeufigsteFarbe(QWidget &w)
{
    const QImage bild = w.grab().toImage();
    QHash<QRgb, int> anzahl;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ++anzahl[bild.pixel(x, y)];
    QRgb meiste = 0;
    int hoechste = 0;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (it.value() > hoechste) {
            hoechste = it.value();
            meiste = it.key();
        }
    return QColor::fromRgb(meiste);
}

// Empty when the control, as painted, shows the ground wanted; else what it
// shows. A drop-down's face is a shading of its ground: its middle has the
// ground's hue, is light and no more saturated than the ground (the shading
// lightens it): a strong yellow is no light yellow.
inline QString grundAbweichung(QWidget &w, const QColor &grund)
{
    if (qobject_cast<QComboBox *>(&w)) {
        const QColor mitte = w.grab().toImage().pixelColor(w.width() / 2, w.height() / 2);
        if (std::abs(mitte.hsvHue() - grund.hsvHue()) <= 10
            && mitte.hsvSaturation() <= grund.hsvSaturation() + 24 && mitte.value() >= 200)
            return {};
        return QStringLiteral("%1: face %2, ground wanted %3").arg(w.objectName(), mitte.name(), grund.name());
    }
    const QColor gesehen = haeufigsteFarbe(w);
    if (gesehen == grund)
        return {};
    return QStringLiteral("%1: painted %2, ground wanted %3").arg(w.objectName(), gesehen.name(), grund.name());
}
