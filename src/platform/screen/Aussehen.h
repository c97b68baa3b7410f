#pragma once

#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QRect>

class QWidget;

// The look shared by every window of the system.
namespace Aussehen {
// Bold 8.25 pt sans, standing in for "MS Sans Serif".
QFont Schrift();
// The program icon: 32 x 32, 16 colours, transparent.
QIcon ProgrammSymbol();
// A rectangle given in twips, in pixels.
QRect Rechteck(double links, double oben, double breite, double hoehe);
// Sets the text colour of a control (its button text and window text).
void Textfarbe(QWidget *widget, const QColor &farbe);
void Hintergrund(QWidget *widget, const QColor &farbe);
// A fixed background with the text in black on it, as the system always drew
// it: a dark desktop palette would otherwise put light text on it.
void FesteFarben(QWidget *widget, const QColor &hintergrund);
// The light face of the bar's buttons, whatever the desktop's palette: the
// fixed caption colours of the tools, settings and quit read only on a light
// face.
QPalette HelleFlaeche();
}
