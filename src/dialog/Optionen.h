#pragma once

#include <QString>
#include <array>
#include <utility>

class Desktop;
class Leisten;
class QCheckBox;
class QWidget;
struct EinstellDaten;
struct Steuerelemente;

// The eight option boxes with the flag each one stands for, in the order the
// dialog's load sets them.
std::array<std::pair<QCheckBox *, QString *>, 8> OptionsFelder(const Steuerelemente &c, EinstellDaten &daten);
// Which of the same eight boxes the load step switches on: those whose flag
// is exactly "1".
std::array<bool, 8> BoxenAn(EinstellDaten &daten);

// The option boxes and the position list.
class Optionen {
public:
    Optionen(const QWidget &form, Steuerelemente &c, EinstellDaten &daten, Desktop &desktop, Leisten &leisten)
        : form_(form), c_(c), daten_(daten), desktop_(desktop), leisten_(leisten) {}

    // A click on an option box: its flag follows the box.
    static void BoxGeklickt(const QCheckBox &box, QString &flag);

    // On every change of the position list's text: a complete position name
    // becomes PositionsIndex, an empty text becomes "Topleiste", anything
    // else changes nothing. While the dialog is open the bars move at once.
    void Positionsregel();

private:
    const QWidget &form_;
    Steuerelemente &c_;
    EinstellDaten &daten_;
    Desktop &desktop_;
    Leisten &leisten_;
};
