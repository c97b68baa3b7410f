#pragma once

#include "dialog/NamensEingabe.h"
#include "dialog/PositionsWahl.h"
#include "dialog/Programmwahl.h"
#include "dialog/Steuerelemente.h"

#include <QWidget>

class Desktop;
class Leisten;
struct DialogZustand;
struct EinstellDaten;

// The settings dialog's window. Built at the first opening, on the dialog's
// state as the load and the ticks since have left it, and from then on only
// shown and hidden, so every control keeps its state between two openings.
// It is not modal: the bar stays on the screen beside it.
class EinstellForm : public QWidget {
    Q_OBJECT
public:
    // Outer size, twips.
    static constexpr double Breite = 6495;
    static constexpr double Hoehe = 4845;

    // The controls showing zustand, placed on the primary screen; the lists
    // on zustand's folder, or on the current drive and directory without one.
    EinstellForm(DialogZustand &zustand, EinstellDaten &daten, Desktop &desktop, Leisten &leisten);
    ~EinstellForm() override;

    // From the bar's settings button: shown, not modal, and brought forward.
    void Oeffnen();
    // Brought in front of the bars, but only while one of our own windows has
    // the focus: a window of another program is never covered.
    void NachVornUnterUns();
    // Restored if it was minimised, raised and given the focus: the user
    // clicked the bar, which waits for the dialog.
    void Hervorholen();

    // The controls show the state; only what differs is set, so an idle tick
    // moves, repaints and relayouts nothing.
    void Zeigen();
    // Slot n changed outside the dialog: shown afresh if it is the one chosen.
    void SlotNeuZeigen(int n);
    // The open dialog's position rule, as each tick runs it.
    void Positionieren();
    // Top 300 twips, centred on the primary screen: where it opens first,
    // and where it goes when the screen changes.
    void Platzieren();
    // The primary screen changed: the dialog where it opens, and the next
    // tick of the open dialog places the bars again.
    void SchirmGewechselt();

    const Steuerelemente &Elemente() const { return c_; }
    double Top() const { return top_; }
    double Left() const { return left_; }

protected:
    // Each native window Qt makes for the dialog gets the fixed frame.
    bool event(QEvent *event) override;
    // There is no close box; the return button is the only way out.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Verbinden();
    void Zurueck();
    // Back to the bar: the bars take clicks again, and the settings are read
    // back if they were saved.
    void ZurLeiste(bool gespeichert);
    void Hinweis();

    DialogZustand &zustand_;
    EinstellDaten &daten_;
    Desktop &desktop_;
    Leisten &leisten_;
    Steuerelemente c_;
    Programmwahl programmwahl_;
    NamensEingabe namensEingabe_;
    PositionsWahl positionsWahl_;
    double top_ = 0;
    double left_ = 0;
};
