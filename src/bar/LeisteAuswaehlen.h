#pragma once

#include <QString>

struct EinstellDaten;
class Leisten;

// What the bar selection reads of the settings dialog: the states of its
// tool and end check boxes and the position list's text. The dialog fills
// it; the bar knows nothing more of the dialog.
struct DialogAnsicht {
    bool Zusatz1 = false;
    bool Zusatz2 = false;
    bool Zusatz3 = false;
    bool EndCheck = false;
    bool ExplorerCheck = false;
    bool DefragCheck = false;
    bool ScanDiskCheck = false;
    QString Combo1Text;
};

// The bar form for the dialog's choice: "1" for "Topleiste", otherwise by the
// tool boxes ("2" none, "3" one, "4" two, "5" all three).
QString GewaehlteLeiste(const DialogAnsicht &ansicht);

// Takes the tool flags (and the end flags, only ever to "1") from the dialog,
// chooses LeistenNummer, shows that bar form alone and captions it.
void LeisteAuswaehlen(EinstellDaten &daten, const Leisten &leisten, const DialogAnsicht &ansicht);
