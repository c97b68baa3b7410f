#pragma once

#include "dialog/DialogZustand.h"

#include <QObject>
#include <memory>

class Desktop;
class EinstellForm;
class Leisten;
struct EinstellDaten;

// The settings dialog as the rest of the program sees it: its state, made by
// the load at start-up, and its window, built only when the dialog is first
// opened, so that the bar is on the screen before anything the user cannot
// see yet is made.
//
// The refresh tick keeps the state, the bars and the window in step. While
// the dialog is open its Timer1 ticks twice a second. While it is hidden no
// timer runs and the program sleeps; what a tick applies then (bars enabled,
// the bar form, the captions) changes only with an event of ours: the
// start-up, the return, a launch, a bar shown or hidden. Each of those asks
// for one tick (Anstossen), which runs once the event is handled.
class EinstellDialog : public QObject {
    Q_OBJECT
public:
    EinstellDialog(EinstellDaten &daten, Desktop &desktop, Leisten &leisten);
    ~EinstellDialog() override;

    bool GeladenFuerTests() const { return geladen_; }
    bool GebautFuerTests() const { return form_ != nullptr; }
    // On the screen (minimised counts as open).
    bool Offen() const;

    // The load step, once: the lists stay on the directory current now, the
    // start directory becomes current, the option boxes whose flag is on are
    // switched on.
    void Laden();
    // Sets the position list's text, which loads the dialog; the position
    // rule derives PositionsIndex from it.
    void SetzePosition(const QString &text);
    // The dialog's window, loaded and built at the first call.
    EinstellForm &Form();
    // From the bar's settings button: shown, not modal.
    void Oeffnen();
    // From a click on the bar while the dialog is open: the dialog comes to
    // the front, restored if it was minimised.
    void Hervorholen();

    // The screen changed: the dialog's window, once built, stands where it
    // opens first on the new primary screen, shown or hidden, and the next
    // tick of the open dialog places the bars again.
    void SchirmGewechselt();

    // Slot n changed outside the dialog: if the dialog shows it, it shows
    // what the slot holds now.
    void SlotNeuZeigen(int n);

    // One refresh tick soon, however often asked before it runs; nothing
    // while the dialog is open, as its timer runs then, or not yet loaded.
    void Anstossen();
    // The refresh tick itself.
    void Tick();

    const DialogZustand &ZustandFuerTests() const { return zustand_; }

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    EinstellDaten &daten_;
    Desktop &desktop_;
    Leisten &leisten_;
    bool geladen_ = false;
    bool angestossen_ = false;
    DialogZustand zustand_;
    std::unique_ptr<EinstellForm> form_;
};
