#pragma once

#include "bar/Leisten.h"

#include <QObject>
#include <functional>

class Desktop;
struct EinstellDaten;
class PlatformError;

// Wires the pieces together and runs the start-up sequence.
class Anwendung : public QObject {
    Q_OBJECT
public:
    Anwendung(Desktop &desktop, EinstellDaten &daten);

    // Records the start directory, loads the settings, sets the position
    // list, places the bars, shows the stored bar and captions it. A step that
    // fails writes the defaults, tells the user, and the sequence goes on.
    void StartAblauf();

    Leisten &leisten() { return leisten_; }

    // The start-up's position step: make entry i of the position list the
    // list's text (an index outside the list gives the empty text).
    std::function<void(int)> PositionWaehlen;

private:
    void Positionsschritt();
    void FehlerPfad(const PlatformError &fehler);

    Desktop &desktop_;
    EinstellDaten &daten_;
    Leisten leisten_;
};
