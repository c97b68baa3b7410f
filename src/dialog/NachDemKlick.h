#pragma once

#include <functional>

class QObject;

// Runs tun now, or, while a mouse button is down, once it is up again and
// its release has done its work. A message box opened while the button is
// down takes the release: the click that moved the focus (on "Zurück zu
// KT-Flinko", say) would never happen, and its button would stay pressed.
// What waits goes with kontext: it does not run once kontext is gone.
void NachDemKlick(QObject *kontext, std::function<void()> tun);
