#pragma once

#include "bar/DialogStand.h"
#include "dialog/Auffrischung.h"
#include "dialog/DateiAuswahl.h"
#include "dialog/NamensEingabe.h"
#include "dialog/Optionen.h"
#include "dialog/ProgrammAuswahl.h"
#include "dialog/Steuerelemente.h"

#include <QWidget>

class Desktop;
class Leisten;
struct EinstellDaten;

// The settings dialog. Created once, loaded once, and from then on only shown
// and hidden, so every control keeps its state between two openings. It is
// not modal: the bar stays on the screen beside it.
class EinstellForm : public QWidget {
    Q_OBJECT
public:
    // Outer size, twips.
    static constexpr double Breite = 6495;
    static constexpr double Hoehe = 4845;

    // The controls in their design state; the lists on the current drive and
    // directory.
    EinstellForm(EinstellDaten &daten, Desktop &desktop, Leisten &leisten);
    ~EinstellForm() override;

    // The load step, once, while the dialog is still hidden: placed, option
    // boxes on from the flags, file list on "*.EXE", Timer1 running.
    void Laden();
    // From the bar's settings button: shown, not modal, and brought forward.
    void Oeffnen();

    const Steuerelemente &Elemente() const { return c_; }
    double Top() const { return top_; }
    double Left() const { return left_; }

    // What the bar selection reads of the dialog.
    DialogStand Stand() const;

    // Shared with the refresh tick.
    void SlotBeschriften(int n) { namensEingabe_.SlotBeschriften(n); }
    void Positionsregel() { optionen_.Positionsregel(); }

protected:
    // There is no close box; the return button is the only way out.
    void closeEvent(QCloseEvent *event) override;

private slots:
    void Tick();

private:
    void Verbinden();
    void Zurueck();
    void Hinweis();

    EinstellDaten &daten_;
    Desktop &desktop_;
    Leisten &leisten_;
    Steuerelemente c_;
    ProgrammAuswahl programmAuswahl_;
    DateiAuswahl dateiAuswahl_;
    NamensEingabe namensEingabe_;
    Optionen optionen_;
    Auffrischung auffrischung_;
    double top_ = 0;
    double left_ = 0;
};
