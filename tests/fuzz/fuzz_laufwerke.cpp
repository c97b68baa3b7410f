// The drive and path mapping: any text as a DOS path, as a native path, as a
// mount table, and any sequence of mounts coming and going. Nothing may
// crash or hang; a mapped path stays on its drive; a directory that can be
// entered maps back to where it is; drive letters are unique, from D: to Z:,
// and a mount keeps its letter while it stays mounted.
#include "FuzzUmgebung.h"

#include "platform/drives/Laufwerke.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <cstdint>
#include <sys/stat.h>

namespace {

// C: and D: are folders with names that differ in case only, E: is mounted
// inside C:'s tree.
struct Baum {
    QByteArray wurzel = fuzzOrdner();
    QList<Laufwerk> liste;

    Baum()
    {
        for (const char *ordner : {"/c", "/c/Programme", "/c/Programme/Spiele", "/c/daten", "/c/dAten", "/c/DATEN", "/c/Texte",
                                   "/c/mnt", "/c/mnt/usb", "/c/mnt/usb/Stick", "/c/Gr\xC3\xBC\xC3\x9F" "e", "/d", "/d/Sub"})
            ::mkdir((wurzel + ordner).constData(), 0755);
        dateiSchreiben(wurzel + "/c/Texte/brief.txt", reinterpret_cast<const uint8_t *>("x"), 1);
        const QString w = QFile::decodeName(wurzel);
        liste = {{QChar(u'C'), w + QStringLiteral("/c"), {}},
                 {QChar(u'D'), w + QStringLiteral("/d"), QStringLiteral("d")},
                 {QChar(u'E'), w + QStringLiteral("/c/mnt/usb"), QStringLiteral("usb")}};
    }

    bool aufEinemLaufwerk(const QString &nativ) const
    {
        for (const Laufwerk &l : liste)
            if (nativ == l.wurzel || nativ.startsWith(l.wurzel + u'/'))
                return true;
        return false;
    }
};

void pfadeAbbilden(const Baum &b, const QString &text)
{
    Laufwerke l([&b] { return b.liste; }, b.liste.first().wurzel + QStringLiteral("/Programme"));
    try {
        // ".." never leads above a drive's root.
        PRUEFE(b.aufEinemLaufwerk(l.ZuNativ(text)));
    } catch (const PlatformError &e) {
        PRUEFE(e.code() == Fehlercode::KeinLaufwerk);
    }
    try {
        (void)l.ZuDos(text);
    } catch (const PlatformError &e) {
        PRUEFE(e.code() == Fehlercode::KeinLaufwerk);
    }
    try {
        const QString dos = l.Verzeichnis(text);
        l.WechsleVerzeichnis(text);
        const QChar laufwerk = dos.at(0);
        PRUEFE(l.AktuellesVerzeichnis(laufwerk) == dos);
        // The directory entered is a directory, and its DOS form leads back to it.
        const QString nativ = l.ZuNativ(dos);
        PRUEFE(QFileInfo(nativ).isDir());
        PRUEFE(QFileInfo(l.ZuNativ(l.ZuDos(nativ))).canonicalFilePath() == QFileInfo(nativ).canonicalFilePath());
        l.WechsleLaufwerk(QString(laufwerk));
        PRUEFE(l.AktuellesVerzeichnis() == dos);
    } catch (const PlatformError &) {
    }
}

// Each byte is one look at the mount table: bit k of it says whether mount
// point k (of eight, two of them on /mnt) is mounted then; the high bit adds
// 20 more, so that the letters run out.
void buchstabenVerteilen(const uint8_t *daten, size_t groesse)
{
    QStringList gemountet;
    const Laufwerke::Quelle quelle = Laufwerke::StabileBuchstaben([&] { return gemountet; });
    QHash<QString, QChar> vorher;
    for (size_t i = 0; i < groesse && i < 64; ++i) {
        gemountet.clear();
        for (int k = 0; k < 7; ++k)
            if (daten[i] & (1u << k))
                gemountet << (k < 5 ? QStringLiteral("/media/m%1").arg(k) : QStringLiteral("/mnt/n%1").arg(k));
        if (daten[i] & 0x80)
            for (int k = 0; k < 20; ++k)
                gemountet << QStringLiteral("/run/media/viele/%1").arg(k, 2, 10, QLatin1Char('0'));
        gemountet.sort();

        const QList<Laufwerk> liste = quelle();
        PRUEFE(!liste.isEmpty() && liste.first().buchstabe == u'C' && liste.first().wurzel == QStringLiteral("/"));
        QSet<QChar> buchstaben;
        QHash<QString, QChar> jetzt;
        for (qsizetype j = 1; j < liste.size(); ++j) {
            const Laufwerk &lw = liste.at(j);
            PRUEFE(lw.buchstabe >= u'D' && lw.buchstabe <= u'Z');
            PRUEFE(!buchstaben.contains(lw.buchstabe));
            PRUEFE(gemountet.contains(lw.wurzel));
            buchstaben.insert(lw.buchstabe);
            jetzt.insert(lw.wurzel, lw.buchstabe);
            if (vorher.contains(lw.wurzel))
                PRUEFE(vorher.value(lw.wurzel) == lw.buchstabe);
        }
        // Every mount that was lettered and is still mounted kept its letter.
        for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
            if (gemountet.contains(it.key()))
                PRUEFE(jetzt.value(it.key()) == it.value());
        PRUEFE(jetzt.size() == std::min<qsizetype>(gemountet.size(), 23));
        vorher = jetzt;
    }
}

void mountTabellePruefen(const QByteArray &tabelle)
{
    const QStringList punkte = Laufwerke::ZusatzMountpunkte(tabelle);
    for (qsizetype i = 0; i < punkte.size(); ++i) {
        const QString &p = punkte.at(i);
        PRUEFE(p.startsWith(QStringLiteral("/media/")) || p.startsWith(QStringLiteral("/run/media/")) || p.startsWith(QStringLiteral("/mnt/")));
        PRUEFE(i == 0 || punkte.at(i - 1) < p);
    }
}

}

// The first byte chooses what the rest is.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    static const Baum baum;
    if (groesse == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(daten + 1), qsizetype(groesse - 1));
    switch (daten[0] % 4) {
    case 0: pfadeAbbilden(baum, QString::fromUtf8(rest)); break;
    case 1: pfadeAbbilden(baum, QString::fromLatin1(rest)); break;
    case 2: buchstabenVerteilen(daten + 1, groesse - 1); break;
    case 3: mountTabellePruefen(rest); break;
    }
    return 0;
}
