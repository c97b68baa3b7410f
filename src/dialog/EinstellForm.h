#pragma once

#include "bar/DialogStand.h"
#include "dialog/Auffrischung.h"
#include "dialog/DateiAuswahl.h"
#include "dialog/NamensEingabe.h"
#include "dialog/Optionen.h"
#include "dialog/ProgrammAuswahl.h"
#include "dialog/Steuerelemente.h"

#include <QWidget>
#include <array>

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

    // The controls in their design state; the lists on listenPfad, or on the
    // current drive and directory without one.
    EinstellForm(EinstellDaten &daten, Desktop &desktop, Leisten &leisten, const QString &listenPfad = {});
    ~EinstellForm() override;

    // The load step, once, while the dialog is still hidden: placed, the
    // start directory current, option boxes on from the flags, file list on
    // "*.EXE". Timer1 runs only while the dialog is shown.
    void Laden();
    // The same on the controls alone, for a load recorded before they were
    // built: the boxes to switch on, in the order of OptionsFelder.
    void Laden(const std::array<bool, 8> &boxenAn);
    // From the bar's settings button: shown, not modal, and brought forward.
    void Oeffnen();

    const Steuerelemente &Elemente() const { return c_; }
    double Top() const { return top_; }
    double Left() const { return left_; }

    // What the bar selection reads of the dialog.
    DialogStand Stand() const;

    // Slot n changed outside the dialog: shown afresh if it is the one chosen.
    void SlotNeuZeigen(int n) { programmAuswahl_.Geklickt(n); }

    // The caption of option EProgramm n, as the refresh tick sets it.
    void SlotBeschriften(int n) { namensEingabe_.SlotBeschriften(n); }

protected:
    // There is no close box; the return button is the only way out.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

public slots:
    // The refresh tick: from Timer1 while the dialog is open, on our own
    // events while it is hidden.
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
