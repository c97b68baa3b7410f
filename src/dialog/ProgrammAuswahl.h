#pragma once

struct EinstellDaten;
struct Steuerelemente;

// Selecting a slot with its option: its program path, name and directory come
// into the dialog. From then on the lists and the name box write into it.
class ProgrammAuswahl {
public:
    ProgrammAuswahl(Steuerelemente &c, EinstellDaten &daten) : c_(c), daten_(daten) {}

    // A click on EProgramm n; only the option that is on acts.
    void Geklickt(int n);

private:
    Steuerelemente &c_;
    EinstellDaten &daten_;
};
