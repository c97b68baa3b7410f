#pragma once

class Desktop;
class HauptForm;
class QPushButton;
struct EinstellDaten;

// The click on tool button taste (Programm7 … 9) of a bar form: minimises the form if
// asked to, starts the command its caption names ("ScanDisk" runs
// "SCANDSKW") in whatever directory is current, and ends the bar if that
// tool's end flag is on. A start that fails is reported in one message box;
// the end test runs all the same.
void WerkzeugAufrufen(EinstellDaten &daten, Desktop &desktop, const QPushButton &taste, HauptForm &form);
