#pragma once

#include "bar/Leisten.h"
#include "bar/Leistenwahl.h"
#include "bar/SlotTasten.h"
#include "dialog/EinstellDialog.h"
#include "platform/screen/NachVorn.h"

#include <QObject>
#include <memory>

class Desktop;
struct EinstellDaten;
class PlatformError;

// Wires the pieces together and runs the start-up sequence.
class Anwendung : public QObject {
    Q_OBJECT
public:
    Anwendung(Desktop &desktop, EinstellDaten &daten);
    ~Anwendung() override;

    // Records the start directory, loads the settings, sets the position
    // list, places the bars, shows the stored bar and captions it. A step that
    // fails writes the defaults, tells the user, and the sequence goes on.
    void StartAblauf();
    // The user started the bar again in this folder: the bar comes back from
    // the task bar and to the front, and an open dialog in front of it.
    void Vorholen();

    // For tests, which have no other way to the bars and the dialog: the
    // five bar forms, and the settings dialog (its window is built at its
    // first use).
    ::Leisten &LeistenFuerTests() { return leisten_; }
    EinstellDialog &DialogFuerTests() { return dialog_; }

private:
    void Positionsschritt();
    void SchirmGewechselt();
    void FehlerBeimStart(const PlatformError &fehler);

    Desktop &desktop_;
    EinstellDaten &daten_;
    ::Leisten leisten_;
    // After the bars: the dialog refers to them and goes first.
    EinstellDialog dialog_;
    // After both: it reads the dialog and goes before it.
    ::Leistenwahl leistenwahl_;
    // What a second start does to the windows it brings forward.
    NachVorn nachVorn_;
    // After the bars: it presses their buttons.
    SlotTasten slotTasten_;
};
