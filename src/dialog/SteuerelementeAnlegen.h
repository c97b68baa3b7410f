#pragma once

#include "dialog/Steuerelemente.h"

class Laufwerksmodell;
class QWidget;

// Creates the controls on the form as it is designed: place and size in
// twips, captions, colours, first state. They are made in their tab order, so
// that Tab walks them in that order and the return button has the focus
// first. The lists stand nowhere yet.
Steuerelemente SteuerelementeAnlegen(QWidget *form, const Laufwerksmodell &laufwerke);
