#pragma once

#include <QString>

class Desktop;
struct EinstellDaten;
struct Steuerelemente;

// "Info": both boxes in turn, then the focus to the return button.
void InfoZeigen(Steuerelemente &c, EinstellDaten &daten, Desktop &desktop);
