#include "app/Anwendung.h"

#include "bar/LeistenPositionieren.h"
#include "bar/ProgrammAblage.h"
#include "bar/ProgrammAufrufen.h"
#include "bar/ProgrammHolen.h"
#include "bar/SlotMenue.h"
#include "bar/TastenBeschriften.h"
#include "bar/WerkzeugAufrufen.h"
#include "dialog/DialogZustand.h"
#include "dialog/EinstellForm.h"
#include "platform/desktop/Desktop.h"
#include "platform/messages/PlatformError.h"
#include "platform/messages/Schritte.h"
#include "platform/screen/ErstesBild.h"
#include "platform/screen/Runden.h"
#include "platform/screen/Vorzeigen.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"

#include <QGuiApplication>

namespace {

// The list entry a number from the settings file names: a fraction rounds
// half to even, and a number the list has no entry for (NaN too) is taken as
// the top bar.
int Listennummer(double zahl)
{
    if (!(zahl >= 0 && zahl < 9))
        return 0;
    const int nummer = Runden(zahl, Rundung::HalbZurGeraden);
    return nummer <= 8 ? nummer : 0;
}

}

Anwendung::Anwendung(Desktop &desktop, EinstellDaten &daten)
    : desktop_(desktop)
    , daten_(daten)
    , dialog_(daten, desktop, leisten_)
    , leistenwahl_(daten, leisten_, [this] { return dialog_.SichtFuerLeistenwahl(); })
    , slotTasten_(leisten_, daten, desktop)
{
    leisten_.FuerJedeForm(this, [this](HauptForm *form) {
        connect(form, &HauptForm::EinstellungGeklickt, this, [this] { dialog_.Oeffnen(); });
        connect(form, &HauptForm::BeendenGeklickt, this, [this] { desktop_.EndProgram(); });
        // A minimised dialog leaves the bar waiting for it; a click on the
        // bar brings it back.
        connect(form, &HauptForm::GesperrtGeklickt, this, [this] { dialog_.Hervorholen(); });
        // Closing a bar ends the program as "Beenden" does; while the
        // dialog is open the bars take no input, and this is input too.
        connect(form, &HauptForm::SchliessenVerlangt, this, [this] {
            if (!dialog_.Offen())
                desktop_.EndProgram();
        });
        connect(form, &HauptForm::ProgrammGeklickt, this,
                [this, form](int slot) {
                    ProgrammAufrufen(daten_, desktop_, slot, *form);
                    leistenwahl_.Nachziehen();
                });
        connect(form, &HauptForm::WerkzeugGeklickt, this, [this, form](QPushButton *taste) {
            WerkzeugAufrufen(daten_, desktop_, *taste, *form);
            leistenwahl_.Nachziehen();
        });
        connect(form, &HauptForm::ProgrammGetastet, this, [this, form](int slot) {
            ProgrammHolen(daten_, desktop_, slot, *form);
            leistenwahl_.Nachziehen();
        });
        form->SetzeHinweisgeber([this](int slot) { return SlotHinweis(daten_, desktop_, slot, slotTasten_.Hinweis(slot)); });
        form->SetzeAblageregel([this](const QMimeData &mime) { return AblageAus(mime, desktop_.Drives()); });
        connect(form, &HauptForm::ProgrammAbgelegt, this, [this](int slot, const Ablage &ablage) {
            ProgrammAblegen(daten_, desktop_, leisten_, slot, ablage);
            // A dialog that shows this slot shows what it holds now, so
            // that its name box cannot write the old name back.
            dialog_.SlotNeuZeigen(slot);
            leistenwahl_.Nachziehen();
        });
        connect(form, &HauptForm::AblageAbgelehnt, this, [this](const Meldung &meldung) { desktop_.Melden(meldung); });
        connect(form, &HauptForm::MenueVerlangt, this, [this, form](int slot, const QPoint &wo) {
            SlotMenueZeigen(daten_, desktop_, slot, *form, wo);
            leistenwahl_.Nachziehen();
        });
    });
    desktop_.BeiSchirmwechsel([this] { SchirmGewechselt(); });
}

Anwendung::~Anwendung()
{
    desktop_.BeiSchirmwechsel({});
}

void Anwendung::SchirmGewechselt()
{
    // The bars by their position rule on the new primary screen, and the
    // dialog where it opens. A task bar gap that is no number leaves the
    // bars where they are, as on each tick of the open dialog; the start-up
    // and the return say so.
    leisten_.SchirmGewechselt();
    SchritteAusfuehren({[this] { LeistenPositionieren(daten_, leisten_, desktop_); }}, [](const PlatformError &) {});
    dialog_.SchirmGewechselt();
}

void Anwendung::StartAblauf()
{
    // Watched from here on: a message box of the start-up may be the first
    // window drawn, and the keys must not wait for the bar's next drawing.
    NachDemErstenBild(this, [this] { slotTasten_.Einrichten(); });
    StartVerzeichnisMerken(daten_, desktop_.CurrentDirectory(), desktop_.CurrentNativeDirectory());
    const auto fehlerPfad = [this](const PlatformError &f) { FehlerBeimStart(f); };
    SchritteAusfuehren({
        [this] { EinstellungenLaden(daten_, desktop_); },
        [this] { Positionsschritt(); },
        [this] { LeistenPositionieren(daten_, leisten_, desktop_); },
        [this] {
            if (HauptForm *form = leisten_.HolenOderBauen(daten_.LeistenNummer))
                form->Zeigen();
        },
        [this] { TastenBeschriften(daten_, leisten_); },
    }, fehlerPfad);
    // The bar form the dialog chooses replaces the stored one once the
    // event loop runs; with the dialog not loaded (the position step
    // failed) the stored one stays.
    leistenwahl_.Nachziehen();
}

void Anwendung::Vorholen()
{
    // Raised, not activated: the keys the user types go where they went.
    QList<QWidget *> fenster;
    if (HauptForm *form = leisten_.HolenOderBauen(daten_.LeistenNummer))
        fenster << form;
    if (dialog_.Offen())
        fenster << &dialog_.Form();
    for (QWidget *f : fenster) {
        if (f->windowState() & Qt::WindowMinimized) {
            // A window manager gives the focus to a minimised window that is
            // mapped again (openbox does); withdrawn first, it comes back as
            // a new window, which asks for no focus.
            f->hide();
            f->setWindowState(f->windowState() & ~Qt::WindowMinimized);
        }
        OhneFokusraubZeigen(*f);
    }
    nachVorn_.Holen(fenster);
    // The call comes through a socket, not from the window system, and
    // nothing from there may follow for a long time: without this the
    // requests would wait in the connection's buffer until it does.
    QGuiApplication::sync();
}

void Anwendung::Positionsschritt()
{
    // Touching the list loads the dialog; its change runs the position rule.
    dialog_.SetzePosition(Positionsname(Listennummer(AlsZahl(daten_.PositionsIndex))));
}

void Anwendung::FehlerBeimStart(const PlatformError &)
{
    try {
        EinstellungenNeuAnlegen(daten_, desktop_);
    } catch (const SpeicherFehler &fehler) {
        // Written, as the record holds them, but not yet safe on the disk.
        desktop_.Melden(Meldungen::NeuAngelegtNichtSicher(fehler.code()));
        return;
    } catch (const PlatformError &fehler) {
        // The defaults could not be written: saying they were would be false.
        // The run goes on with the defaults in the record; the old file is
        // back in its place (a failed write puts it back from the backup).
        desktop_.Melden(Meldungen::NichtNeuAngelegt(fehler.code()));
        return;
    }
    desktop_.Melden(Meldungen::NeuAngelegt());
}
