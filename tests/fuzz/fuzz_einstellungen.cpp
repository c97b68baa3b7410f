// The settings file, whatever bytes it holds: the load fills the record or
// fails as a damaged file does; a failed load is followed by the defaults,
// as at start-up; a loaded record saves as exactly 30 lines that load back
// to the same record, and a second save writes the same bytes again. The
// same bytes also fill the record as the dialog could (any text in any
// field): a save then writes 30 lines or refuses, and never leaves a broken
// file behind. Read as the key file beside it, the bytes give each slot at
// most one key, no key twice and never the bar's own Super+0, and a message
// for no more lines than there are.
#include "Einstellungstext.h"
#include "FakeDesktop.h"
#include "FuzzUmgebung.h"

#include "platform/files/Codepage.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"
#include "settings/Tastendatei.h"

#include <cstdint>

namespace {

const QByteArray kStandard = Einstellungstext::standard();

struct Umgebung {
    QByteArray ordner = fuzzOrdner();
    QByteArray datei = ordner + "/KtFlinko.ini";
    QByteArray sicherung = ordner + "/KtFlinko.ini.bak";
    FakeDesktop desktop{{{QChar(u'C'), QFile::decodeName(ordner), {}}}, QFile::decodeName(ordner)};

    EinstellDaten neuerRecord()
    {
        // One desktop for the whole run: what it records must not pile up.
        desktop.protokoll.clear();
        EinstellDaten d;
        StartVerzeichnisMerken(d, desktop.CurrentDirectory(), desktop.CurrentNativeDirectory());
        return d;
    }
};

QStringList alleFelder(EinstellDaten &d)
{
    QStringList felder;
    for (const DateiFeld &f : DateiFelder())
        felder << f.feld(d);
    return felder;
}

// 30 lines, each ended by CR LF; a field may hold a CR of its own, never a LF.
bool dreissigZeilen(const QByteArray &datei)
{
    if (datei.count('\n') != 30 || !datei.endsWith("\r\n"))
        return false;
    for (qsizetype i = datei.indexOf('\n'); i >= 0; i = datei.indexOf('\n', i + 1))
        if (i == 0 || datei.at(i - 1) != '\r')
            return false;
    return true;
}

void dateiRundreise(Umgebung &u, const uint8_t *daten, size_t groesse)
{
    dateiSchreiben(u.datei, daten, groesse);
    ::unlink(u.sicherung.constData());
    EinstellDaten d = u.neuerRecord();
    try {
        EinstellungenLaden(d, u.desktop);
    } catch (const PlatformError &e) {
        PRUEFE(e.code() == Fehlercode::DateiZuKurz || e.code() == Fehlercode::DateiZuGross);
        // Start-up's recovery: the defaults, the damaged file kept beside them.
        EinstellungenNeuAnlegen(d, u.desktop);
        PRUEFE(dateiLesen(u.datei) == kStandard);
        PRUEFE(dateiLesen(u.sicherung) == QByteArray(reinterpret_cast<const char *>(daten), qsizetype(groesse)));
        PRUEFE(d.LeistenNummer == QStringLiteral("1"));
        return;
    }
    EinstellungenSpeichern(d, u.desktop);
    const QByteArray erste = dateiLesen(u.datei);
    PRUEFE(dreissigZeilen(erste));
    const QStringList nachErster = alleFelder(d);
    EinstellungenSpeichern(d, u.desktop);
    PRUEFE(dateiLesen(u.datei) == erste);
    PRUEFE(alleFelder(d) == nachErster);
}

// The bytes cut into 30 texts at each 0x1F, read as UTF-8: anything a user
// could type, paste or choose.
void recordRundreise(Umgebung &u, const uint8_t *daten, size_t groesse)
{
    const QList<QByteArray> teile = QByteArray(reinterpret_cast<const char *>(daten), qsizetype(groesse)).split('\x1f');
    EinstellDaten d = u.neuerRecord();
    bool mitZeilenvorschub = false;
    for (int i = 0; i < 30; ++i) {
        const QString text = QString::fromUtf8(teile.value(i));
        DateiFelder()[i].feld(d) = text;
        mitZeilenvorschub = mitZeilenvorschub || text.contains(u'\n');
    }
    const QByteArray &vorher = kStandard;
    dateiSchreiben(u.datei, reinterpret_cast<const uint8_t *>(vorher.constData()), size_t(vorher.size()));
    try {
        EinstellungenSpeichern(d, u.desktop);
        PRUEFE(!mitZeilenvorschub);
    } catch (const PlatformError &e) {
        PRUEFE(mitZeilenvorschub && e.code() == Fehlercode::Zeilenumbruch);
        PRUEFE(dateiLesen(u.datei) == vorher);
        return;
    }
    const QByteArray datei = dateiLesen(u.datei);
    PRUEFE(dreissigZeilen(datei));
    // What came back is what the code page makes of what went in, less
    // the remains of a byte-order mark at the very start.
    for (int i = 0; i < 30; ++i) {
        QString erwartet = Codepage::Dekodieren(Codepage::Kodieren(QString::fromUtf8(teile.value(i))));
        while (i == 0 && erwartet.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")))
            erwartet.remove(0, 3);
        PRUEFE(DateiFelder()[i].feld(d) == erwartet);
    }
}

void tastenLesen(const uint8_t *daten, size_t groesse)
{
    const QByteArray text(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    const Tastenwahl wahl = TastenAusText(text);
    QList<QKeyCombination> vergeben{StandardTaste(0)};
    for (const auto &taste : wahl.tasten) {
        if (!taste)
            continue;
        PRUEFE(!vergeben.contains(*taste));
        vergeben << *taste;
    }
    PRUEFE(wahl.meldungen.size() <= text.count('\n') + 1);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    static Umgebung u;
    dateiRundreise(u, daten, groesse);
    recordRundreise(u, daten, groesse);
    tastenLesen(daten, groesse);
    return 0;
}
