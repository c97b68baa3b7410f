#include "dialog/EinstellForm.h"

#include "bar/Leisten.h"
#include "bar/LeistenPositionieren.h"
#include "bar/TastenBeschriften.h"
#include "dialog/DateiListe.h"
#include "dialog/DialogZustand.h"
#include "dialog/InfoBox.h"
#include "dialog/KlickLabel.h"
#include "dialog/LaufwerkListe.h"
#include "dialog/NamensFeld.h"
#include "dialog/Optionsboxen.h"
#include "dialog/PositionsListe.h"
#include "dialog/SteuerelementeAnlegen.h"
#include "dialog/VerzeichnisListe.h"
#include "platform/desktop/Desktop.h"
#include "platform/messages/PlatformError.h"
#include "platform/messages/Schritte.h"
#include "platform/screen/Aussehen.h"
#include "platform/screen/Fensterrahmen.h"
#include "platform/screen/Twips.h"
#include "settings/Einstellungsdatei.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QTimer>

namespace {

// A fixed dialog frame with a title and nothing else: no system menu, no
// close, minimise or maximise button. On X11 Qt turns these flags into a
// hint that still allows resizing and says nothing of the window menu, and
// the frame hint is written anew once the window exists.
constexpr Qt::WindowFlags kRahmen = Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

FehlerPfad Melden(Desktop &desktop, Meldung (*meldung)(int code))
{
    return [&desktop, meldung](const PlatformError &fehler) { desktop.Melden(meldung(fehler.code())); };
}

}

EinstellForm::EinstellForm(DialogZustand &zustand, EinstellDaten &daten, Desktop &desktop, Leisten &leisten)
    : QWidget(nullptr, kRahmen)
    , zustand_(zustand)
    , daten_(daten)
    , desktop_(desktop)
    , leisten_(leisten)
    , c_(SteuerelementeAnlegen(this, desktop.Drives()))
    , programmwahl_(c_, zustand, daten, desktop)
    , namensEingabe_(c_, zustand, daten, desktop)
    , positionsWahl_(*this, c_, zustand, daten, desktop, leisten)
{
    setObjectName(QStringLiteral("EinstellForm"));
    setWindowTitle(QStringLiteral("Einstellungen von KT-Flinko V1.0"));
    setWindowIcon(Aussehen::ProgrammSymbol());
    setFont(Aussehen::Schrift());
    // The controls are laid out in twips from the top left of the form, and
    // the design's margins (90 twips left and right) fill the full width.
    setFixedSize(Twips::ZuPixel(Breite), Twips::ZuPixel(Hoehe));
    Platzieren();

    // The position's rule ran on the state already.
    c_.Combo1->SetzeTextStill(zustand_.Position);
    Zeigen();
    Verbinden();

    programmwahl_.ListenAufstellen();
}

EinstellForm::~EinstellForm()
{
    // Qt would delete the controls only after the handlers they call are
    // gone; a focus change or a signal on the way out must find them alive.
    const QObjectList kinder = children();
    qDeleteAll(kinder);
}

namespace {

// Each of these sets only what differs: a setter given what a control holds
// may still repaint it or move its cursor.
void SetzeText(QAbstractButton *knopf, const QString &text)
{
    if (knopf->text() != text)
        knopf->setText(text);
}

void SetzeAn(QAbstractButton *knopf, bool an)
{
    if (knopf->isChecked() != an)
        knopf->setChecked(an);
}

void SetzeFrei(QWidget *w, bool frei)
{
    if (w->isEnabled() != frei)
        w->setEnabled(frei);
}

}

