#include "dialog/DateiAuswahl.h"

#include "dialog/DateiListe.h"
#include "dialog/DialogZustand.h"
#include "dialog/LaufwerkListe.h"
#include "dialog/Steuerelemente.h"
#include "dialog/VerzeichnisListe.h"
#include "platform/Desktop.h"
#include "platform/Grossschrift.h"
#include "platform/PlatformError.h"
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
    // A folder on a path that cannot be stored is browsed all the same; the
    // slot keeps the folder of its program, and a file chosen there is
    // refused with a message.
    if (!PasstInEineZeile(c_.Directory->Pfad()))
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
    QString pfad = c_.Directory->Pfad();
    // A root such as "C:\" ends in a backslash already.
    if (pfad.size() > 3)
        pfad += u'\\';
    zustand_.Label = Grossbuchstaben(pfad + c_.Dateien->Dateiname());
    if (const int n = zustand_.Slot)
        daten_.ProgrammDatei[n - 1] = zustand_.Label;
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
