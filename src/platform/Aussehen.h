#pragma once

#include <QFont>
#include <QIcon>
#include <QRect>

class QWidget;

// The look shared by every window of the system.
namespace Aussehen {
// Bold 8.25 pt sans, standing in for "MS Sans Serif".
QFont Schrift();
// The program icon: 32 x 32, 16 colours, transparent.
QIcon ProgrammSymbol();
// A rectangle given in twips, in pixels.
QRect Rechteck(double left, double top, double breite, double hoehe);
// Sets the text colour of a control (its button text and window text).
void Textfarbe(QWidget *widget, const QColor &farbe);
void Hintergrund(QWidget *widget, const QColor &farbe);
}
