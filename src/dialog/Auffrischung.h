#pragma once

#include <QString>

struct DialogStand;
class Leisten;
class NamensEingabe;
class Optionen;
class QWidget;
struct EinstellDaten;
struct Steuerelemente;

// Shows a window, in front, with the focus: the open dialog, as its button
// and the refresh tick bring it.
void NachVorn(QWidget &fenster);

// Whether the position lets the user tick the tool and tool-end boxes.
bool ZusatzFrei(const QString &positionsIndex);

// The tick of a dialog that is loaded but not built yet, and so hidden: what
// it applies to the bars, from what the controls would show.
void VerborgenAuffrischen(EinstellDaten &daten, Leisten &leisten, const DialogStand &stand);

// The refresh tick: twice a second while the dialog is open (Timer1), and
// once on each event of ours while it is hidden; it keeps the dialog and the
// bar in step. Everything is applied again each time, but only what differs
// is actually set, so an idle tick moves, repaints and relayouts nothing and
// touches no file. The open dialog is kept in front of the bars, but never
// brought over another program's window.
class Auffrischung {
public:
    // dialog is the window the controls c stand on.
    Auffrischung(QWidget &dialog, Steuerelemente &c, EinstellDaten &daten, Leisten &leisten,
                 NamensEingabe &namen, Optionen &optionen)
        : form_(dialog), c_(c), daten_(daten), leisten_(leisten), namen_(namen), optionen_(optionen) {}

    // stand: what the bar selection reads of the dialog, taken as the tick
    // starts (nothing the tick does before it changes that).
    void Tick(const DialogStand &stand);

private:
    void ZusatzOptionen();
    void LeistenUndDialog();
    void DialogNachVorn();

    QWidget &form_;
    Steuerelemente &c_;
    EinstellDaten &daten_;
    Leisten &leisten_;
    NamensEingabe &namen_;
    Optionen &optionen_;
};
