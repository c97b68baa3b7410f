#include "dialog/EinstellDialog.h"

#include "bar/Leisten.h"
#include "dialog/Auffrischung.h"
#include "dialog/EinstellForm.h"
#include "dialog/Optionen.h"
#include "dialog/PositionsListe.h"
#include "dialog/Steuerelemente.h"
#include "platform/Desktop.h"
#include "platform/PlatformError.h"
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
    // The lists are built later, but on the directory current now.
    try {
        listenPfad_ = desktop_.CurrentDirectory();
    } catch (const PlatformError &) {
    }
    try {
        desktop_.ChangeDirectory(daten_.StartVerzeichnis);
    } catch (const PlatformError &) {
    }
    boxenAn_ = BoxenAn(daten_);
}

void EinstellDialog::SetzePosition(const QString &text)
{
    if (form_) {
        form_->Elemente().Combo1->SetzeText(text);
        return;
    }
    Laden();
    if (text == position_)
        return;
    // The position rule of the list's change; hidden, it places nothing.
    position_ = text;
    if (const std::optional<int> i = PositionsListe::Nummer(text)) {
        position_ = PositionsListe::Eintrag(*i);
        daten_.PositionsIndex = QString::number(*i);
    }
}

EinstellForm &EinstellDialog::Form()
{
    if (!form_) {
        Laden();
        form_ = std::make_unique<EinstellForm>(daten_, desktop_, leisten_, listenPfad_);
        // Its hiding is the return.
        form_->installEventFilter(this);
        form_->Laden(boxenAn_);
        form_->Elemente().Combo1->SetzeTextStill(position_);
        // The captions and boxes as the ticks since the load would have set them.
        form_->Tick();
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
        form.Tick();
}

void EinstellDialog::SlotNeuZeigen(int n)
{
    if (form_)
        form_->SlotNeuZeigen(n);
}

void EinstellDialog::Anstossen()
{
    if (angestossen_ || !geladen_ || (form_ && form_->isVisible()))
        return;
    angestossen_ = true;
    QMetaObject::invokeMethod(this, &EinstellDialog::Auffrischen, Qt::QueuedConnection);
}

void EinstellDialog::Auffrischen()
{
    angestossen_ = false;
    if (!form_)
        VerborgenAuffrischen(daten_, leisten_, Stand());
    else if (!form_->isVisible())
        form_->Tick();
}

DialogStand EinstellDialog::Stand() const
{
    DialogStand s;
    // In the order of the option boxes: Flipper, the three tools, the four ends.
    s.Zusatz1 = boxenAn_[1];
    s.Zusatz2 = boxenAn_[2];
    s.Zusatz3 = boxenAn_[3];
    s.EndCheck = boxenAn_[4];
    s.ExplorerCheck = boxenAn_[5];
    s.DefragCheck = boxenAn_[6];
    s.ScanDiskCheck = boxenAn_[7];
    s.Combo1 = position_;
    return s;
}

bool EinstellDialog::eventFilter(QObject *objekt, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        Anstossen();
    return QObject::eventFilter(objekt, event);
}
