#include "dialog/EinstellDialog.h"

#include "bar/LeisteAuswaehlen.h"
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
    // A bar that appears or goes (shown by the start-up, restored from the
    // task bar, hidden by another program) gets the tick's choice again.
    leisten_.FuerJedeForm(this, [this](HauptForm *form) { form->installEventFilter(this); });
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

void EinstellDialog::Anstossen()
{
    if (angestossen_ || !geladen_ || Offen())
        return;
    angestossen_ = true;
    QMetaObject::invokeMethod(this, [this] {
        angestossen_ = false;
        if (!Offen())
            Tick();
    }, Qt::QueuedConnection);
}

void EinstellDialog::Tick()
{
    // What the bar selection reads, as the tick starts: nothing the tick does
    // before it changes that.
    const DialogStand stand = zustand_.Stand();
    const bool offen = Offen();
    ZustandAuffrischen(zustand_, daten_);
    // While the dialog is open the bars take no clicks, and the dialog stays
    // in front of them.
    leisten_.SetzeBedienbar(!offen);
    if (offen && !form_->isActiveWindow())
        form_->NachVornUnterUns();
    if (form_)
        form_->Zeigen();
    const HauptForm *vorher = leisten_.Benannt(daten_.LeistenNummer);
    LeisteAuswaehlen(daten_, leisten_, stand);
    if (offen) {
        // A bar shown just now stands in front; the open dialog belongs there.
        if (leisten_.Benannt(daten_.LeistenNummer) != vorher)
            form_->NachVornUnterUns();
        form_->Positionieren();
    }
}

bool EinstellDialog::eventFilter(QObject *objekt, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        Anstossen();
    return QObject::eventFilter(objekt, event);
}
