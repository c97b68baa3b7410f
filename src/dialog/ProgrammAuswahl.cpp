#include "dialog/ProgrammAuswahl.h"

#include "dialog/DialogZustand.h"
#include "dialog/LaufwerkListe.h"
#include "dialog/Steuerelemente.h"
#include "dialog/VerzeichnisListe.h"
#include "platform/messages/PlatformError.h"
#include "settings/EinstellDaten.h"

void ProgrammAuswahl::Geklickt(int n)
{
    if (zustand_.Slot != n)
        return;
    SlotWaehlen(zustand_, daten_, n);

    // Taken now: the list changes below already store a directory for slot n.
    const QString verzeichnis = daten_.ProgrammVerzeichnis[n - 1];
    bool pfadOk = true;
    try {
        c_.Laufwerk->SetzeLaufwerk(verzeichnis.left(1));
    } catch (const PlatformError &) {
        pfadOk = false;
    }
    try {
        c_.Directory->SetzePfad(verzeichnis);
    } catch (const PlatformError &) {
        pfadOk = false;
    }
    // Nothing is reported: a slot whose folder has gone starts over at C:\.
    if (!pfadOk) {
        try {
            c_.Directory->SetzePfad(QStringLiteral("C:\\"));
        } catch (const PlatformError &) {
        }
    }
}
