#include "settings/Einstellungsdatei.h"

#include "platform/desktop/Desktop.h"
#include "platform/files/Codepage.h"
#include "platform/files/Textdatei.h"
#include "platform/messages/PlatformError.h"
#include "settings/EinstellDaten.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <int I> QString &Verzeichnis(EinstellDaten &d) { return d.ProgrammVerzeichnis[I]; }
template <int I> QString &Datei(EinstellDaten &d) { return d.ProgrammDatei[I]; }
template <int I> QString &Name(EinstellDaten &d) { return d.TastenName[I]; }
template <QString EinstellDaten::*F> QString &Einzeln(EinstellDaten &d) { return d.*F; }

constexpr const char *kKein = Einstellung::KeinProgrammText;

const std::array<DateiFeld, 30> kFelder = {{
    {"ProgrammVerzeichnis1", &Verzeichnis<0>, kKein},
    {"ProgrammVerzeichnis2", &Verzeichnis<1>, kKein},
    {"ProgrammVerzeichnis3", &Verzeichnis<2>, kKein},
    {"ProgrammVerzeichnis4", &Verzeichnis<3>, kKein},
    {"ProgrammVerzeichnis5", &Verzeichnis<4>, kKein},
    {"ProgrammVerzeichnis6", &Verzeichnis<5>, kKein},
    {"ProgrammDatei1", &Datei<0>, kKein},
    {"ProgrammDatei2", &Datei<1>, kKein},
    {"ProgrammDatei3", &Datei<2>, kKein},
    {"ProgrammDatei4", &Datei<3>, kKein},
    {"ProgrammDatei5", &Datei<4>, kKein},
    {"ProgrammDatei6", &Datei<5>, kKein},
    {"TastenName1", &Name<0>, "Frei"},
    {"TastenName2", &Name<1>, "Frei"},
    {"TastenName3", &Name<2>, "Frei"},
    {"TastenName4", &Name<3>, "Frei"},
    {"TastenName5", &Name<4>, "Frei"},
    {"TastenName6", &Name<5>, "Frei"},
    {"ZusatzAktiv", &Einzeln<&EinstellDaten::ZusatzAktiv>, "0"},
    {"FlipperWert", &Einzeln<&EinstellDaten::FlipperWert>, "0"},
    {"Zusatz1Wert", &Einzeln<&EinstellDaten::Zusatz1Wert>, "0"},
    {"Zusatz2Wert", &Einzeln<&EinstellDaten::Zusatz2Wert>, "0"},
    {"Zusatz3Wert", &Einzeln<&EinstellDaten::Zusatz3Wert>, "0"},
    {"LeistenNummer", &Einzeln<&EinstellDaten::LeistenNummer>, "1"},
    {"EndCheckWert", &Einzeln<&EinstellDaten::EndCheckWert>, "0"},
    {"ExplorerCheckWert", &Einzeln<&EinstellDaten::ExplorerCheckWert>, "0"},
    {"DefragCheckWert", &Einzeln<&EinstellDaten::DefragCheckWert>, "0"},
    {"ScanDiskCheckWert", &Einzeln<&EinstellDaten::ScanDiskCheckWert>, "0"},
    {"PositionsIndex", &Einzeln<&EinstellDaten::PositionsIndex>, "0"},
    {"TaskleistenAbstand", &Einzeln<&EinstellDaten::TaskleistenAbstand>, "450"},
}};

// Far above any real file (one is about 500 bytes), and small enough that
// a file that has grown without end costs nothing; yet six names as long as
// the name box takes (32,767 characters) and twelve paths as long as the
// system takes (4,096 bytes) fit. A save never writes more than this, so the
// next start can always read what was saved.
constexpr qsizetype kGrenze = 256 * 1024;
// A damaged file kept as the backup is copied whole, up to a bound that no
// settings file reaches: what is larger is left where it is.
constexpr qsizetype kSicherungsGrenze = 64 * 1024 * 1024;

// Enters the start directory, so that it is current afterwards, as the tool
// launches expect. The file itself is reached by its native path, whether
// or not this works: a start directory whose DOS form leads nowhere (a name
// that is not UTF-8, a "\" in a name) must not cost the user the file.
void BetrittStartVerzeichnis(const EinstellDaten &daten, Desktop &desktop)
{
    try {
        desktop.ChangeDrive(daten.StartVerzeichnis);
        desktop.ChangeDirectory(daten.StartVerzeichnis);
    } catch (const PlatformError &) {
    }
}


