#pragma once

#include <QString>

class Desktop;
class Leisten;
class QWidget;
struct DialogZustand;
struct EinstellDaten;
struct Steuerelemente;

// The position list on the open dialog.
class PositionsWahl {
public:
    PositionsWahl(const QWidget &form, Steuerelemente &c, DialogZustand &zustand, EinstellDaten &daten, Desktop &desktop,
             Leisten &leisten)
        : form_(form), c_(c), zustand_(zustand), daten_(daten), desktop_(desktop), leisten_(leisten) {}

    // On every change of the position list's text, and on each tick of the
    // open dialog: the position rule on text, the list showing what it made
    // of it; while the dialog is open the bars move at once.
    void PositionGeaendert(const QString &text);

private:
    const QWidget &form_;
    Steuerelemente &c_;
    DialogZustand &zustand_;
    EinstellDaten &daten_;
    Desktop &desktop_;
    Leisten &leisten_;
};
