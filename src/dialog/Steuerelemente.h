#pragma once

#include <array>

class DateiListe;
class KlickLabel;
class LaufwerkListe;
class NamensFeld;
class PositionsListe;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class VerzeichnisListe;

// Every control of the settings dialog, by its name on the form. The form owns
// them (Qt parent); this is only the way to reach them. SteuerelementeAnlegen
// makes them.
struct Steuerelemente {
    QPushButton *TasteUebernahme;
    LaufwerkListe *Laufwerk;
    VerzeichnisListe *Directory;
    DateiListe *Dateien;
    std::array<QRadioButton *, 6> EProgramm;
    QCheckBox *EEXE;
    QCheckBox *ECOM;
    QCheckBox *EBAT;
    PositionsListe *Combo1;
    QCheckBox *Flipper;
    QCheckBox *Zusatz1;
    QCheckBox *Zusatz2;
    QCheckBox *Zusatz3;
    QCheckBox *EndCheck;
    QCheckBox *ExplorerCheck;
    QCheckBox *DefragCheck;
    QCheckBox *ScanDiskCheck;
    NamensFeld *Text1;
    QPushButton *TasteInfo;
    KlickLabel *Label1;
    QLabel *FeldTastenName;
    QFrame *Line1;
    QFrame *Line2;
    QFrame *Line3;
    QTimer *Timer1;
};