void EinstellForm::Zeigen()
{
    for (int n = 1; n <= 6; ++n) {
        QRadioButton *option = c_.EProgramm[n - 1];
        // Options cannot all be switched off again: a slot once chosen stays.
        if (zustand_.Slot == n)
            SetzeAn(option, true);
        SetzeText(option, zustand_.Optionen[n - 1]);
    }
    for (std::size_t i = 0; i < zustand_.Boxen.size(); ++i) {
        const Optionsbox &b = Optionsboxen()[i];
        SetzeAn(c_.*b.box, zustand_.Boxen[i]);
        // The tools and their ends only away from the top bar.
        if (!b.immerFrei)
            SetzeFrei(c_.*b.box, zustand_.ZusatzFrei);
    }
    SetzeAn(c_.EEXE, zustand_.Typen[0]);
    SetzeAn(c_.ECOM, zustand_.Typen[1]);
    SetzeAn(c_.EBAT, zustand_.Typen[2]);
    c_.Dateien->SetzeMuster(zustand_.Muster());
    c_.Combo1->SetzeText(zustand_.Position);
    if (c_.Text1->text() != zustand_.Name)
        c_.Text1->setText(zustand_.Name);
    if (c_.Label1->text() != zustand_.Label)
        c_.Label1->setText(zustand_.Label);
}

void EinstellForm::Verbinden()
{
    // The user's input goes into the state first; the handlers work on it.
    for (int n = 1; n <= 6; ++n) {
        connect(c_.EProgramm[n - 1], &QRadioButton::toggled, this, [this, n](bool an) {
            if (an)
                zustand_.Slot = n;
        });
        connect(c_.EProgramm[n - 1], &QRadioButton::clicked, this, [this, n] { SlotNeuZeigen(n); });
    }

    // The lists tell what the user picks; Programmwahl moves them.
    connect(c_.Laufwerk, &LaufwerkListe::Gewaehlt, this, [this](const QString &d) { programmwahl_.LaufwerkGewaehlt(d); });
    connect(c_.Directory, &VerzeichnisListe::Geoeffnet, this, [this](const QString &p) { programmwahl_.VerzeichnisGeoeffnet(p); });
    connect(c_.Dateien, &DateiListe::Gewaehlt, this, [this] {
        if (!programmwahl_.DateiUebernehmen())
            return;
        Zeigen();
        // As if the user tabbed there: the name stands selected, and typing
        // replaces it.
        c_.Text1->setFocus(Qt::TabFocusReason);
    });
    const std::array<QCheckBox *, 3> typen = {c_.EEXE, c_.ECOM, c_.EBAT};
    for (std::size_t i = 0; i < typen.size(); ++i)
        connect(typen[i], &QCheckBox::toggled, this, [this, i](bool an) {
            zustand_.Typen[i] = an;
            c_.Dateien->SetzeMuster(zustand_.Muster());
        });

    connect(c_.Text1, &QLineEdit::textChanged, this, [this](const QString &text) { zustand_.Name = text; });
    connect(c_.Text1, &NamensFeld::FokusErhalten, this, [this] { namensEingabe_.Angekommen(); });
    connect(c_.Text1, &NamensFeld::Geklickt, this, [this] { namensEingabe_.WarnenOhneSlot(); });
    connect(c_.Text1, &NamensFeld::FokusVerloren, this, [this] {
        namensEingabe_.Verlassen();
        Zeigen();
    });

    for (std::size_t i = 0; i < zustand_.Boxen.size(); ++i) {
        QCheckBox *box = c_.*Optionsboxen()[i].box;
        // A box follows the state whoever switches it; its flag follows
        // only the user's click.
        connect(box, &QCheckBox::toggled, this, [this, i](bool an) { zustand_.Boxen[i] = an; });
        connect(box, &QCheckBox::clicked, this, [this, i](bool an) { OptionSetzen(zustand_, daten_, i, an); });
    }
    connect(c_.Combo1, &PositionsListe::Geaendert, this, [this](const QString &text) { positionsWahl_.PositionGeaendert(text); });

    connect(c_.Label1, &KlickLabel::Geklickt, this, &EinstellForm::Hinweis);
    connect(c_.TasteInfo, &QPushButton::clicked, this, [this] { InfoZeigen(c_, desktop_); });
    connect(c_.TasteUebernahme, &QPushButton::clicked, this, &EinstellForm::Zurueck);
}

