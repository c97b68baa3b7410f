#pragma once

#include <functional>

// Runs tun now, or, while a mouse button is down, once it is up again and
// its release has done its work. A message box opened while the button is
// down takes the release: the click that moved the focus (on "Zurück zu
// KT-Flinko", say) would never happen, and its button would stay pressed.
void NachDemKlick(std::function<void()> tun);
