#pragma once

#include <array>

class DateiListe;
class KlickLabel;
class Laufwerksmodell;
class LaufwerkListe;
class NamensFeld;
class PositionsListe;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;
class VerzeichnisListe;

// Every control of the settings dialog, by its name on the form. The form owns
// them (Qt parent); this is only the way to reach them.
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

// Creates the controls on the form as it is designed: place and size in
// twips, captions, colours, first state. They are made in their tab order, so
// that Tab walks them in that order and the return button has the focus
// first. The lists stand nowhere yet.
Steuerelemente SteuerelementeAnlegen(QWidget *form, const Laufwerksmodell &laufwerke);
