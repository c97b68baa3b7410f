#pragma once

#include <array>

class QCheckBox;
struct EinstellDaten;
struct LeistenwahlSicht;
struct Steuerelemente;
class QString;

// One of the eight option boxes at the foot of the dialog: the control, its
// caption and place on the form, the flag of the settings it switches, and
// what the bar choice reads of it.
struct Optionsbox {
    QCheckBox *Steuerelemente::*box;
    // The control's name on the form, also its object name.
    const char *name;
    const char *text;
    QString EinstellDaten::*flag;
    // Empty where the bar choice does not look at the box.
    bool LeistenwahlSicht::*sicht;
    // False for the tool boxes and their ends: the position frees them.
    bool immerFrei;
    // Place and size on the form, twips.
    double links, oben, breite, hoehe;
};

// The eight boxes in their tab order: Flipper, the three tools, the four
// ends. DialogZustand::Boxen counts in this order.
const std::array<Optionsbox, 8> &Optionsboxen();
