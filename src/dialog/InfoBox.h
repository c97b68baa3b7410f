#pragma once

#include <QString>

class Desktop;
struct EinstellDaten;
struct Steuerelemente;

// The texts of the two info boxes: what the program does, and how to reach
// its maker. Lines are joined by a single line feed.
QString InfoText1();
QString InfoText2();

// "Info": both boxes in turn, then the focus to the return button.
void InfoZeigen(Steuerelemente &c, EinstellDaten &daten, Desktop &desktop);
