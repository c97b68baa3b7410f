#include "dialog/EinstellForm.h"

#include "bar/Leisten.h"
#include "bar/LeistenPositionieren.h"
#include "bar/TastenBeschriften.h"
#include "dialog/DateiListe.h"
#include "dialog/InfoBox.h"
#include "dialog/KlickLabel.h"
#include "dialog/LaufwerkListe.h"
#include "dialog/NamensFeld.h"
#include "dialog/PositionsListe.h"
#include "dialog/VerzeichnisListe.h"
#include "platform/Aussehen.h"
#include "platform/Desktop.h"
#include "platform/PlatformError.h"
#include "platform/Schritte.h"
#include "platform/Twips.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// A fixed dialog frame with a title and nothing else: no system menu, no
// close, minimise or maximise button.
constexpr Qt::WindowFlags kRahmen = Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

FehlerPfad Melden(Desktop &desktop, Meldung (*meldung)(int code))
{
    return [&desktop, meldung](const PlatformError &fehler) { desktop.Melden(meldung(fehler.code())); };
}

}

EinstellForm::EinstellForm(EinstellDaten &daten, Desktop &desktop, Leisten &leisten, const QString &listenPfad)
    : QWidget(nullptr, kRahmen)
    , daten_(daten)
    , desktop_(desktop)
    , leisten_(leisten)
    , c_(SteuerelementeAnlegen(this, desktop.Drives()))
    , programmAuswahl_(c_, daten)
    , dateiAuswahl_(c_, daten, desktop)
    , namensEingabe_(c_, daten, desktop)
    , optionen_(*this, c_, daten, desktop, leisten)
    , auffrischung_(*this, c_, daten, leisten, namensEingabe_, optionen_)
{
    setObjectName(QStringLiteral("EinstellForm"));
    setWindowTitle(QStringLiteral("Einstellungen von KT-Flinko V1.0"));
    setWindowIcon(Aussehen::ProgrammSymbol());
    setFont(Aussehen::Schrift());
    // The controls are laid out in twips from the top left of the form, and
    // the design's margins (90 twips left and right) fill the full width.
    setFixedSize(Twips::ZuPixel(Breite), Twips::ZuPixel(Hoehe));
    Verbinden();

    // The lists start on the current drive and directory, or on the one that
    // was current when the dialog was loaded. A directory that has gone
    // meanwhile leaves them empty until the user picks a drive.
    try {
        c_.Directory->SetzePfad(listenPfad.isEmpty() ? desktop_.CurrentDirectory() : listenPfad);
    } catch (const PlatformError &) {
    }
}

EinstellForm::~EinstellForm()
{
    // Qt would delete the controls only after the handlers they call are
    // gone; a focus change or a signal on the way out must find them alive.
    const QObjectList kinder = children();
    qDeleteAll(kinder);
}

void EinstellForm::Verbinden()
{
    for (int n = 1; n <= 6; ++n)
        connect(c_.EProgramm[n - 1], &QRadioButton::clicked, this, [this, n] { programmAuswahl_.Geklickt(n); });

    connect(c_.Laufwerk, &LaufwerkListe::Geaendert, this,
            [this](std::optional<PlatformError> &fehler) { dateiAuswahl_.LaufwerkGeaendert(fehler); });
    connect(c_.Directory, &VerzeichnisListe::Geaendert, this, [this] { dateiAuswahl_.VerzeichnisGeaendert(); });
    connect(c_.Laufwerk, &LaufwerkListe::Gewaehlt, this, [this](const QString &d) { dateiAuswahl_.LaufwerkGewaehlt(d); });
    connect(c_.Directory, &VerzeichnisListe::Geoeffnet, this, [this](const QString &p) { dateiAuswahl_.VerzeichnisGeoeffnet(p); });
    connect(c_.Dateien, &DateiListe::Geklickt, this, [this] { dateiAuswahl_.DateiGeklickt(); });
    for (QCheckBox *typ : {c_.EEXE, c_.ECOM, c_.EBAT})
        connect(typ, &QCheckBox::clicked, this, [this] { dateiAuswahl_.TypGeklickt(); });

    connect(c_.Text1, &NamensFeld::FokusErhalten, this, [this] { namensEingabe_.FokusErhalten(); });
    connect(c_.Text1, &NamensFeld::Geklickt, this, [this] { namensEingabe_.Geklickt(); });
    connect(c_.Text1, &NamensFeld::FokusVerloren, this, [this] { namensEingabe_.FokusVerloren(); });

    for (const auto &[box, flag] : OptionsFelder(c_, daten_))
        connect(box, &QCheckBox::clicked, this, [box = box, flag = flag] { Optionen::BoxGeklickt(*box, *flag); });
    connect(c_.Combo1, &PositionsListe::Geaendert, this, [this] { optionen_.Positionsregel(); });

    connect(c_.Label1, &KlickLabel::Geklickt, this, &EinstellForm::Hinweis);
    connect(c_.TasteInfo, &QPushButton::clicked, this, [this] { InfoZeigen(c_, daten_, desktop_); });
    connect(c_.TasteUebernahme, &QPushButton::clicked, this, &EinstellForm::Zurueck);
    connect(c_.Timer1, &QTimer::timeout, this, &EinstellForm::Tick);
}

