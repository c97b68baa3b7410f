#pragma once

#include <QString>

struct DialogStand;
class Leisten;
class EinstellForm;
class NamensEingabe;
class Optionen;
struct EinstellDaten;
struct Steuerelemente;

// Whether the position lets the user tick the tool and tool-end boxes.
bool ZusatzFrei(const QString &positionsIndex);

// The tick of a dialog that is loaded but not built yet, and so hidden: what
// it applies to the bars, from what the controls would show.
void VerborgenAuffrischen(EinstellDaten &daten, const Leisten &leisten, const DialogStand &stand);

// The refresh tick: twice a second while the dialog is open (Timer1), and
// once on each event of ours while it is hidden; it keeps the dialog and the
// bar in step. Everything is applied again each time, but only what differs
// is actually set, so an idle tick moves, repaints and relayouts nothing and
// touches no file. The open dialog is kept in front of the bars, but never
// brought over another program's window.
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
