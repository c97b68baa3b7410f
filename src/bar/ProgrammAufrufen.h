#pragma once

class Desktop;
class HauptForm;
struct EinstellDaten;

// The click on slot button Programm<n> (n = 1 … 6) of a bar form: checks that
// the slot has a program, warns about an unnamed button, minimises the form if
// asked to, enters the slot's drive and directory, starts the program and ends the
// bar if asked to. A step that fails is reported in two message boxes (what,
// then the code) and the launch goes on with the next step.
void ProgrammAufrufen(EinstellDaten &daten, Desktop &desktop, int n, HauptForm &form);