void EinstellForm::SlotNeuZeigen(int n)
{
    programmwahl_.SlotZeigen(n);
    Zeigen();
}

void EinstellForm::Positionieren()
{
    positionsWahl_.PositionGeaendert(zustand_.Position);
}

void EinstellForm::Platzieren()
{
    // On the primary screen, wherever it stands on the desktop.
    top_ = desktop_.ScreenTop() + 300;
    left_ = desktop_.ScreenLeft() + (desktop_.ScreenWidth() - Breite) / 2;
    move(Twips::ZuPixel(left_), Twips::ZuPixel(top_));
}

void EinstellForm::SchirmGewechselt()
{
    Platzieren();
    positionsWahl_.NeuPlatzieren();
}

void EinstellForm::Oeffnen()
{
    show();
    raise();
    activateWindow();
}

void EinstellForm::Hervorholen()
{
    // Minimised by the window manager or from a task bar, it is still open.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    Oeffnen();
}

void EinstellForm::NachVornUnterUns()
{
    // Only while one of our own windows has the focus (a click on a bar,
    // say): a window of another program is never covered, and the keys typed
    // into it never land in the dialog. A message box of the dialog's own
    // stays in front until it is closed.
    if (QApplication::activeWindow() && !QApplication::activeModalWidget())
        Oeffnen();
}

bool EinstellForm::event(QEvent *event)
{
    const bool ergebnis = QWidget::event(event);
    // Sent once Qt has made the native window and written its own hints:
    // at the first opening, and again for a window that another program
    // destroyed and that comes back.
    if (event->type() == QEvent::WinIdChange)
        FesterDialograhmen(windowHandle());
    return ergebnis;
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
    if (!isVisible()) {
        c_.Timer1->stop();
        positionsWahl_.NeuPlatzieren();
    }
}

void EinstellForm::Zurueck()
{
    try {
        EinstellungenSpeichern(daten_, desktop_);
    } catch (const SpeicherFehler &fehler) {
        // Written but not yet safe: the file and the record hold the new
        // settings, and there is nothing left to keep editing for.
        if (fehler.verbleib() == Dateiverbleib::NichtSicher) {
            desktop_.Melden(Meldungen::NichtGespeichert(fehler.code(), fehler.verbleib()));
            ZurLeiste(true);
            return;
        }
        // Otherwise the file holds no part of the changes. The user may stay
        // with every change and try again once the folder is back, or go
        // back to the bar without saving: a dialog that cannot be left would
        // hold the bars, "Beenden" with them, disabled for good.
        if (desktop_.Fragen(Meldungen::NichtGespeichertWeiter(fehler.code(), fehler.verbleib())))
            return;
        ZurLeiste(false);
        return;
    } catch (const PlatformError &fehler) {
        // Written, but the file no longer reads back: someone changed it
        // since. The record keeps what the user chose.
        desktop_.Melden(Meldungen::NichtGelesen(fehler.code()));
        ZurLeiste(false);
        return;
    }
    ZurLeiste(true);
}

void EinstellForm::ZurLeiste(bool gespeichert)
{
    leisten_.SetzeBedienbar(true);
    TastenBeschriften(daten_, leisten_);
    hide();
    // Unsaved, the file still holds the old settings: reading it would take
    // back what the running bar keeps until it ends.
    if (gespeichert)
        SchritteAusfuehren({[this] { EinstellungenLaden(daten_, desktop_); }},
                           Melden(desktop_, Meldungen::NichtGelesen));
    SchritteAusfuehren({[this] { LeistenPositionieren(daten_, leisten_, desktop_); }},
                       Melden(desktop_, Meldungen::NichtPositioniert));
}

void EinstellForm::Hinweis()
{
    desktop_.Melden(Meldungen::EintragNurUeberListen());
}
