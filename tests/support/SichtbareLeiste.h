#pragma once

#include "bar/Leisten.h"

// The number of the one visible bar form; 0 for none, -1 for more than one.
inline int sichtbareLeiste(const Leisten &leisten)
{
    int sichtbar = 0;
    for (int k = 1; k <= 5; ++k)
        if (const HauptForm *form = leisten.Gebaut(k); form && form->isVisible())
            sichtbar = sichtbar ? -1 : k;
    return sichtbar;
}
