#include "Einstellungstext.h"
#include "OrdnerSyncScheitert.h"
#include "FakeDesktop.h"
#include "Pruefhilfen.h"
#include "Schreibsperren.h"
#include "TestVerzeichnis.h"
#include "Waechter.h"

#include "platform/files/Codepage.h"
#include "platform/messages/PlatformError.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <cerrno>
#include <chrono>
#include <climits>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 30 lines as a test writes them: line n holds "w<n>" unless replaced.
QList<QByteArray> zeilen()
{
    QList<QByteArray> z;
    for (int n = 1; n <= 30; ++n)
        z << "w" + QByteArray::number(n);
    return z;
}

QByteArray verbinden(const QList<QByteArray> &zeilen, const QByteArray &ende = "\r\n")
{
    QByteArray out;
    for (const QByteArray &z : zeilen)
        out += z + ende;
    return out;
}

const QByteArray kStandardDatei = Einstellungstext::standard();

// One field of the record, to be written through.
using Feldzugriff = QString &(*)(EinstellDaten &);

// Makes rename() fail with a given errno for sources whose name ends in a
// given text, while it lives; every other rename goes through. The test
// program's own rename() below stands in for the C library's, for this
// program alone.
struct UmbenennenScheitert {
    static inline QByteArray endung;
    static inline int fehler = 0;
    UmbenennenScheitert(const QByteArray &e, int f)
    {
        endung = e;
        fehler = f;
    }
    ~UmbenennenScheitert() { fehler = 0; }
};

// The code and what became of the file, of a save that fails; 0 and
// Behalten for one that does not.
template <typename F>
std::pair<int, Dateiverbleib> verbleibVon(F &&f)
{
    try {
        f();
    } catch (const SpeicherFehler &e) {
        return {e.code(), e.verbleib()};
    }
    return {0, Dateiverbleib::Behalten};
}

}

Q_DECLARE_METATYPE(Feldzugriff)

extern "C" int rename(const char *vorher, const char *nachher) noexcept
{
    if (UmbenennenScheitert::fehler != 0 && QByteArray(vorher).endsWith(UmbenennenScheitert::endung)) {
        errno = UmbenennenScheitert::fehler;
        return -1;
    }
    return ::renameat(AT_FDCWD, vorher, AT_FDCWD, nachher);
}

class TestEinstellungsdatei : public QObject {
    Q_OBJECT

    // The settings directory is C:\start on a temp drive C:.
    struct Umgebung {
        TestVerzeichnis tmp;
        std::unique_ptr<FakeDesktop> desktop;
        EinstellDaten daten;
        Umgebung()
        {
            tmp.ordner(QStringLiteral("start"));
            desktop = std::make_unique<FakeDesktop>(QList<Laufwerk>{{QLatin1Char('C'), tmp.pfad(), {}}}, tmp.pfad(QStringLiteral("start")));
            StartVerzeichnisMerken(daten, desktop->CurrentDirectory(), desktop->CurrentNativeDirectory());
        }
        void schreibe(const QByteArray &inhalt) { tmp.datei(QStringLiteral("start/KtFlinko.ini"), inhalt); }
        QByteArray datei() const { return tmp.lies(QStringLiteral("start/KtFlinko.ini")); }
        void modus(const QString &relativ, mode_t m) const { ::chmod(QFile::encodeName(tmp.pfad(relativ)).constData(), m); }
        mode_t modusVon(const QString &relativ) const
        {
            struct stat st {};
            ::lstat(QFile::encodeName(tmp.pfad(relativ)).constData(), &st);
            return st.st_mode & 07777;
        }
        ino_t inode(const QString &relativ) const
        {
            struct stat st {};
            ::lstat(QFile::encodeName(tmp.pfad(relativ)).constData(), &st);
            return st.st_ino;
        }
        // Every entry of a folder below the temp folder, hidden ones too.
        QStringList eintraege(const QString &relativ = QStringLiteral("start")) const
        {
            return QDir(tmp.pfad(relativ)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        }
    };

private slots:
    void standardDateiIstByteGenau()
    {
        Umgebung u;
        u.daten.WerkzeugName7 = QStringLiteral("X");  // run-time fields stay as they are
        EinstellungenNeuAnlegen(u.daten, *u.desktop);
        QCOMPARE(u.datei().size(), 458);
        QCOMPARE(u.datei(), kStandardDatei);
        QCOMPARE(u.daten.ProgrammDatei[5], QStringLiteral("Kein Start-Programm definiert!"));
        QCOMPARE(u.daten.TastenName[0], QStringLiteral("Frei"));
        QCOMPARE(u.daten.LeistenNummer, QStringLiteral("1"));
        QCOMPARE(u.daten.TaskleistenAbstand, QStringLiteral("450"));
        QCOMPARE(u.daten.WerkzeugName7, QStringLiteral("X"));
        QVERIFY(!u.tmp.gibt(QStringLiteral("start/KtFlinko.ini.bak")));
    }

