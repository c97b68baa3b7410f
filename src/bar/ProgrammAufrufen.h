#pragma once

#include <QString>

class Desktop;
class HauptForm;
class Laufwerksmodell;
struct EinstellDaten;

// The click on slot button Programm<n> (n = 1 … 6) of a bar form: checks that
// the slot has a program, warns about an unnamed button, minimises the form if
// asked to, enters the slot's drive and directory, starts the program and ends the
// bar if asked to. A step that fails is reported in two message boxes (what,
// then the code) and the launch goes on with the next step.
// With aktion (the id of one of its application entry's own actions, from
// the slot's menu) the start is that action's, every other step the same.
void ProgrammAufrufen(EinstellDaten &daten, Desktop &desktop, int n, HauptForm &form, const QString &aktion = {});

// Slot n holds a program: neither "" nor "Kein Start-Programm definiert!".
bool HatProgramm(const EinstellDaten &daten, int n);

// The file a click on slot n would start, as the file system names it
// ("Kein Start-Programm definiert!" for a slot without a program): read as
// the launch reads it in the slot's directory, a DOS path's native path (an
// application entry's own), a bare command word's program on the search
// path, and as it stands what leads nowhere (a word not found, a drive
// letter that names no drive).
QString StartDatei(const EinstellDaten &daten, const Laufwerksmodell &laufwerke, int n);
