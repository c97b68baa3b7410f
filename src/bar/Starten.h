#pragma once

#include <QString>

class Desktop;
class HauptForm;

// StartProgram for a click on a button of form: with the click's time, so
// that the window manager gives the new window the focus, and with the busy
// pointer over the bar until the program's window is there (at most 10 s).
// A start that fails leaves the pointer as it was, and throws on.
void Starten(Desktop &desktop, const QString &befehl, HauptForm &form);
