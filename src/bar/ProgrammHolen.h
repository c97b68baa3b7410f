#pragma once

#include <QString>
#include <QtGlobal>

class Desktop;
class HauptForm;
struct EinstellDaten;

// The window of slot n's program that is on the screen now, 0 for none or
// for a slot without a program. Asked of the desktop each time.
quint32 ProgrammFenster(const EinstellDaten &daten, Desktop &desktop, int n);

// Slot n's key: where a window of the slot's program is on the screen, that
// window comes back to the user, for the key's time (the form's click time),
// and nothing else of a launch happens (no minimising before, no end after,
// no message). Where none is, the slot starts as its click starts it.
void ProgrammHolen(EinstellDaten &daten, Desktop &desktop, int n, HauptForm &form);

// What slot n's button says of itself, as tooltip and to screen readers: the
// file its click would start, its key (taste, "" for none), and whether its
// program runs.
QString SlotHinweis(const EinstellDaten &daten, Desktop &desktop, int n, const QString &taste);
