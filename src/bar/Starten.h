#pragma once

#include <QString>
#include <functional>

class Desktop;
class HauptForm;
struct Startanlass;

// A start for a click on a button of form (or on its menu): start is handed
// the click's time, so that the window manager gives the new window the
// focus, and the busy pointer shows over the bar until the program's window
// is there (at most 10 s). A start that fails leaves the pointer as it was,
// and throws on.
void Starten(HauptForm &form, const std::function<void(const Startanlass &)> &start);
// The same for StartProgram (befehl).
void Starten(Desktop &desktop, const QString &befehl, HauptForm &form);