const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

void Schreiben(EinstellDaten &daten, const QByteArray &pfad)
{
    QByteArray inhalt;
    for (const DateiFeld &f : kFelder) {
        const QString &text = f.feld(daten);
        // A line feed would end the line early and move every later field
        // down by one: a setting that holds one is not written at all.
        if (text.contains(u'\n'))
            throw PlatformError(Fehlercode::Zeilenumbruch, QString::fromLatin1(f.name));
        inhalt += Codepage::Kodieren(text);
        inhalt += "\r\n";
    }
    // What the next start could not read is not written at all.
    if (inhalt.size() > kGrenze)
        throw PlatformError(Fehlercode::DateiZuGross, QFile::decodeName(pfad));
    // A file that begins with the bytes of a byte-order mark is read as
    // UTF-8. "ï»¿" at the start of the first setting is what is left of such a
    // mark, read elsewhere as Windows-1252; written, it would make the next
    // load read every other setting wrongly.
    while (inhalt.startsWith(kBom))
        inhalt.remove(0, kBom.size());
    Textdatei::SchreibeErsetzend(pfad, inhalt);
}

// A link of the user's to a file is their choice of where the settings live: it
// stays, the file it leads to gets the defaults, and the backup is a copy of
// the damaged text (a link planted at the backup's name is replaced, never
// written through). False when that text cannot be had (unreadable, or
// larger than any settings file): then nothing has been touched.
bool UeberVerknuepfungSchreiben(EinstellDaten &daten, const QByteArray &pfad, const QByteArray &sicherung)
{
    Textdatei::Lesung alt;
    try {
        alt = Textdatei::Lies(pfad, kSicherungsGrenze);
    } catch (const PlatformError &) {
        return false;
    }
    if (alt.abgeschnitten)
        return false;
    // The backup is no more open than the file it copies. It belongs to the
    // user's group, which need not be the file's: then that group reads
    // nothing.
    const mode_t modus = alt.gruppe == ::getegid() ? alt.modus : alt.modus & ~mode_t(S_IRWXG);
    Textdatei::SchreibeErsetzend(sicherung, alt.inhalt, Textdatei::Verknuepfung::Ersetzen, modus);
    Schreiben(daten, pfad);
    return true;
}

// The old entry is moved aside: that needs no read access, works for a pipe
// or a link that leads nowhere as well, and if it fails nothing has been
// overwritten.
void BeiseiteUndSchreiben(EinstellDaten &daten, const QByteArray &pfad, const QByteArray &sicherung)
{
    Textdatei::Umbenennen(pfad, sicherung);
    try {
        Schreiben(daten, pfad);
    } catch (const PlatformError &) {
        // Nothing new could be written: the old file goes back where it was.
        // The user hears of the first failure, the one that matters.
        try {
            if (Textdatei::WasAmPfadSteht(pfad) == Textdatei::AmPfad::Fehlt)
                Textdatei::Umbenennen(sicherung, pfad);
        } catch (const PlatformError &) {
        }
        throw;
    }
}

// What became of the file after a write that failed before its new text
// was in place.
Dateiverbleib VerbleibNachFehler(const EinstellDaten &daten)
{
    try {
        return Textdatei::WasAmPfadSteht(ImStartordner(daten, Einstellungsdatei)) == Textdatei::AmPfad::Fehlt
            ? Dateiverbleib::NichtGeschrieben
            : Dateiverbleib::Behalten;
    } catch (const PlatformError &fehler) {
        const int code = fehler.code();
        if (code == ENOENT || code == ENOTDIR || code == Fehlercode::StartordnerErsetzt)
            return Dateiverbleib::MitOrdnerFort;
        // The folder cannot be reached now, so the save has not reached it
        // either: whatever stood there stands there still.
        return Dateiverbleib::Behalten;
    }
}

}

void StartVerzeichnisMerken(EinstellDaten &daten, const QString &dos, const QByteArray &nativ)
{
    daten.StartVerzeichnis = dos;
    daten.StartVerzeichnisNativ = nativ;
    daten.StartOrdner = std::make_shared<const GebundenerOrdner>(nativ);
}

