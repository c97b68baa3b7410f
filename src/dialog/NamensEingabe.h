#pragma once

class Desktop;
struct EinstellDaten;
struct Steuerelemente;

// The name box Text1: the selected slot takes the typed name when the box
// loses the focus, and the refresh timer rests while the user types.
class NamensEingabe {
public:
    NamensEingabe(Steuerelemente &c, EinstellDaten &daten, Desktop &desktop)
        : c_(c), daten_(daten), desktop_(desktop) {}

    void FokusErhalten();
    void Geklickt();
    void FokusVerloren();

    // The caption of EProgramm n: its slot's name, or "Programm n" with
    // "Undefiniert" in the box while the selected slot has no name.
    void SlotBeschriften(int n);

private:
    void WarnenOhneSlot();

    Steuerelemente &c_;
    EinstellDaten &daten_;
    Desktop &desktop_;
};
