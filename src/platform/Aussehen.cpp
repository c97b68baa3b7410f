#include "platform/Aussehen.h"

#include "platform/Twips.h"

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

QRect Rechteck(double left, double top, double breite, double hoehe)
{
    return QRect(Twips::ZuPixel(left), Twips::ZuPixel(top), Twips::ZuPixel(breite), Twips::ZuPixel(hoehe));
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

}
