#pragma once

class Desktop;
struct DialogZustand;
struct EinstellDaten;
struct Steuerelemente;

// The name box Text1: the selected slot takes the typed name when the box
// loses the focus, and the refresh timer rests while the user types.
class NamensEingabe {
public:
    NamensEingabe(Steuerelemente &c, DialogZustand &zustand, EinstellDaten &daten, Desktop &desktop)
        : c_(c), zustand_(zustand), daten_(daten), desktop_(desktop) {}

    // The focus came into the box, the focus left it for another control of
    // the dialog.
    void Angekommen();
    void Verlassen();
    // Typing a name before a slot is chosen would go nowhere: the user is
    // told to choose one first. Also on a click into the box.
    void WarnenOhneSlot();

private:
    Steuerelemente &c_;
    DialogZustand &zustand_;
    EinstellDaten &daten_;
    Desktop &desktop_;
};