QByteArray ImStartordner(const EinstellDaten &daten, const QString &name)
{
    // No start directory known (it was gone before the program started):
    // never the root, nor whatever directory happens to be current.
    if (daten.StartVerzeichnisNativ.isEmpty())
        throw PlatformError(ENOENT, name);
    if (daten.StartOrdner)
        return daten.StartOrdner->Pfad(name);
    QByteArray pfad = daten.StartVerzeichnisNativ;
    if (!pfad.endsWith('/'))
        pfad += '/';
    return pfad + QFile::encodeName(name);
}

const std::array<DateiFeld, 30> &DateiFelder()
{
    return kFelder;
}

bool KommtUnveraendertZurueck(const QString &text)
{
    return PasstInEineZeile(text) && !text.contains(QChar(0)) && Codepage::Dekodieren(Codepage::Kodieren(text)) == text;
}

void EinstellungenLaden(EinstellDaten &daten, Desktop &desktop)
{
    BetrittStartVerzeichnis(daten, desktop);
    const QByteArray pfad = ImStartordner(daten, Einstellungsdatei);
    const Textdatei::Lesung lesung = Textdatei::Lies(pfad, kGrenze);
    const QByteArray &inhalt = lesung.inhalt;
    const auto fehler = [&] {
        return PlatformError(lesung.abgeschnitten ? Fehlercode::DateiZuGross : Fehlercode::DateiZuKurz, QFile::decodeName(pfad));
    };

    // Modern editors start a file they save as UTF-8 with a byte-order mark;
    // such a file is read as UTF-8, without the mark.
    const bool utf8 = inhalt.startsWith(kBom);
    // A line ends at LF, with or without the CR before it; a last line
    // without an end counts as a line, unless the file goes on beyond what
    // is read.
    qsizetype anfang = utf8 ? kBom.size() : 0;
    for (const DateiFeld &f : kFelder) {
        if (anfang >= inhalt.size())
            throw fehler();
        qsizetype ende = inhalt.indexOf('\n', anfang);
        if (ende < 0 && lesung.abgeschnitten)
            throw fehler();
        const qsizetype naechste = ende < 0 ? inhalt.size() : ende + 1;
        if (ende < 0)
            ende = inhalt.size();
        if (ende > anfang && inhalt.at(ende - 1) == '\r')
            --ende;
        const QByteArray zeile = inhalt.mid(anfang, ende - anfang);
        f.feld(daten) = utf8 ? QString::fromUtf8(zeile) : Codepage::Dekodieren(zeile);
        anfang = naechste;
    }
}

void EinstellungenSpeichern(EinstellDaten &daten, Desktop &desktop)
{
    BetrittStartVerzeichnis(daten, desktop);
    try {
        Schreiben(daten, ImStartordner(daten, Einstellungsdatei));
    } catch (const Textdatei::NichtSicherGeschrieben &fehler) {
        // The file reads back the new text: so does the record.
        try {
            EinstellungenLaden(daten, desktop);
        } catch (const PlatformError &) {
        }
        throw SpeicherFehler(fehler, Dateiverbleib::NichtSicher);
    } catch (const PlatformError &fehler) {
        throw SpeicherFehler(fehler, VerbleibNachFehler(daten));
    }
    EinstellungenLaden(daten, desktop);
}

void EinstellungenNeuAnlegen(EinstellDaten &daten, Desktop &desktop)
{
    // The record takes the defaults first, whatever becomes of the file: the
    // run goes on with them, and they name a bar to show.
    for (const DateiFeld &f : kFelder)
        f.feld(daten) = QString::fromLatin1(f.standard);
    BetrittStartVerzeichnis(daten, desktop);
    const QByteArray pfad = ImStartordner(daten, Einstellungsdatei);
    const QByteArray sicherung = ImStartordner(daten, Sicherungsdatei);

    // The defaults replace whatever the file held, often all six programs
    // over one mistyped line: keep the old text beside the new file.
    const Textdatei::AmPfad amPfad = Textdatei::WasAmPfadSteht(pfad);
    try {
        if (amPfad == Textdatei::AmPfad::Fehlt)
            Schreiben(daten, pfad);
        else if (amPfad != Textdatei::AmPfad::VerknuepfungAufDatei || !UeberVerknuepfungSchreiben(daten, pfad, sicherung))
            BeiseiteUndSchreiben(daten, pfad, sicherung);
    } catch (const Textdatei::NichtSicherGeschrieben &fehler) {
        // The defaults are in the file, only not yet safe on the disk.
        throw SpeicherFehler(fehler, Dateiverbleib::NichtSicher);
    }
    EinstellungenLaden(daten, desktop);
}
