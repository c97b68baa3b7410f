#pragma once

struct DialogZustand;
struct EinstellDaten;
struct Steuerelemente;

// Selecting a slot with its option: its program path, name and directory come
// into the dialog. From then on the lists and the name box write into it.
class ProgrammAuswahl {
public:
    ProgrammAuswahl(Steuerelemente &c, DialogZustand &zustand, const EinstellDaten &daten)
        : c_(c), zustand_(zustand), daten_(daten) {}

    // A click on EProgramm n; only the option that is on acts. Label and name
    // box are the state's; the lists are moved here.
    void Geklickt(int n);

private:
    Steuerelemente &c_;
    DialogZustand &zustand_;
    const EinstellDaten &daten_;
};
