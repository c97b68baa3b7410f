#pragma once

#include "platform/files/GebundenerOrdner.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>

// The one record of everything the bar remembers. Every field holds text;
// flags are "1" (on) and anything else (off). The six slots live in arrays:
// slot n is index n - 1.
struct EinstellDaten {
    // Kept in the settings file, in this order (see Einstellungsdatei.cpp).
    std::array<QString, 6> ProgrammVerzeichnis;
    std::array<QString, 6> ProgrammDatei;
    std::array<QString, 6> TastenName;
    QString ZusatzAktiv;
    QString FlipperWert;
    QString Zusatz1Wert;
    QString Zusatz2Wert;
    QString Zusatz3Wert;
    QString LeistenNummer;
    QString EndCheckWert;
    QString ExplorerCheckWert;
    QString DefragCheckWert;
    QString ScanDiskCheckWert;
    QString PositionsIndex;
    QString TaskleistenAbstand;

    // Run-time only.
    QString StartVerzeichnis;  // DOS form, what the user sees
    // The start directory as the file system spells it, the home of the
    // settings file: bytes, since a name need not be valid UTF-8, and a "\"
    // in a name is no separator there.
    QByteArray StartVerzeichnisNativ;
    // That folder, held from the start: the settings file is read and
    // written there only, never in another folder put at its path since.
    // None, the path is taken as it stands.
    std::shared_ptr<const GebundenerOrdner> StartOrdner;
    QString WerkzeugName7;
    QString WerkzeugName8;
    QString WerkzeugName9;
};

// Texts the record uses as markers.
namespace Einstellung {
// A slot with no program, in the record and in the file.
inline constexpr char KeinProgrammText[] = "Kein Start-Programm definiert!";
inline const QString KeinProgramm = QString::fromLatin1(KeinProgrammText);
inline const QString Frei = QStringLiteral("Frei");
inline const QString An = QStringLiteral("1");
inline const QString Aus = QStringLiteral("0");
inline bool IstAn(const QString &flag) { return flag == An; }
inline const QString &Flag(bool an) { return an ? An : Aus; }
}
