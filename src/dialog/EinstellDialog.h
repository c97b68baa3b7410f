#pragma once

#include "bar/LeistenwahlSicht.h"
#include "dialog/DialogZustand.h"
#include "platform/screen/EinmalDanach.h"

#include <QObject>
#include <memory>
#include <optional>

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
// the dialog is open its Timer1 ticks twice a second; as the return hides
// it, one more tick runs once the return is through. While it is hidden no
// timer runs and the program sleeps: the bar choice after the events of
// then is Leistenwahl's.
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

    // What the bar choice reads of the dialog while it is hidden; nothing
    // before the load, nor while it is open and its own tick chooses.
    std::optional<LeistenwahlSicht> SichtFuerLeistenwahl() const;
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
    DialogZustand zustand_;
    std::unique_ptr<EinstellForm> form_;
    // Hidden by the return: one tick once the return has read the file
    // again, so that the bar and the record show the dialog's last choice.
    EinmalDanach tickNachRueckkehr_{this, [this] {
        if (!Offen())
            Tick();
    }};
};