    // Each field of the record, set on its own through its member, lands on
    // its own line of the saved file: the line order is what the files on
    // disk rely on. (A save and a load through the same table would not see
    // two fields swapped; the file does.)
    void feldAufSeinerZeile_data()
    {
        QTest::addColumn<Feldzugriff>("feld");
        QTest::addColumn<int>("zeile");
        QTest::newRow("ProgrammVerzeichnis1") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.ProgrammVerzeichnis[0]; }) << 1;
        QTest::newRow("ProgrammVerzeichnis6") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.ProgrammVerzeichnis[5]; }) << 6;
        QTest::newRow("ProgrammDatei1") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.ProgrammDatei[0]; }) << 7;
        QTest::newRow("ProgrammDatei6") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.ProgrammDatei[5]; }) << 12;
        QTest::newRow("TastenName1") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.TastenName[0]; }) << 13;
        QTest::newRow("TastenName6") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.TastenName[5]; }) << 18;
        QTest::newRow("ZusatzAktiv") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.ZusatzAktiv; }) << 19;
        QTest::newRow("FlipperWert") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.FlipperWert; }) << 20;
        QTest::newRow("Zusatz1Wert") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.Zusatz1Wert; }) << 21;
        QTest::newRow("Zusatz2Wert") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.Zusatz2Wert; }) << 22;
        QTest::newRow("Zusatz3Wert") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.Zusatz3Wert; }) << 23;
        QTest::newRow("LeistenNummer") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.LeistenNummer; }) << 24;
        QTest::newRow("EndCheckWert") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.EndCheckWert; }) << 25;
        QTest::newRow("ExplorerCheckWert") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.ExplorerCheckWert; }) << 26;
        QTest::newRow("DefragCheckWert") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.DefragCheckWert; }) << 27;
        QTest::newRow("ScanDiskCheckWert") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.ScanDiskCheckWert; }) << 28;
        QTest::newRow("PositionsIndex") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.PositionsIndex; }) << 29;
        QTest::newRow("TaskleistenAbstand") << Feldzugriff([](EinstellDaten &d) -> QString & { return d.TaskleistenAbstand; }) << 30;
    }
    void feldAufSeinerZeile()
    {
        QFETCH(Feldzugriff, feld);
        QFETCH(int, zeile);
        Umgebung u;
        EinstellungenNeuAnlegen(u.daten, *u.desktop);
        feld(u.daten) = QStringLiteral("gesetzt");
        EinstellungenSpeichern(u.daten, *u.desktop);
        QCOMPARE(Einstellungstext::zeile(u.datei(), zeile), QByteArray("gesetzt"));
        QList<QByteArray> erwartet = kStandardDatei.split('\n');
        erwartet[zeile - 1] = "gesetzt\r";
        QCOMPARE(u.datei(), erwartet.join('\n'));
    }

    void laden_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("zeile1");
        QTest::addColumn<QString>("zeile29");
        QTest::addColumn<QString>("zeile30");

        QTest::newRow("30 Zeilen CR LF") << verbinden(zeilen()) << "w1" << "w29" << "w30";
        QTest::newRow("Zeilen nach der 30. übergangen") << verbinden(zeilen() + QList<QByteArray>{"x31", "x32"}) << "w1" << "w29" << "w30";
        QTest::newRow("29 Zeilen und noch ein CR LF: leere 30.")
            << verbinden(zeilen().mid(0, 29)) + "\r\n" << "w1" << "w29" << "";
        QTest::newRow("letzte Zeile ohne Zeilenende") << verbinden(zeilen()).chopped(2) << "w1" << "w29" << "w30";
        QTest::newRow("einzelnes LF als Zeilenende") << verbinden(zeilen(), "\n") << "w1" << "w29" << "w30";
        QList<QByteArray> blanks = zeilen();
        blanks[0] = "  C:\\Mit Blank  ";
        blanks[28] = "";
        QTest::newRow("Leerzeichen bleiben, leere Zeile leer") << verbinden(blanks) << "  C:\\Mit Blank  " << "" << "w30";
        QList<QByteArray> umlaut = zeilen();
        umlaut[0] = "C:\\B\xc3\x9c" "RO";  // UTF-8 bytes are read as two 1252 characters
        umlaut[29] = "\xe4\x80\x9f";
        QTest::newRow("Windows-1252-Bytes") << verbinden(umlaut) << QString::fromUtf8("C:\\BÃ\u0153RO") << "w29" << QString::fromUtf8("ä€Ÿ");
    }

    void laden()
    {
        QFETCH(QByteArray, inhalt);
        Umgebung u;
        u.schreibe(inhalt);
        EinstellungenLaden(u.daten, *u.desktop);
        QTEST(u.daten.ProgrammVerzeichnis[0], "zeile1");
        QTEST(u.daten.PositionsIndex, "zeile29");
        QTEST(u.daten.TaskleistenAbstand, "zeile30");
    }

    void ladenScheitert_data()
    {
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("gelesen");  // fields that took the file's text

        QTest::newRow("Datei fehlt") << false << QByteArray() << ENOENT << 0;
        QTest::newRow("leere Datei") << true << QByteArray() << int(Fehlercode::DateiZuKurz) << 0;
        QTest::newRow("29 Zeilen") << true << verbinden(zeilen().mid(0, 29)) << int(Fehlercode::DateiZuKurz) << 29;
        QTest::newRow("12 Zeilen, letzte ohne Ende") << true << verbinden(zeilen().mid(0, 12)).chopped(2)
                                                    << int(Fehlercode::DateiZuKurz) << 12;
    }

    void ladenScheitert()
    {
        QFETCH(bool, vorhanden);
        QFETCH(QByteArray, inhalt);
        QFETCH(int, gelesen);
        Umgebung u;
        if (vorhanden)
            u.schreibe(inhalt);
        for (const DateiFeld &f : DateiFelder())
            f.feld(u.daten) = QStringLiteral("alt");
        QTEST(codeVon([&] { EinstellungenLaden(u.daten, *u.desktop); }), "code");
        // Fields read before the end keep their new text, the rest their old.
        for (int i = 0; i < 30; ++i)
            QCOMPARE(DateiFelder()[i].feld(u.daten), i < gelesen ? QStringLiteral("w%1").arg(i + 1) : QStringLiteral("alt"));
    }

    void ladenBetrittStartVerzeichnis()
    {
        Umgebung u;
        u.schreibe(kStandardDatei);
        u.tmp.ordner(QStringLiteral("woanders"));
        u.desktop->ChangeDirectory(QStringLiteral("C:\\woanders"));
        EinstellungenLaden(u.daten, *u.desktop);
        QCOMPARE(u.desktop->CurrentDirectory(), u.daten.StartVerzeichnis);
    }

    void speichernSchreibtDreissigZeilenUndLaedtNeu()
    {
        Umgebung u;
        QList<QByteArray> z = zeilen();
        z << "x31";
        u.schreibe(verbinden(z));
        EinstellungenLaden(u.daten, *u.desktop);
        u.daten.TastenName[2] = QStringLiteral("Büro €");
        u.daten.TastenName[3] = QStringLiteral("Łódź");  // not in the code page
        EinstellungenSpeichern(u.daten, *u.desktop);

        QList<QByteArray> erwartet = zeilen();
        erwartet[14] = "B\xfcro \x80";
        erwartet[15] = "?\xf3""d?";
        QCOMPARE(u.datei(), verbinden(erwartet));
        // The record holds what the file gives back.
        QCOMPARE(u.daten.TastenName[2], QStringLiteral("Büro €"));
        QCOMPARE(u.daten.TastenName[3], QStringLiteral("?ód?"));
    }

    void codepageRundreise()
    {
        QString alle;
        for (int b = 0x20; b < 0x100; ++b)
            alle += Codepage::Dekodieren(QByteArray(1, char(b)));
        QCOMPARE(Codepage::Dekodieren(Codepage::Kodieren(alle)), alle);
        QCOMPARE(Codepage::Kodieren(QStringLiteral("ä")), QByteArray("\xe4"));
        QCOMPARE(Codepage::Kodieren(QString::fromUtf8("\U0001F600x")), QByteArray("?x"));
    }

    // A read-only folder with a read-only file: nothing can be written, the
    // save says so, and nothing is lost.
    void schreibgeschuetztesSpeichernLaesstAlteDateiGanz()
    {
        Umgebung u;
        u.schreibe(kStandardDatei);
        EinstellungenLaden(u.daten, *u.desktop);
        u.daten.TastenName[0] = QStringLiteral("Neu");
        u.modus(QStringLiteral("start/KtFlinko.ini"), 0444);
        u.modus(QStringLiteral("start"), 0555);
        {
            OhneDateiRechte gesperrt;
            QCOMPARE(codeVon([&] { EinstellungenSpeichern(u.daten, *u.desktop); }), EACCES);
        }
        u.modus(QStringLiteral("start"), 0755);
        QCOMPARE(u.datei(), kStandardDatei);
        QCOMPARE(u.daten.TastenName[0], QStringLiteral("Neu"));
        QCOMPARE(u.eintraege(), QStringList{QStringLiteral("KtFlinko.ini")});
    }

    // A folder that takes no new file, with a file in it that may be written:
    // the file itself is written, over the old bytes and cut to length.
    void nurLesbarerOrdnerSchreibtAnOrt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("länger") << QStringLiteral("Ein viel längerer Name als Frei");
        QTest::newRow("kürzer") << QStringLiteral("");
        QTest::newRow("gleich lang") << QStringLiteral("Frau");
    }
    void nurLesbarerOrdnerSchreibtAnOrt()
    {
        QFETCH(QString, name);
        Umgebung u;
        u.schreibe(kStandardDatei);
        EinstellungenLaden(u.daten, *u.desktop);
        u.daten.TastenName[0] = name;
        const ino_t inode = u.inode(QStringLiteral("start/KtFlinko.ini"));
        u.modus(QStringLiteral("start"), 0555);
        {
            OhneDateiRechte gesperrt;
            EinstellungenSpeichern(u.daten, *u.desktop);
        }
        u.modus(QStringLiteral("start"), 0755);
        QCOMPARE(u.datei(), Einstellungstext::mit({{13, Codepage::Kodieren(name)}}));
        QCOMPARE(u.inode(QStringLiteral("start/KtFlinko.ini")), inode);
        QCOMPARE(u.daten.TastenName[0], name);
    }

    // The same folder with no room for the new text (here a file size limit,
    // which stops root too): the file is never emptied or cut, the old text
    // stays whole, and the save reports the code.
    void anOrtOhnePlatzLaesstAlteDateiGanz_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("grenze");
        // Needs more room than there is: fails before a byte changes.
        QTest::newRow("länger als die alte Datei") << QStringLiteral("Ein viel längerer Name als Frei") << 458;
        // Fits where the old one stood, but the write stops half-way.
        QTest::newRow("gleich lang, abgeschnitten") << QStringLiteral("Frau") << 100;
    }
    void anOrtOhnePlatzLaesstAlteDateiGanz()
    {
        QFETCH(QString, name);
        QFETCH(int, grenze);
        Umgebung u;
        u.schreibe(kStandardDatei);
        EinstellungenLaden(u.daten, *u.desktop);
        for (QString &n : u.daten.TastenName)
            n = name;
        u.modus(QStringLiteral("start"), 0555);
        {
            OhneDateiRechte gesperrt;
            DateiGroesseBegrenzt voll(grenze);
            QCOMPARE(codeVon([&] { EinstellungenSpeichern(u.daten, *u.desktop); }), EFBIG);
        }
        u.modus(QStringLiteral("start"), 0755);
        QCOMPARE(u.datei(), kStandardDatei);
        QCOMPARE(u.daten.TastenName[5], name);
    }

    void volleFestplatteLaesstAlteDateiGanz()
    {
        Umgebung u;
        u.schreibe(kStandardDatei);
        EinstellungenLaden(u.daten, *u.desktop);
        u.daten.TastenName[0] = QStringLiteral("Neu");
        {
            DateiGroesseBegrenzt voll(100);
            QCOMPARE(codeVon([&] { EinstellungenSpeichern(u.daten, *u.desktop); }), EFBIG);
        }
        QCOMPARE(u.datei(), kStandardDatei);
        // The half-written new file is gone again.
        QCOMPARE(u.eintraege(), QStringList{QStringLiteral("KtFlinko.ini")});
    }

    void speichernBehaeltVerknuepfungUndRechte()
    {
        // A settings file kept elsewhere through a link, readable by the owner only.
        Umgebung u;
        const QString echt = u.tmp.datei(QStringLiteral("woanders/flinko.ini"), kStandardDatei);
        QVERIFY(QFile::link(echt, u.tmp.pfad(QStringLiteral("start/KtFlinko.ini"))));
        ::chmod(QFile::encodeName(echt).constData(), 0600);
        EinstellungenLaden(u.daten, *u.desktop);
        u.daten.TastenName[0] = QStringLiteral("Neu");
        EinstellungenSpeichern(u.daten, *u.desktop);

        QVERIFY(QFileInfo(u.tmp.pfad(QStringLiteral("start/KtFlinko.ini"))).isSymLink());
        QVERIFY(u.tmp.lies(QStringLiteral("woanders/flinko.ini")).contains("\r\nNeu\r\n"));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(echt).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
        QCOMPARE(u.eintraege(QStringLiteral("woanders")), QStringList{QStringLiteral("flinko.ini")});
    }

    // Someone plants "KtFlinko.ini.neu" as a link to a file of the user's:
    // neither a save nor the defaults of a first start write through it, and
    // the settings file does not become that link.
    void gepflanzteVerknuepfungBleibtUnberuehrt_data()
    {
        QTest::addColumn<bool>("ersterStart");
        QTest::newRow("Speichern") << false;
        QTest::newRow("Vorgaben eines ersten Starts") << true;
    }
    void gepflanzteVerknuepfungBleibtUnberuehrt()
    {
        QFETCH(bool, ersterStart);
        Umgebung u;
        const QString opfer = u.tmp.datei(QStringLiteral("privat/geheim.txt"), "geheim");
        ::chmod(QFile::encodeName(opfer).constData(), 0600);
        QVERIFY(QFile::link(opfer, u.tmp.pfad(QStringLiteral("start/KtFlinko.ini.neu"))));
        if (ersterStart) {
            EinstellungenNeuAnlegen(u.daten, *u.desktop);
        } else {
            u.schreibe(kStandardDatei);
            EinstellungenLaden(u.daten, *u.desktop);
            u.daten.TastenName[0] = QStringLiteral("Neu");
            EinstellungenSpeichern(u.daten, *u.desktop);
        }

        QCOMPARE(u.tmp.lies(QStringLiteral("privat/geheim.txt")), QByteArray("geheim"));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(opfer).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
        QVERIFY(!QFileInfo(u.tmp.pfad(QStringLiteral("start/KtFlinko.ini"))).isSymLink());
        QCOMPARE(u.datei(), ersterStart ? kStandardDatei : Einstellungstext::mit({{13, "Neu"}}));
        QVERIFY(QFileInfo(u.tmp.pfad(QStringLiteral("start/KtFlinko.ini.neu"))).isSymLink());
    }

    // A new settings file gets what any new file gets; a replaced one keeps
    // the permissions it had.
    void rechteDerNeuenDatei()
    {
        Umgebung u;
        // Not the usual 022, so that a mode taken from anywhere but the
        // umask shows.
        const mode_t vorher = ::umask(027);
        EinstellungenNeuAnlegen(u.daten, *u.desktop);
        ::umask(vorher);
        QCOMPARE(u.modusVon(QStringLiteral("start/KtFlinko.ini")), mode_t(0640));
        u.modus(QStringLiteral("start/KtFlinko.ini"), 0640);
        EinstellungenSpeichern(u.daten, *u.desktop);
        QCOMPARE(u.modusVon(QStringLiteral("start/KtFlinko.ini")), mode_t(0640));
    }

    void neuAnlegenScheitertLaesstAlteDatei()
    {
        Umgebung u;
        QList<QByteArray> z = zeilen();
        z[28] = "x";
        u.schreibe(verbinden(z));
        {
            DateiGroesseBegrenzt voll(100);
            QCOMPARE(codeVon([&] { EinstellungenNeuAnlegen(u.daten, *u.desktop); }), EFBIG);
        }
        // The user's file is back in its place; the record holds the defaults.
        QCOMPARE(u.datei(), verbinden(z));
        QCOMPARE(u.daten.TaskleistenAbstand, QStringLiteral("450"));
        QCOMPARE(u.eintraege(), QStringList{QStringLiteral("KtFlinko.ini")});
    }

    // Putting the old file back fails as well: the failure reported is the
    // first one, the one that kept the defaults from being written.
    void zuruecklegenScheitertMeldetErstenFehler()
    {
        Umgebung u;
        QList<QByteArray> z = zeilen();
        z[28] = "x";
        u.schreibe(verbinden(z));
        {
            DateiGroesseBegrenzt voll(100);
            UmbenennenScheitert zurueck(".bak", EXDEV);
            QCOMPARE(codeVon([&] { EinstellungenNeuAnlegen(u.daten, *u.desktop); }), EFBIG);
        }
        QCOMPARE(u.tmp.lies(QStringLiteral("start/KtFlinko.ini.bak")), verbinden(z));
        QCOMPARE(u.daten.LeistenNummer, QStringLiteral("1"));
    }

    void neuAnlegenBehaeltAlteDateiAlsSicherung()
    {
        Umgebung u;
        QList<QByteArray> z = zeilen();
        z[28] = "x";
        u.schreibe(verbinden(z));
        u.tmp.datei(QStringLiteral("start/KtFlinko.ini.bak"), "ältere Sicherung");
        EinstellungenNeuAnlegen(u.daten, *u.desktop);
        QCOMPARE(u.datei(), kStandardDatei);
        QCOMPARE(u.tmp.lies(QStringLiteral("start/KtFlinko.ini.bak")), verbinden(z));
    }

    // The defaults over a settings file that is a link: the link stays and
    // the file it leads to gets the defaults; the backup is a plain copy of
    // the damaged text, written over a link planted at its name rather than
    // through it.
    void neuAnlegenUeberVerknuepfung_data()
    {
        QTest::addColumn<bool>("sicherungGepflanzt");
        QTest::newRow("noch keine Sicherung") << false;
        QTest::newRow("eine als Sicherung gepflanzte Verknüpfung") << true;
    }
    void neuAnlegenUeberVerknuepfung()
    {
        QFETCH(bool, sicherungGepflanzt);
        Umgebung u;
        const QByteArray kaputt = verbinden(zeilen().mid(0, 12));
        const QString echt = u.tmp.datei(QStringLiteral("woanders/flinko.ini"), kaputt);
        QVERIFY(QFile::link(echt, u.tmp.pfad(QStringLiteral("start/KtFlinko.ini"))));
        const QString opfer = u.tmp.datei(QStringLiteral("privat/geheim.txt"), "geheim");
        if (sicherungGepflanzt)
            QVERIFY(QFile::link(opfer, u.tmp.pfad(QStringLiteral("start/KtFlinko.ini.bak"))));

        EinstellungenNeuAnlegen(u.daten, *u.desktop);

        QCOMPARE(QFileInfo(u.tmp.pfad(QStringLiteral("start/KtFlinko.ini"))).symLinkTarget(), echt);
        QCOMPARE(u.tmp.lies(QStringLiteral("woanders/flinko.ini")), kStandardDatei);
        QVERIFY(!QFileInfo(u.tmp.pfad(QStringLiteral("start/KtFlinko.ini.bak"))).isSymLink());
        QCOMPARE(u.tmp.lies(QStringLiteral("start/KtFlinko.ini.bak")), kaputt);
        QCOMPARE(u.tmp.lies(QStringLiteral("privat/geheim.txt")), QByteArray("geheim"));
    }

    // Only a regular file is read, without blocking and without end; anything
    // else is damaged and moved aside for the defaults.
    void nurGewoehnlicheDateien_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("sicherung");  // what the backup is then
        QTest::newRow("Pipe") << "fifo" << int(S_IFIFO);
        QTest::newRow("Verknüpfung auf /dev/zero") << "/dev/zero" << int(S_IFLNK);
        QTest::newRow("Verknüpfung auf /dev/null") << "/dev/null" << int(S_IFLNK);
        QTest::newRow("Ordner") << "ordner" << int(S_IFDIR);
    }
    void nurGewoehnlicheDateien()
    {
        QFETCH(QString, art);
        Umgebung u;
        const QString pfad = u.tmp.pfad(QStringLiteral("start/KtFlinko.ini"));
        const QByteArray name = QFile::encodeName(pfad);
        if (art == u"fifo")
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        else if (art == u"ordner")
            u.tmp.ordner(QStringLiteral("start/KtFlinko.ini"));
        else
            QVERIFY(QFile::link(art, pfad));

        // Should the load wait for a writer on the pipe, which never comes,
        // the watchdog sets it free instead of letting the test hang: and
        // the test fails.
        int code = 0;
        bool gewartet = false;
        {
            Waechter waechter(std::chrono::seconds(5), [&] { return pipeFreigeben(name); });
            try {
                EinstellungenLaden(u.daten, *u.desktop);
            } catch (const PlatformError &e) {
                code = e.code();
            }
            waechter.fertig();
            gewartet = waechter.eingegriffen();
        }
        QCOMPARE(code, int(Fehlercode::KeineDatei));
        QVERIFY2(!gewartet, "the load waited for a writer");

        // The defaults take its place; it is kept as the backup, as it was.
        EinstellungenNeuAnlegen(u.daten, *u.desktop);
        QCOMPARE(u.datei(), kStandardDatei);
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(u.tmp.pfad(QStringLiteral("start/KtFlinko.ini.bak"))).constData(), &st), 0);
        QTEST(int(st.st_mode & S_IFMT), "sicherung");
    }

    // A file is read up to 256 KiB: its 30 lines have to fit in that, or it
    // counts as damaged, like a short one.
    void grenzeDesLesens_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("code");
        constexpr qsizetype grenze = 256 * 1024;
        QList<QByteArray> riesig = zeilen();
        riesig[12] = QByteArray(10 * 1024 * 1024, 'N');
        QTest::newRow("ein 10 MB langer Tastenname") << verbinden(riesig) << int(Fehlercode::DateiZuGross);
        QList<QByteArray> knapp = zeilen();
        knapp[29] = QByteArray(grenze - verbinden(zeilen().mid(0, 29)).size(), 'x');
        QTest::newRow("30 Zeilen füllen 256 KiB, kein Zeilenende") << verbinden(knapp).chopped(2) << 0;
        QTest::newRow("... und ein Byte mehr") << verbinden(knapp).chopped(1) << int(Fehlercode::DateiZuGross);
        QTest::newRow("30 Zeilen füllen 256 KiB, CR LF abgeschnitten") << verbinden(knapp) << int(Fehlercode::DateiZuGross);
        QList<QByteArray> mitEnde = zeilen();
        mitEnde[29] = QByteArray(grenze - verbinden(zeilen().mid(0, 29)).size() - 2, 'x');
        QTest::newRow("30 Zeilen mit CR LF füllen 256 KiB") << verbinden(mitEnde) << 0;
        QTest::newRow("... und weitere Zeilen danach") << verbinden(mitEnde) + QByteArray(1024 * 1024, '\n') << 0;
        QTest::newRow("29 Zeilen, dann 1 MB ohne Zeilenende")
            << verbinden(zeilen().mid(0, 29)) + QByteArray(1024 * 1024, 'y') << int(Fehlercode::DateiZuGross);
    }
    void grenzeDesLesens()
    {
        QFETCH(QByteArray, inhalt);
        Umgebung u;
        u.schreibe(inhalt);
        int code = 0;
        try {
            EinstellungenLaden(u.daten, *u.desktop);
        } catch (const PlatformError &e) {
            code = e.code();
        }
        QTEST(code, "code");
        if (code == 0)
            QCOMPARE(u.daten.TastenName[0], QStringLiteral("w13"));
    }

    // Modern editors save UTF-8 with a byte-order mark: read as UTF-8,
    // without the mark; the next save writes Windows-1252 again.
    void utf8MitBom()
    {
        Umgebung u;
        QList<QByteArray> z = zeilen();
        z[0] = "\xEF\xBB\xBF" "C:\\B\xC3\xBC" "RO";
        z[12] = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC";
        z[13] = "\xCE\xA9mega";
        u.schreibe(verbinden(z));
        EinstellungenLaden(u.daten, *u.desktop);
        QCOMPARE(u.daten.ProgrammVerzeichnis[0], QStringLiteral("C:\\BüRO"));
        QCOMPARE(u.daten.TastenName[0], QStringLiteral("Grüße €"));
        QCOMPARE(u.daten.TastenName[1], QStringLiteral("Ωmega"));
        QCOMPARE(u.daten.TaskleistenAbstand, QStringLiteral("w30"));

        EinstellungenSpeichern(u.daten, *u.desktop);
        QList<QByteArray> erwartet = zeilen();
        erwartet[0] = "C:\\B\xFCRO";
        erwartet[12] = "Gr\xFC\xDF" "e \x80";
        erwartet[13] = "?mega";
        QCOMPARE(u.datei(), verbinden(erwartet));
    }

    // The remains of a mark at the start of the first setting are not
    // written: the file would read back as UTF-8.
    void keinBomBeimSchreiben()
    {
        Umgebung u;
        u.schreibe(kStandardDatei);
        EinstellungenLaden(u.daten, *u.desktop);
        u.daten.ProgrammVerzeichnis[0] = QStringLiteral("ï»¿ï»¿C:\\BÜRO");
        u.daten.TastenName[0] = QStringLiteral("Grüße");
        EinstellungenSpeichern(u.daten, *u.desktop);
        QCOMPARE(u.datei(), Einstellungstext::mit({{1, "C:\\B\xDCRO"}, {13, "Gr\xFC\xDF" "e"}}));
        QCOMPARE(u.daten.ProgrammVerzeichnis[0], QStringLiteral("C:\\BÜRO"));
        QCOMPARE(u.daten.TastenName[0], QStringLiteral("Grüße"));
    }

    // A setting with a line feed would shift every later line: the save
    // refuses it and leaves the file as it was.
    void zeilenumbruchWirdNichtGespeichert()
    {
        Umgebung u;
        u.schreibe(kStandardDatei);
        EinstellungenLaden(u.daten, *u.desktop);
        u.daten.ProgrammDatei[0] = QStringLiteral("C:\\ZWEI\nZEILEN.EXE");
        QCOMPARE(codeVon([&] { EinstellungenSpeichern(u.daten, *u.desktop); }), int(Fehlercode::Zeilenumbruch));
        QCOMPARE(u.datei(), kStandardDatei);
        // A lone CR read from a file is no line end here and goes back as it came.
        u.daten.ProgrammDatei[0] = QStringLiteral("a\rb\r");
        EinstellungenSpeichern(u.daten, *u.desktop);
        QCOMPARE(Einstellungstext::zeile(u.datei(), 7), QByteArray("a\rb\r"));
        QCOMPARE(u.daten.ProgrammDatei[0], QStringLiteral("a\rb\r"));
    }

    // The settings file is the one in the directory the program started in,
    // by its native path: a drive mounted meanwhile that takes the start
    // drive's letter, a start directory whose name holds a "\" or is not
    // UTF-8, none of them leads the file elsewhere.
    void startverzeichnisNativ_data()
    {
        QTest::addColumn<QByteArray>("ordner");
        QTest::newRow("Backslash im Namen") << QByteArray("a\\b");
        QTest::newRow("Latin-1-Name") << QByteArray("M\xFCller");
    }
    void startverzeichnisNativ()
    {
        QFETCH(QByteArray, ordner);
        TestVerzeichnis tmp;
        tmp.ordner(QStringLiteral("a/b"));
        tmp.datei(QStringLiteral("a/b/KtFlinko.ini"), kStandardDatei);
        const QByteArray nativ = QFile::encodeName(tmp.pfad()) + '/' + ordner;
        QCOMPARE(::mkdir(nativ.constData(), 0755), 0);
        // QTemporaryDir cannot remove a name that is not UTF-8.
        const auto aufraeumen = qScopeGuard([&] {
            for (const char *name : {"/KtFlinko.ini", "/KtFlinko.ini.bak"})
                ::unlink((nativ + name).constData());
            ::rmdir(nativ.constData());
        });
        FakeDesktop desktop({{QLatin1Char('C'), tmp.pfad(), {}}}, QFile::decodeName(nativ));
        desktop.nativesVerzeichnis = nativ;
        EinstellDaten daten;
        StartVerzeichnisMerken(daten, desktop.CurrentDirectory(), desktop.CurrentNativeDirectory());

        // No file there yet: the defaults go there, and load back.
        QCOMPARE(codeVon([&] { EinstellungenLaden(daten, desktop); }), ENOENT);
        EinstellungenNeuAnlegen(daten, desktop);
        daten.TastenName[0] = QStringLiteral("Hier");
        EinstellungenSpeichern(daten, desktop);

        QVERIFY(::access((nativ + "/KtFlinko.ini").constData(), F_OK) == 0);
        QCOMPARE(daten.TastenName[0], QStringLiteral("Hier"));
        // The look-alike path stays untouched.
        QCOMPARE(tmp.lies(QStringLiteral("a/b/KtFlinko.ini")), kStandardDatei);
    }

    void laufwerkeWandern()
    {
        // Started in D:\start on a stick; then another stick is mounted and
        // the letters are handed out afresh in a way that puts it on D:.
        TestVerzeichnis tmp;
        tmp.ordner(QStringLiteral("c"));
        tmp.datei(QStringLiteral("stick1/start/KtFlinko.ini"), kStandardDatei);
        tmp.datei(QStringLiteral("stick0/start/KtFlinko.ini"), "fremd");
        FakeDesktop desktop({{QLatin1Char('C'), tmp.pfad(QStringLiteral("c")), {}}, {QLatin1Char('D'), tmp.pfad(QStringLiteral("stick1")), {}}},
                            tmp.pfad(QStringLiteral("stick1/start")));
        EinstellDaten daten;
        StartVerzeichnisMerken(daten, desktop.CurrentDirectory(), desktop.CurrentNativeDirectory());
        QCOMPARE(daten.StartVerzeichnis, QStringLiteral("D:\\start"));
        EinstellungenLaden(daten, desktop);

        desktop.laufwerkListe = {{QLatin1Char('C'), tmp.pfad(QStringLiteral("c")), {}},
                                 {QLatin1Char('D'), tmp.pfad(QStringLiteral("stick0")), {}},
                                 {QLatin1Char('E'), tmp.pfad(QStringLiteral("stick1")), {}}};
        daten.TastenName[0] = QStringLiteral("Neu");
        EinstellungenSpeichern(daten, desktop);

        QCOMPARE(tmp.lies(QStringLiteral("stick0/start/KtFlinko.ini")), QByteArray("fremd"));
        QCOMPARE(tmp.lies(QStringLiteral("stick1/start/KtFlinko.ini")), Einstellungstext::mit({{13, "Neu"}}));
    }

    // The longest texts the dialog lets through: six names as long as the
    // name box takes and twelve paths as long as the system takes. Saved and
    // loaded back whole: a save never writes what the next start refuses.
    void laengsteWerteKommenZurueck()
    {
        Umgebung u;
        u.schreibe(kStandardDatei);
        EinstellungenLaden(u.daten, *u.desktop);
        const QString pfad = QStringLiteral("C:\\") + QString(PATH_MAX - 1 - 3, u'p');
        for (int i = 0; i < 6; ++i) {
            u.daten.ProgrammVerzeichnis[i] = pfad;
            u.daten.ProgrammDatei[i] = pfad;
            u.daten.TastenName[i] = QString(32767, u'ä');
        }
        const EinstellDaten gesetzt = u.daten;
        EinstellungenSpeichern(u.daten, *u.desktop);

        EinstellDaten neu;
        StartVerzeichnisMerken(neu, u.daten.StartVerzeichnis, u.daten.StartVerzeichnisNativ);
        EinstellungenLaden(neu, *u.desktop);
        for (const DateiFeld &f : DateiFelder())
            QCOMPARE(f.feld(neu), f.feld(const_cast<EinstellDaten &>(gesetzt)));
    }

    // More than the load reads is not written at all: the file stays as it
    // was, or stays away, and the failure says which.
    void zuGrossWirdNichtGeschrieben_data()
    {
        QTest::addColumn<bool>("gibtDatei");
        QTest::addColumn<int>("verbleib");
        QTest::newRow("über der alten Datei") << true << int(Dateiverbleib::Behalten);
        QTest::newRow("ohne Datei") << false << int(Dateiverbleib::NichtGeschrieben);
    }
    void zuGrossWirdNichtGeschrieben()
    {
        QFETCH(bool, gibtDatei);
        QFETCH(int, verbleib);
        Umgebung u;
        u.schreibe(kStandardDatei);
        EinstellungenLaden(u.daten, *u.desktop);
        if (!gibtDatei)
            QVERIFY(QFile::remove(u.tmp.pfad(QStringLiteral("start/KtFlinko.ini"))));
        // Eight names at the box's limit: 262,136 bytes before the line ends.
        for (QString &name : u.daten.TastenName)
            name = QString(32767, u'N');
        u.daten.ProgrammDatei[0] = QString(32767, u'D');
        u.daten.ProgrammDatei[1] = QString(32767, u'D');
        QCOMPARE(verbleibVon([&] { EinstellungenSpeichern(u.daten, *u.desktop); }),
                 std::make_pair(int(Fehlercode::DateiZuGross), Dateiverbleib(verbleib)));
        QCOMPARE(u.eintraege(), gibtDatei ? QStringList{QStringLiteral("KtFlinko.ini")} : QStringList{});
        if (gibtDatei)
            QCOMPARE(u.datei(), kStandardDatei);
        QCOMPARE(u.daten.TastenName[5], QString(32767, u'N'));
    }

    // What became of the file when a save fails, as the user is told.
    void verbleibNachFehler_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("verbleib");
        QTest::newRow("Platte voll") << "voll" << int(EFBIG) << int(Dateiverbleib::Behalten);
        QTest::newRow("Platte voll, keine Datei") << "voll ohne Datei" << int(EFBIG) << int(Dateiverbleib::NichtGeschrieben);
        QTest::newRow("Ordner gelöscht") << "gelöscht" << int(ENOENT) << int(Dateiverbleib::MitOrdnerFort);
        QTest::newRow("Ordner umbenannt") << "umbenannt" << int(ENOENT) << int(Dateiverbleib::MitOrdnerFort);
        // Renamed, and a new folder with its own settings put at its path
        // (another bar may live there): that file is not this bar's.
        QTest::newRow("Ordner ersetzt") << "ersetzt" << int(Fehlercode::StartordnerErsetzt) << int(Dateiverbleib::MitOrdnerFort);
    }
    void verbleibNachFehler()
    {
        QFETCH(QString, fall);
        QFETCH(int, code);
        QFETCH(int, verbleib);
        Umgebung u;
        u.schreibe(kStandardDatei);
        EinstellungenLaden(u.daten, *u.desktop);
        u.daten.TastenName[0] = QStringLiteral("Neu");
        const QString start = u.tmp.pfad(QStringLiteral("start"));
        std::pair<int, Dateiverbleib> ergebnis;
        if (fall.startsWith(u"voll")) {
            if (fall.endsWith(u"ohne Datei"))
                QVERIFY(QFile::remove(start + QStringLiteral("/KtFlinko.ini")));
            DateiGroesseBegrenzt voll(100);
            ergebnis = verbleibVon([&] { EinstellungenSpeichern(u.daten, *u.desktop); });
        } else {
            if (fall == u"gelöscht")
                QVERIFY(QDir(start).removeRecursively());
            else
                QVERIFY(QDir().rename(start, start + QStringLiteral(".alt")));
            if (fall == u"ersetzt")
                u.schreibe("fremd");
            ergebnis = verbleibVon([&] { EinstellungenSpeichern(u.daten, *u.desktop); });
            // Nothing written anywhere: not in the old folder, nor in the new.
            if (fall == u"ersetzt")
                QCOMPARE(u.eintraege(), QStringList{QStringLiteral("KtFlinko.ini")});
            if (fall == u"ersetzt")
                QCOMPARE(u.datei(), QByteArray("fremd"));
            if (fall != u"gelöscht")
                QCOMPARE(u.tmp.lies(QStringLiteral("start.alt/KtFlinko.ini")), kStandardDatei);
        }
        QCOMPARE(ergebnis, std::make_pair(code, Dateiverbleib(verbleib)));
        QCOMPARE(u.daten.TastenName[0], QStringLiteral("Neu"));
    }

    // A folder swapped under the running bar: neither a load nor the
    // defaults go into the folder now at its path.
    void ersetzterOrdnerWirdNichtGelesen()
    {
        Umgebung u;
        u.schreibe(kStandardDatei);
        const QString start = u.tmp.pfad(QStringLiteral("start"));
        QVERIFY(QDir().rename(start, start + QStringLiteral(".alt")));
        u.schreibe("fremd");
        QCOMPARE(codeVon([&] { EinstellungenLaden(u.daten, *u.desktop); }), int(Fehlercode::StartordnerErsetzt));
        QCOMPARE(codeVon([&] { EinstellungenNeuAnlegen(u.daten, *u.desktop); }), int(Fehlercode::StartordnerErsetzt));
        QCOMPARE(u.eintraege(), QStringList{QStringLiteral("KtFlinko.ini")});
        QCOMPARE(u.datei(), QByteArray("fremd"));
    }

    // The new text took the old one's place, but the folder's sync failed:
    // the file reads back the new text, and so does the record.
    void nichtSicherGeschrieben()
    {
        Umgebung u;
        u.schreibe(kStandardDatei);
        EinstellungenLaden(u.daten, *u.desktop);
        u.daten.TastenName[0] = QStringLiteral("Grüße Ω");
        std::pair<int, Dateiverbleib> ergebnis;
        {
            OrdnerSyncScheitert scheitert;
            ergebnis = verbleibVon([&] { EinstellungenSpeichern(u.daten, *u.desktop); });
        }
        QCOMPARE(ergebnis, std::make_pair(int(EIO), Dateiverbleib::NichtSicher));
        QCOMPARE(u.datei(), Einstellungstext::mit({{13, "Gr\xFC\xDF" "e ?"}}));
        QCOMPARE(u.daten.TastenName[0], QStringLiteral("Grüße ?"));
    }

    // A folder that takes no new file: only a text of one page is written
    // over the old file, since a kill can tear a larger write. A larger one
    // is refused and the file kept.
    void anOrtNurEineSeite()
    {
        Umgebung u;
        u.schreibe(kStandardDatei);
        EinstellungenLaden(u.daten, *u.desktop);
        u.daten.TastenName[0] = QString(int(::sysconf(_SC_PAGESIZE)), u'x');
        u.modus(QStringLiteral("start"), 0555);
        std::pair<int, Dateiverbleib> ergebnis;
        {
            OhneDateiRechte gesperrt;
            ergebnis = verbleibVon([&] { EinstellungenSpeichern(u.daten, *u.desktop); });
        }
        u.modus(QStringLiteral("start"), 0755);
        QCOMPARE(ergebnis, std::make_pair(int(Fehlercode::NurAmOrtZuGross), Dateiverbleib::Behalten));
        QCOMPARE(u.datei(), kStandardDatei);
    }

    // Another user plants KtFlinko.ini, in a folder others may write, as a
    // link to a private file of the user's. The link is no settings file:
    // its target is never read, written or copied; the link is moved aside
    // as the backup, and the defaults take its place.
    void fremdeVerknuepfung_data()
    {
        QTest::addColumn<QString>("wo");
        QTest::newRow("KtFlinko.ini beim Start") << "start";
        QTest::newRow("KtFlinko.ini vor dem Speichern") << "speichern";
    }
    void fremdeVerknuepfung()
    {
        QFETCH(QString, wo);
        if (::geteuid() != 0)
            QSKIP("a link of another user's needs root to make");
        Umgebung u;
        // A shared folder of someone else's, not sticky: the kernel's
        // protection of links in sticky folders does not apply.
        u.modus(QStringLiteral("start"), 0777);
        QVERIFY(::chown(QFile::encodeName(u.tmp.pfad(QStringLiteral("start"))).constData(), 65534, 65534) == 0);
        const QString opfer = u.tmp.datei(QStringLiteral("privat/geheim.txt"), "geheim\r\n");
        ::chmod(QFile::encodeName(opfer).constData(), 0600);
        const QByteArray verknuepfung = QFile::encodeName(u.tmp.pfad(QStringLiteral("start/KtFlinko.ini")));
        const auto pflanzen = [&] {
            QVERIFY(::symlink(QFile::encodeName(opfer).constData(), verknuepfung.constData()) == 0);
            QVERIFY(::lchown(verknuepfung.constData(), 65534, 65534) == 0);
        };
        if (wo == u"start") {
            pflanzen();
            QCOMPARE(codeVon([&] { EinstellungenLaden(u.daten, *u.desktop); }), int(Fehlercode::KeineDatei));
            EinstellungenNeuAnlegen(u.daten, *u.desktop);
            QVERIFY(QFileInfo(u.tmp.pfad(QStringLiteral("start/KtFlinko.ini.bak"))).isSymLink());
        } else {
            u.schreibe(kStandardDatei);
            EinstellungenLaden(u.daten, *u.desktop);
            QVERIFY(QFile::remove(u.tmp.pfad(QStringLiteral("start/KtFlinko.ini"))));
            pflanzen();
            u.daten.TastenName[0] = QStringLiteral("Neu");
            EinstellungenSpeichern(u.daten, *u.desktop);
        }
        QCOMPARE(u.tmp.lies(QStringLiteral("privat/geheim.txt")), QByteArray("geheim\r\n"));
        QCOMPARE(u.modusVon(QStringLiteral("privat/geheim.txt")), mode_t(0600));
        QCOMPARE(u.eintraege(QStringLiteral("privat")), QStringList{QStringLiteral("geheim.txt")});
        QVERIFY(!QFileInfo(u.tmp.pfad(QStringLiteral("start/KtFlinko.ini"))).isSymLink());
        QCOMPARE(u.datei(), wo == u"start" ? kStandardDatei : Einstellungstext::mit({{13, "Neu"}}));
    }

    // The user's own link to a damaged file: the backup copies its text, and
    // is no more open than the file it copies, whatever stood at its name.
    void sicherungNichtOffenerAlsQuelle_data()
    {
        QTest::addColumn<bool>("alteSicherung");
        QTest::newRow("keine Sicherung") << false;
        QTest::newRow("eine Sicherung für alle lesbar") << true;
    }
    void sicherungNichtOffenerAlsQuelle()
    {
        QFETCH(bool, alteSicherung);
        Umgebung u;
        const QString echt = u.tmp.datei(QStringLiteral("woanders/flinko.ini"), "kaputt");
        ::chmod(QFile::encodeName(echt).constData(), 0600);
        QVERIFY(QFile::link(echt, u.tmp.pfad(QStringLiteral("start/KtFlinko.ini"))));
        if (alteSicherung) {
            u.tmp.datei(QStringLiteral("start/KtFlinko.ini.bak"), "alt");
            u.modus(QStringLiteral("start/KtFlinko.ini.bak"), 0644);
        }
        const mode_t vorher = ::umask(022);
        EinstellungenNeuAnlegen(u.daten, *u.desktop);
        ::umask(vorher);
        QCOMPARE(u.tmp.lies(QStringLiteral("start/KtFlinko.ini.bak")), QByteArray("kaputt"));
        QCOMPARE(u.modusVon(QStringLiteral("start/KtFlinko.ini.bak")), mode_t(0600));
    }
};

QTEST_GUILESS_MAIN(TestEinstellungsdatei)
#include "tst_einstellungsdatei.moc"