void EinstellForm::Laden()
{
    // Nothing is reported: the lists already stand where they stand.
    try {
        desktop_.ChangeDirectory(daten_.StartVerzeichnis);
    } catch (const PlatformError &) {
    }
    Laden(BoxenAn(daten_));
}

void EinstellForm::Laden(const std::array<bool, 8> &boxenAn)
{
    // On the primary screen, wherever it stands on the desktop.
    top_ = desktop_.ScreenTop() + 300;
    left_ = desktop_.ScreenLeft() + (desktop_.ScreenWidth() - Breite) / 2;
    move(Twips::ZuPixel(left_), Twips::ZuPixel(top_));
    // Only ever switched on here, and disabled boxes too: what is stored
    // shows, whether or not the position lets the user change it now.
    const auto felder = OptionsFelder(c_, daten_);
    for (std::size_t i = 0; i < felder.size(); ++i)
        if (boxenAn[i])
            felder[i].first->setChecked(true);
    c_.Dateien->SetzeMuster(QStringLiteral("*.EXE"));
}

void EinstellForm::Oeffnen()
{
    NachVorn(*this);
}

DialogStand EinstellForm::Stand() const
{
    DialogStand s;
    s.Zusatz1 = c_.Zusatz1->isChecked();
    s.Zusatz2 = c_.Zusatz2->isChecked();
    s.Zusatz3 = c_.Zusatz3->isChecked();
    s.EndCheck = c_.EndCheck->isChecked();
    s.ExplorerCheck = c_.ExplorerCheck->isChecked();
    s.DefragCheck = c_.DefragCheck->isChecked();
    s.ScanDiskCheck = c_.ScanDiskCheck->isChecked();
    s.Combo1 = c_.Combo1->Text();
    return s;
}

void EinstellForm::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void EinstellForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Open, the dialog ticks twice a second; the name box holds the timer
    // while it has the focus, and it keeps that focus over a hide.
    if (focusWidget() != c_.Text1)
        c_.Timer1->start();
}

void EinstellForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Minimised it is still open. Hidden, no timer runs: the program sleeps.
    if (!isVisible())
        c_.Timer1->stop();
}

void EinstellForm::Tick()
{
    auffrischung_.Tick(Stand());
}

void EinstellForm::Zurueck()
{
    try {
        EinstellungenSpeichern(daten_, desktop_);
    } catch (const PlatformError &fehler) {
        // The old file is still whole (a save replaces it in one step), and
        // the dialog stays open with everything the user changed.
        desktop_.Melden(Meldungen::NichtGespeichert(fehler.code()));
        return;
    }
    leisten_.SetzeBedienbar(true);
    TastenBeschriften(daten_, leisten_);
    hide();
    SchritteAusfuehren({[this] { EinstellungenLaden(daten_, desktop_); }},
                       Melden(desktop_, Meldungen::NichtGelesen));
    SchritteAusfuehren({[this] { LeistenPositionieren(daten_, leisten_, desktop_); }},
                       Melden(desktop_, Meldungen::NichtPositioniert));
}

void EinstellForm::Hinweis()
{
    desktop_.Melden(Meldungen::EintragNurUeberListen());
}
