#pragma once

#include "bar/Leisten.h"
#include "dialog/EinstellDialog.h"

#include <QObject>
#include <memory>

class Desktop;
class EinstellForm;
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

    // The five bar forms. (The class is ::Leisten here, where this function
    // takes its name.)
    ::Leisten &Leisten() { return leisten_; }

    // The settings dialog's window. Its load step normally runs in the
    // start-up's position step, otherwise at the first click on a bar's
    // settings button; the window is built at its first use.
    EinstellForm &Einstellungen();
    bool EinstellungenGeladen() const { return dialog_.Geladen(); }
    EinstellDialog &Dialog() { return dialog_; }

private:
    void Positionsschritt();
    void FehlerBeimStart(const PlatformError &fehler);

    Desktop &desktop_;
    EinstellDaten &daten_;
    ::Leisten leisten_;
    // After the bars: the dialog refers to them and goes first.
    EinstellDialog dialog_;
};
