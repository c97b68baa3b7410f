#include "dialog/DateiAuswahl.h"

#include "bar/SlotProgramm.h"
#include "dialog/DateiListe.h"
#include "dialog/DialogZustand.h"
#include "dialog/LaufwerkListe.h"
#include "dialog/Steuerelemente.h"
#include "dialog/VerzeichnisListe.h"
#include "platform/desktop/Desktop.h"
#include "platform/launch/Desktopeintrag.h"
#include "platform/messages/PlatformError.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"


void DateiAuswahl::LaufwerkGeaendert(std::optional<PlatformError> &fehler)
{
    try {
        c_.Directory->SetzePfad(c_.Laufwerk->Laufwerk());
    } catch (const PlatformError &f) {
        fehler = f;
    }
}

void DateiAuswahl::VerzeichnisGeaendert()
{
    zustand_.Verzeichnis = c_.Directory->Pfad();
    c_.Dateien->SetzePfad(c_.Directory->Pfad(), c_.Directory->Lesung());
    // A folder on a path that the settings file cannot give back (a line
    // break, a character its code page has not) is browsed all the same; the
    // slot keeps the folder of its program, and a file chosen there is
    // refused with a message.
    if (!KommtUnveraendertZurueck(c_.Directory->Pfad()))
        return;
    if (const int n = zustand_.Slot)
        daten_.ProgrammVerzeichnis[n - 1] = c_.Directory->Pfad();
}

bool DateiAuswahl::DateiGeklickt()
{
    // Such a name would split its line of the settings file and shift every
    // later setting by one: it cannot be chosen, and the slot keeps its
    // program.
    if (!PasstInEineZeile(c_.Dateien->Dateiname())) {
        desktop_.Melden(Meldungen::DateinameMitZeilenumbruch());
        return false;
    }
    if (!PasstInEineZeile(c_.Directory->Pfad())) {
        desktop_.Melden(Meldungen::PfadMitZeilenumbruch());
        return false;
    }
    // What a drop refuses, the click refuses: a path that would read back
    // as another file, or as none.
    const std::optional<Ablage> wahl = SlotProgramm(c_.Dateien->NativerPfad(), desktop_.Drives(),
                                                    Dateimuster(c_.Dateien->Muster()), c_.Directory->Pfad());
    if (!wahl) {
        desktop_.Melden(Meldungen::DateiNichtGenau(c_.Dateien->Dateiname()));
        return false;
    }
    zustand_.Label = wahl->datei;
    const int n = zustand_.Slot;
    if (n == 0)
        return true;
    daten_.ProgrammDatei[n - 1] = zustand_.Label;
    // An application entry brings its name, as a drop does, but only to a
    // slot that has none: a name the user gave stays.
    QString &name = daten_.TastenName[n - 1];
    if (Desktopeintrag::IstEintrag(wahl->datei) && (name.isEmpty() || name == Einstellung::Frei)) {
        name = wahl->name;
        zustand_.Name = name;
        SlotBeschriften(zustand_, daten_, n);
    }
    return true;
}

void DateiAuswahl::LaufwerkGewaehlt(const QString &laufwerk)
{
    try {
        c_.Laufwerk->SetzeLaufwerk(laufwerk);
    } catch (const PlatformError &fehler) {
        desktop_.Melden(Meldungen::LaufwerkNichtBereit(laufwerk.left(1), fehler.code()));
    }
}

void DateiAuswahl::VerzeichnisGeoeffnet(const QString &pfad)
{
    try {
        c_.Directory->SetzePfad(pfad);
    } catch (const PlatformError &fehler) {
        desktop_.Melden(Meldungen::VerzeichnisNichtOffen(pfad, fehler.code()));
    }
}
