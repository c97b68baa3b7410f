#include "dialog/Programmwahl.h"

#include "bar/SlotProgramm.h"
#include "dialog/DateiListe.h"
#include "dialog/DialogZustand.h"
#include "dialog/LaufwerkListe.h"
#include "dialog/Ordnerlesung.h"
#include "dialog/Steuerelemente.h"
#include "dialog/VerzeichnisListe.h"
#include "platform/desktop/Desktop.h"
#include "platform/files/Dateimuster.h"
#include "platform/launch/Desktopeintrag.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"

#include <cerrno>
#include <memory>

namespace {

bool IstLaufwerkstext(const QString &text)
{
    return text.size() >= 2 && text.at(1) == u':' && (text.size() == 2 || text.at(2) == u' ');
}

bool IstVollerPfad(const QString &text)
{
    return text.size() >= 3 && text.at(1) == u':' && (text.at(2) == u'\\' || text.at(2) == u'/');
}

// The folder a text names, as the directory list shows it: names as on disk,
// "C:\" at a root.
QString Ziel(const Laufwerksmodell &laufwerke, const QString &text)
{
    if (IstLaufwerkstext(text))
        return laufwerke.Verzeichnis(laufwerke.AktuellesVerzeichnis(text.at(0)));
    if (!IstVollerPfad(text))
        throw PlatformError(ENOENT, text);
    return laufwerke.Verzeichnis(text);
}

}

void Programmwahl::ListenAufstellen()
{
    // The drive list starts on the current drive, which need not be the
    // folder's: the load left the start directory current.
    zustand_.Laufwerk = c_.Laufwerk->Laufwerk();
    const QString verzeichnis = zustand_.Verzeichnis;
    zustand_.Verzeichnis.clear();
    try {
        VerzeichnisSetzen(verzeichnis.isEmpty() ? desktop_.CurrentDirectory() : verzeichnis);
    } catch (const PlatformError &) {
    }
}

std::optional<PlatformError> Programmwahl::LaufwerkSetzen(const QString &text)
{
    const std::optional<QString> neu = c_.Laufwerk->Eintrag(text);
    if (!neu)
        return PlatformError(Fehlercode::KeinLaufwerk, text);
    if (zustand_.Laufwerk.startsWith(neu->at(0)))
        return std::nullopt;
    // A drive whose directory cannot be shown is not taken.
    if (std::optional<PlatformError> fehler = VerzeichnisSetzen(*neu))
        return fehler;
    zustand_.Laufwerk = *neu;
    c_.Laufwerk->Zeigen(*neu);
    return std::nullopt;
}

std::optional<PlatformError> Programmwahl::VerzeichnisSetzen(const QString &text)
{
    QString ziel;
    try {
        const Laufwerksmodell &laufwerke = desktop_.Drives();
        ziel = Ziel(laufwerke, text);
        const QString nativ = laufwerke.LesbaresVerzeichnis(ziel);
        if (ziel == zustand_.Verzeichnis)
            return std::nullopt;
        zustand_.Verzeichnis = ziel;
        // One read of the folder for both lists.
        const auto lesung = std::make_shared<Ordnerlesung>(nativ);
        c_.Directory->Zeigen(ziel, lesung);
        c_.Dateien->Zeigen(ziel, lesung);
    } catch (const PlatformError &fehler) {
        return fehler;
    }
    // A folder on a path that the settings file cannot give back (a line
    // break, a character its code page has not) is browsed all the same; the
    // slot keeps the folder of its program, and a file chosen there is
    // refused with a message.
    if (const int n = zustand_.Slot; n != 0 && KommtUnveraendertZurueck(ziel))
        daten_.ProgrammVerzeichnis[n - 1] = ziel;
    return std::nullopt;
}

void Programmwahl::SlotZeigen(int n)
{
    if (zustand_.Slot != n)
        return;
    SlotWaehlen(zustand_, daten_, n);

    // Taken now: the list changes below already store a directory for slot n.
    const QString verzeichnis = daten_.ProgrammVerzeichnis[n - 1];
    bool pfadOk = !LaufwerkSetzen(verzeichnis.left(1)).has_value();
    if (VerzeichnisSetzen(verzeichnis).has_value())
        pfadOk = false;
    // Nothing is reported: a slot whose folder has gone starts over at C:\.
    if (!pfadOk)
        VerzeichnisSetzen(QStringLiteral("C:\\"));
}

void Programmwahl::LaufwerkGewaehlt(const QString &laufwerk)
{
    if (const std::optional<PlatformError> fehler = LaufwerkSetzen(laufwerk))
        desktop_.Melden(Meldungen::LaufwerkNichtBereit(laufwerk.left(1), fehler->code()));
}

void Programmwahl::VerzeichnisGeoeffnet(const QString &pfad)
{
    if (const std::optional<PlatformError> fehler = VerzeichnisSetzen(pfad))
        desktop_.Melden(Meldungen::VerzeichnisNichtOffen(pfad, fehler->code()));
}

bool Programmwahl::DateiUebernehmen()
{
    // What a drop refuses, the click refuses, with the same words; the slot
    // keeps its program.
    const std::optional<Ablage> wahl = SlotProgramm(c_.Dateien->NativerPfad(), desktop_.Drives(),
                                                    Dateimuster(zustand_.Muster()), zustand_.Verzeichnis);
    if (!wahl) {
        desktop_.Melden(SlotAbgelehnt(c_.Dateien->Dateiname(), zustand_.Verzeichnis));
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
