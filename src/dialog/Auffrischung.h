#pragma once

class Leisten;
class EinstellForm;
class NamensEingabe;
class Optionen;
struct EinstellDaten;
struct Steuerelemente;

// The refresh tick of Timer1, twice a second for the program's whole life:
// keeps the dialog and the bar in step. Everything is applied again each time,
// but only what differs is actually set, so an idle tick moves, repaints and
// relayouts nothing and touches no file. The open dialog is kept in front of
// the bars, but never brought over another program's window.
class Auffrischung {
public:
    Auffrischung(EinstellForm &form, Steuerelemente &c, EinstellDaten &daten, const Leisten &leisten,
                 NamensEingabe &namen, Optionen &optionen)
        : form_(form), c_(c), daten_(daten), leisten_(leisten), namen_(namen), optionen_(optionen) {}

    void Tick();

private:
    void ZusatzOptionen();
    void LeistenUndDialog();
    void DialogNachVorn();

    EinstellForm &form_;
    Steuerelemente &c_;
    EinstellDaten &daten_;
    const Leisten &leisten_;
    NamensEingabe &namen_;
    Optionen &optionen_;
};
