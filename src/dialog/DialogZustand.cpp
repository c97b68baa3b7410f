#include "dialog/DialogZustand.h"

#include "dialog/Optionsboxen.h"
#include "platform/files/Codepage.h"
#include "platform/files/Dateimuster.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"

namespace {

const QString kPositionen[] = {
    QStringLiteral("Topleiste"), QStringLiteral("Oben mitte"), QStringLiteral("Links oben"),
    QStringLiteral("Rechts oben"), QStringLiteral("Links unten"), QStringLiteral("Rechts unten"),
    QStringLiteral("Links unten +"), QStringLiteral("Rechts unten +"), QStringLiteral("Mitte"),
};

// Compared as text, as stored files have always been read: "9" or "12"
// count as above "0", the empty text does not.
bool PositionGibtZusatzFrei(const QString &positionsIndex)
{
    return positionsIndex > QLatin1String("0");
}

}

DialogZustand::DialogZustand()
{
    for (int n = 1; n <= 6; ++n)
        Optionen[n - 1] = QStringLiteral("Programm %1").arg(n);
}

QString DialogZustand::Muster() const
{
    return Dateimaske(Typen[0], Typen[1], Typen[2]);
}

LeistenwahlSicht DialogZustand::SichtFuerLeistenwahl() const
{
    LeistenwahlSicht s;
    for (std::size_t i = 0; i < Boxen.size(); ++i)
        if (bool LeistenwahlSicht::*feld = Optionsboxen()[i].sicht)
            s.*feld = Boxen[i];
    s.Combo1 = Position;
    return s;
}

QString Positionsname(int i)
{
    return kPositionen[i];
}

std::optional<int> Positionsnummer(const QString &text)
{
    if (text.isEmpty())
        return 0;
    for (int i = 0; i <= 8; ++i)
        if (text == kPositionen[i])
            return i;
    return std::nullopt;
}

void ZustandLaden(DialogZustand &z, EinstellDaten &daten)
{
    for (std::size_t i = 0; i < z.Boxen.size(); ++i)
        if (Einstellung::IstAn(daten.*Optionsboxen()[i].flag))
            z.Boxen[i] = true;
}

bool Positionsregel(DialogZustand &z, EinstellDaten &daten)
{
    const std::optional<int> i = Positionsnummer(z.Position);
    if (!i)
        return false;
    z.Position = Positionsname(*i);
    daten.PositionsIndex = QString::number(*i);
    return true;
}

void ZustandAuffrischen(DialogZustand &z, EinstellDaten &daten)
{
    z.ZusatzFrei = PositionGibtZusatzFrei(daten.PositionsIndex);
    daten.ZusatzAktiv = Einstellung::Flag(z.ZusatzFrei);
    for (int n = 1; n <= 6; ++n)
        SlotBeschriften(z, daten, n);
}

void SlotBeschriften(DialogZustand &z, const EinstellDaten &daten, int n)
{
    const QString &name = daten.TastenName[n - 1];
    if (z.Slot == n && (name == Einstellung::Frei || name.isEmpty())) {
        z.Optionen[n - 1] = QStringLiteral("Programm %1").arg(n);
        z.Name = QStringLiteral("Undefiniert");
    } else {
        z.Optionen[n - 1] = name;
    }
}

void SlotWaehlen(DialogZustand &z, const EinstellDaten &daten, int n)
{
    z.Slot = n;
    z.Label = daten.ProgrammDatei[n - 1];
    z.Name = daten.TastenName[n - 1];
}

std::optional<Meldung> NameUebernehmen(DialogZustand &z, EinstellDaten &daten)
{
    const int n = z.Slot;
    if (n == 0)
        return {};
    std::optional<Meldung> meldung;
    // Typing gives no line break, pasting can.
    if (!PasstInEineZeile(z.Name)) {
        z.Name = daten.TastenName[n - 1];
        meldung = Meldungen::TastennameMitZeilenumbruch();
    } else {
        // What the user sees is what the next start shows.
        const QString ersetzt = Codepage::NichtDarstellbar(z.Name);
        if (!ersetzt.isEmpty()) {
            z.Name = Codepage::Dekodieren(Codepage::Kodieren(z.Name));
            meldung = Meldungen::TastennameErsetzt(ersetzt);
        }
        daten.TastenName[n - 1] = z.Name;
    }
    SlotBeschriften(z, daten, n);
    return meldung;
}

void OptionSetzen(DialogZustand &z, EinstellDaten &daten, std::size_t i, bool an)
{
    z.Boxen[i] = an;
    daten.*Optionsboxen()[i].flag = Einstellung::Flag(an);
}
