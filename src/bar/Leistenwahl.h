#pragma once

#include "bar/LeistenwahlSicht.h"
#include "platform/screen/EinmalDanach.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

struct EinstellDaten;
class Leisten;

// Which of the five bar forms is on the screen.
//
// The choice itself is LeisteAuswaehlen. The open dialog's refresh tick runs
// it twice a second, and once more as the dialog closes. While the dialog is
// hidden no timer runs: what the choice reads and writes changes only with an
// event of ours, and Leistenwahl runs it once after each of them: the
// start-up, a launch, a drop, a bar shown or hidden by anyone.

// The bar form for the dialog's choice: "1" for "Topleiste", otherwise by the
// tool boxes ("2" none, "3" one, "4" two, "5" all three).
QString GewaehlteLeiste(const LeistenwahlSicht &sicht);

// Takes the tool flags (and the end flags, only ever to "1") from the dialog,
// chooses LeistenNummer, shows that bar form alone and captions it.
void LeisteAuswaehlen(EinstellDaten &daten, Leisten &leisten, const LeistenwahlSicht &sicht);

class Leistenwahl : public QObject {
    Q_OBJECT
public:
    // What the choice reads of the dialog when it runs; nothing while the
    // dialog is not loaded yet (no choice before it) or while it is open
    // (its own tick chooses then).
    using Dialogsicht = std::function<std::optional<LeistenwahlSicht>()>;

    Leistenwahl(EinstellDaten &daten, Leisten &leisten, Dialogsicht dialogsicht);

    // The choice once the event at hand is handled, however often asked
    // before it runs.
    void Nachziehen();

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    EinstellDaten &daten_;
    Leisten &leisten_;
    Dialogsicht dialogsicht_;
    EinmalDanach wahl_;
};
