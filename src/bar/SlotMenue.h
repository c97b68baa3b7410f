#pragma once

#include <QList>
#include <QPoint>
#include <QString>

class Desktop;
class HauptForm;
class Laufwerksmodell;
struct EinstellDaten;

// A slot's own menu, what a right click, the menu key or Shift+F10 on its
// button opens: the desktop actions of its application entry, then
// "Ordner öffnen". The left click stays the slot's launch.
struct Menuepunkt {
    QString text;   // as the menu shows it
    QString aktion; // the id of the entry's action it starts; "" for the folder
};

// What slot n's menu offers: nothing for a slot without a program, which
// has no menu. The entry is read as the slot's launch would read it once it
// has entered the slot's directory; a program that is no entry, or an entry
// that cannot be read, offers its folder alone.
QList<Menuepunkt> SlotMenuepunkte(const EinstellDaten &daten, const Laufwerksmodell &laufwerke, int n);

// Runs the menu's punkt for slot n of form: an action as the slot's launch
// starts it (its steps, messages and codes); the folder opened as the
// Explorer tool opens one, entering nothing, with a message and the code
// when it cannot be.
void MenuepunktAufrufen(EinstellDaten &daten, Desktop &desktop, int n, HauptForm &form, const Menuepunkt &punkt);

// Shows slot n's menu at wo (on the screen) and runs the user's pick;
// nothing for a slot without a program. Returns once the menu is closed and
// the pick has run.
void SlotMenueZeigen(EinstellDaten &daten, Desktop &desktop, int n, HauptForm &form, const QPoint &wo);
