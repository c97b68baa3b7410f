#include "dialog/EinstellDialog.h"

#include "bar/Leistenwahl.h"
#include "bar/Leisten.h"
#include "dialog/EinstellForm.h"
#include "platform/desktop/Desktop.h"
#include "platform/messages/PlatformError.h"
#include "settings/EinstellDaten.h"

#include <QEvent>
#include <QTimer>

EinstellDialog::EinstellDialog(EinstellDaten &daten, Desktop &desktop, Leisten &leisten)
    : daten_(daten)
    , desktop_(desktop)
    , leisten_(leisten)
{
}

EinstellDialog::~EinstellDialog() = default;

void EinstellDialog::Laden()
{
    if (geladen_)
        return;
    geladen_ = true;
    try {
        zustand_.Verzeichnis = desktop_.CurrentDirectory();
    } catch (const PlatformError &) {
    }
    // Nothing is reported: the lists already stand where they stand.
    try {
        desktop_.ChangeDirectory(daten_.StartVerzeichnis);
    } catch (const PlatformError &) {
    }
    ZustandLaden(zustand_, daten_);
}

void EinstellDialog::SetzePosition(const QString &text)
{
    Laden();
    if (form_) {
        // As if typed: the list's change runs the rule, and moves the bars
        // while the dialog is open.
        zustand_.Position = text;
        form_->Zeigen();
        return;
    }
    if (text == zustand_.Position)
        return;
    zustand_.Position = text;
    Positionsregel(zustand_, daten_);
    // No tick runs before the dialog first opens: what the tick derives from
    // the position (ZusatzAktiv, which the next save writes) is derived now.
    ZustandAuffrischen(zustand_, daten_);
}

EinstellForm &EinstellDialog::Form()
{
    if (!form_) {
        Laden();
        form_ = std::make_unique<EinstellForm>(zustand_, daten_, desktop_, leisten_);
        // Its hiding is the return.
        form_->installEventFilter(this);
        connect(form_->Elemente().Timer1, &QTimer::timeout, this, &EinstellDialog::Tick);
        // The window shows what the ticks since the load have made of the state.
        Tick();
    }
    return *form_;
}

bool EinstellDialog::Offen() const
{
    return form_ && form_->isVisible();
}

void EinstellDialog::Oeffnen()
{
    EinstellForm &form = Form();
    form.Oeffnen();
    // The bars take no clicks from the moment the dialog is open, not only
    // from its timer's first tick half a second later. A timer that the name
    // box holds off holds this tick off too.
    if (form.Elemente().Timer1->isActive())
        Tick();
}

void EinstellDialog::Hervorholen()
{
    if (Offen())
        form_->Hervorholen();
}

void EinstellDialog::SchirmGewechselt()
{
    if (form_)
        form_->SchirmGewechselt();
}

void EinstellDialog::SlotNeuZeigen(int n)
{
    if (form_)
        form_->SlotNeuZeigen(n);
}

std::optional<LeistenwahlSicht> EinstellDialog::SichtFuerLeistenwahl() const
{
    if (!geladen_ || Offen())
        return std::nullopt;
    return zustand_.SichtFuerLeistenwahl();
}

void EinstellDialog::Tick()
{
    // What the bar selection reads, as the tick starts: nothing the tick does
    // before it changes that.
    const LeistenwahlSicht sicht = zustand_.SichtFuerLeistenwahl();
    const bool offen = Offen();
    ZustandAuffrischen(zustand_, daten_);
    // While the dialog is open the bars take no clicks, and the dialog stays
    // in front of them.
    leisten_.SetzeBedienbar(!offen);
    if (offen && !form_->isActiveWindow())
        form_->NachVornUnterUns();
    if (form_)
        form_->Zeigen();
    const QString vorher = daten_.LeistenNummer;
    LeisteAuswaehlen(daten_, leisten_, sicht);
    if (offen) {
        // A bar shown just now stands in front; the open dialog belongs there.
        if (daten_.LeistenNummer != vorher)
            form_->NachVornUnterUns();
        form_->Positionieren();
    }
}

bool EinstellDialog::eventFilter(QObject *objekt, QEvent *event)
{
    // A window minimised is still open and ticks on its own.
    if (event->type() == QEvent::Hide)
        tickNachRueckkehr_.Anfragen();
    return QObject::eventFilter(objekt, event);
}
