#include "platform/screen/Aussehen.h"

#include "platform/screen/Twips.h"

// Our own icon, drawn for this program.
#include "ktflinko.xpm"

#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace Aussehen {

QFont Schrift()
{
    // Liberation Sans has the metrics of the narrow sans the captions were
    // laid out for; the generic sans is the fallback.
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
    schrift.setPointSizeF(8.25);
    schrift.setWeight(QFont::Bold);
    return schrift;
}

QIcon ProgrammSymbol()
{
    static const QIcon symbol{QPixmap(ktflinko)};
    return symbol;
}

QRect Rechteck(double links, double oben, double breite, double hoehe)
{
    return QRect(Twips::ZuPixel(links), Twips::ZuPixel(oben), Twips::ZuPixel(breite), Twips::ZuPixel(hoehe));
}

void Textfarbe(QWidget *widget, const QColor &farbe)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::ButtonText, farbe);
    p.setColor(QPalette::WindowText, farbe);
    widget->setPalette(p);
}

void Hintergrund(QWidget *widget, const QColor &farbe)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, farbe);
    p.setColor(QPalette::Window, farbe);
    p.setColor(QPalette::Button, farbe);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void FesteFarben(QWidget *widget, const QColor &hintergrund)
{
    Hintergrund(widget, hintergrund);
    QPalette p = widget->palette();
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(gruppe, QPalette::Text, Qt::black);
        p.setColor(gruppe, QPalette::WindowText, Qt::black);
        p.setColor(gruppe, QPalette::ButtonText, Qt::black);
    }
    // Greyed out, still legible on the light backgrounds.
    const QColor grau(96, 96, 96);
    p.setColor(QPalette::Disabled, QPalette::Text, grau);
    p.setColor(QPalette::Disabled, QPalette::WindowText, grau);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, grau);
    widget->setPalette(p);
}

QPalette HelleFlaeche()
{
    // The face of a light desktop, so that on one the bar looks as always.
    return QPalette(QColor(239, 239, 239));
}

}
