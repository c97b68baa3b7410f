#include "settings/Tastendatei.h"

#include "platform/files/Textdatei.h"
#include "platform/screen/Tastentext.h"
#include "settings/Einstellungsdatei.h"

#include <QList>
#include <algorithm>
#include <cerrno>

namespace {

// Six lines of a few words each; what is larger is no key file.
constexpr qsizetype kGrenze = 4096;

// What a line shows in its message: as written, but no endless line.
QString Zeigbar(const QString &zeile)
{
    constexpr qsizetype kZeichen = 60;
    return zeile.size() <= kZeichen ? zeile : zeile.left(kZeichen) + QStringLiteral("…");
}

struct Zeile {
    int nummer;
    QString text;
    int slot;
    std::optional<QKeyCombination> taste;
};

}

QKeyCombination StandardTaste(int n)
{
    return QKeyCombination(Qt::MetaModifier, Qt::Key(Qt::Key_0 + n));
}

Tastenwahl TastenAusText(const QByteArray &text)
{
    Tastenwahl wahl;
    // The slots' lines that were understood, the last one of each slot.
    std::array<std::optional<Zeile>, 6> gewaehlt;
    QList<Zeile> falsch;
    const QList<QByteArray> zeilen = text.split('\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QByteArray roh = zeilen[i];
        if (roh.endsWith('\r'))
            roh.chop(1);
        const QString zeile = QString::fromUtf8(roh).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u';') || zeile.startsWith(u'#'))
            continue;
        const int nummer = int(i + 1);
        const qsizetype gleich = zeile.indexOf(u'=');
        const QString name = zeile.left(gleich).trimmed();
        int slot = 0;
        if (gleich > 0 && name.size() == 6 && name.startsWith(QLatin1String("Taste"), Qt::CaseInsensitive)
            && name[5] >= u'1' && name[5] <= u'6')
            slot = name[5].digitValue();
        const QString wert = zeile.mid(gleich + 1).trimmed();
        std::optional<QKeyCombination> taste;
        if (slot && !wert.isEmpty())
            taste = Tastentext::Lesen(wert);
        if (!slot || (!wert.isEmpty() && !taste)) {
            falsch << Zeile{nummer, zeile, slot, std::nullopt};
            continue;
        }
        gewaehlt[slot - 1] = Zeile{nummer, zeile, slot, taste};
    }

    // The keys written in the file first, in the order of their lines, then
    // each remaining slot's own key where it is still free.
    QList<QKeyCombination> vergeben{StandardTaste(0)};
    std::array<const Zeile *, 6> nachZeile{};
    for (const auto &z : gewaehlt)
        if (z)
            nachZeile[z->slot - 1] = &*z;
    std::array<const Zeile *, 6> reihe = nachZeile;
    std::sort(reihe.begin(), reihe.end(), [](const Zeile *a, const Zeile *b) {
        return a && (!b || a->nummer < b->nummer);
    });
    std::array<bool, 6> festgelegt{};
    QList<const Zeile *> doppelt;
    for (const Zeile *z : reihe) {
        if (!z)
            continue;
        if (z->taste && vergeben.contains(*z->taste)) {
            doppelt << z;
            continue;
        }
        festgelegt[z->slot - 1] = true;
        wahl.tasten[z->slot - 1] = z->taste;
        if (z->taste)
            vergeben << *z->taste;
    }
    for (int slot = 1; slot <= 6; ++slot) {
        if (festgelegt[slot - 1] || vergeben.contains(StandardTaste(slot)))
            continue;
        wahl.tasten[slot - 1] = StandardTaste(slot);
        vergeben << StandardTaste(slot);
    }

    // The messages in the order of their lines, each with the key its slot
    // ends up with.
    QList<std::pair<int, Meldung>> meldungen;
    const auto bleibt = [&wahl](const Zeile &z) {
        const auto &taste = z.slot ? wahl.tasten[z.slot - 1] : std::nullopt;
        return taste ? Tastentext::Schreiben(*taste) : QString();
    };
    for (const Zeile &z : falsch)
        meldungen.append({z.nummer, Meldungen::TastenzeileFalsch(z.nummer, Zeigbar(z.text), z.slot, bleibt(z))});
    for (const Zeile *z : doppelt)
        meldungen.append({z->nummer, Meldungen::TasteDoppelt(z->nummer, Zeigbar(z->text), z->slot, bleibt(*z))});
    std::sort(meldungen.begin(), meldungen.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[nummer, meldung] : meldungen)
        wahl.meldungen << meldung;
    return wahl;
}

Tastenwahl TastenLesen(const EinstellDaten &daten)
{
    try {
        const QByteArray pfad = ImStartordner(daten, Tastendatei);
        if (Textdatei::WasAmPfadSteht(pfad) == Textdatei::AmPfad::Fehlt)
            return TastenAusText({});
        const Textdatei::Lesung lesung = Textdatei::Lies(pfad, kGrenze);
        if (lesung.abgeschnitten)
            throw PlatformError(Fehlercode::DateiZuGross, Tastendatei);
        return TastenAusText(lesung.inhalt);
    } catch (const PlatformError &fehler) {
        Tastenwahl wahl = TastenAusText({});
        // A file that went between the look and the read was never there;
        // nor is one in a start folder that has gone from its place since
        // the start (the settings file's save says so when it comes).
        const int code = fehler.code();
        if (code != ENOENT && code != ENOTDIR && code != Fehlercode::StartordnerErsetzt)
            wahl.meldungen << Meldungen::TastendateiNichtLesbar(code);
        return wahl;
    }
}
