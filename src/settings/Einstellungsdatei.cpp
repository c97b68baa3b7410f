#include "settings/Einstellungsdatei.h"

#include "platform/Codepage.h"
#include "platform/Desktop.h"
#include "platform/Laufwerke.h"
#include "platform/PlatformError.h"
#include "platform/Textdatei.h"
#include "settings/EinstellDaten.h"

#include <QByteArrayView>

namespace {

template <int I> QString &Verzeichnis(EinstellDaten &d) { return d.ProgrammVerzeichnis[I]; }
template <int I> QString &Datei(EinstellDaten &d) { return d.ProgrammDatei[I]; }
template <int I> QString &Name(EinstellDaten &d) { return d.TastenName[I]; }
template <QString EinstellDaten::*F> QString &Einzeln(EinstellDaten &d) { return d.*F; }

constexpr const char *kKein = "Kein Start-Programm definiert!";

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

// Enters the start directory and gives the settings file's native path.
QString BetrittStartVerzeichnis(const EinstellDaten &daten, Desktop &desktop, const QString &name)
{
    desktop.ChangeDrive(daten.StartVerzeichnis);
    desktop.ChangeDirectory(daten.StartVerzeichnis);
    return desktop.Drives().ZuNativ(name);
}

void Schreiben(EinstellDaten &daten, const QString &pfad)
{
    QByteArray inhalt;
    for (const DateiFeld &f : kFelder) {
        inhalt += Codepage::Kodieren(f.feld(daten));
        inhalt += "\r\n";
    }
    Textdatei::SchreibeErsetzend(pfad, inhalt);
}

}

const std::array<DateiFeld, 30> &DateiFelder()
{
    return kFelder;
}

void EinstellungenLaden(EinstellDaten &daten, Desktop &desktop)
{
    const QString pfad = BetrittStartVerzeichnis(daten, desktop, Einstellungsdatei);
    const QByteArray inhalt = Textdatei::LiesAlles(pfad);

    // A line ends at LF, with or without the CR before it; a last line
    // without an end counts as a line.
    qsizetype anfang = 0;
    for (const DateiFeld &f : kFelder) {
        if (anfang >= inhalt.size())
            throw PlatformError(Fehlercode::DateiZuKurz, pfad);
        qsizetype ende = inhalt.indexOf('\n', anfang);
        const qsizetype naechste = ende < 0 ? inhalt.size() : ende + 1;
        if (ende < 0)
            ende = inhalt.size();
        if (ende > anfang && inhalt.at(ende - 1) == '\r')
            --ende;
        f.feld(daten) = Codepage::Dekodieren(inhalt.mid(anfang, ende - anfang));
        anfang = naechste;
    }
}

void EinstellungenSpeichern(EinstellDaten &daten, Desktop &desktop)
{
    Schreiben(daten, BetrittStartVerzeichnis(daten, desktop, Einstellungsdatei));
    EinstellungenLaden(daten, desktop);
}

void EinstellungenNeuAnlegen(EinstellDaten &daten, Desktop &desktop)
{
    const QString pfad = BetrittStartVerzeichnis(daten, desktop, Einstellungsdatei);
    for (const DateiFeld &f : kFelder)
        f.feld(daten) = QString::fromLatin1(f.standard);
    // The defaults replace whatever the file held, often all six programs
    // over one mistyped line: keep the old file beside the new one. Moving it
    // needs no read access, and if it fails nothing has been overwritten.
    const QString sicherung = desktop.Drives().ZuNativ(Sicherungsdatei);
    const bool gesichert = Textdatei::Existiert(pfad);
    if (gesichert)
        Textdatei::Umbenennen(pfad, sicherung);
    try {
        Schreiben(daten, pfad);
    } catch (const PlatformError &) {
        // Nothing new could be written: the old file goes back where it was.
        if (gesichert && !Textdatei::Existiert(pfad))
            Textdatei::Umbenennen(sicherung, pfad);
        throw;
    }
    EinstellungenLaden(daten, desktop);
}
