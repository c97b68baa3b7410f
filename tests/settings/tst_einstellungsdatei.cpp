#include "Einstellungstext.h"
#include "FakeDesktop.h"
#include "TestVerzeichnis.h"

#include "platform/Codepage.h"
#include "platform/PlatformError.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 30 lines as a test writes them: line n holds "w<n>" unless replaced.
QList<QByteArray> Zeilen()
{
    QList<QByteArray> z;
    for (int n = 1; n <= 30; ++n)
        z << "w" + QByteArray::number(n);
    return z;
}

QByteArray Verbinden(const QList<QByteArray> &zeilen, const QByteArray &ende = "\r\n")
{
    QByteArray out;
    for (const QByteArray &z : zeilen)
        out += z + ende;
    return out;
}

const QByteArray kStandardDatei = Einstellungstext::Standard();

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
            daten.StartVerzeichnis = desktop->CurrentDirectory();
        }
        void schreibe(const QByteArray &inhalt) { tmp.datei(QStringLiteral("start/KtFlinko.ini"), inhalt); }
        QByteArray datei() const { return tmp.lies(QStringLiteral("start/KtFlinko.ini")); }
    };

private slots:
    void standardDateiIstByteGenau()
    {
        Umgebung u;
        u.daten.StartLaufwerk = QStringLiteral("X");  // run-time fields stay as they are
        EinstellungenNeuAnlegen(u.daten, *u.desktop);
        QCOMPARE(u.datei().size(), 458);
        QCOMPARE(u.datei(), kStandardDatei);
        QCOMPARE(u.daten.ProgrammDatei[5], QStringLiteral("Kein Start-Programm definiert!"));
        QCOMPARE(u.daten.TastenName[0], QStringLiteral("Frei"));
        QCOMPARE(u.daten.LeistenNummer, QStringLiteral("1"));
        QCOMPARE(u.daten.TaskleistenAbstand, QStringLiteral("450"));
        QCOMPARE(u.daten.StartLaufwerk, QStringLiteral("X"));
        QVERIFY(!u.tmp.gibt(QStringLiteral("start/KtFlinko.ini.bak")));
    }

    void feldTabelleInDateiReihenfolge()
    {
        // The order is what files on disk rely on: spot-check the boundaries.
        const auto &f = DateiFelder();
        QCOMPARE(QString::fromLatin1(f[0].name), QStringLiteral("ProgrammVerzeichnis1"));
        QCOMPARE(QString::fromLatin1(f[6].name), QStringLiteral("ProgrammDatei1"));
        QCOMPARE(QString::fromLatin1(f[12].name), QStringLiteral("TastenName1"));
        QCOMPARE(QString::fromLatin1(f[18].name), QStringLiteral("ZusatzAktiv"));
        QCOMPARE(QString::fromLatin1(f[23].name), QStringLiteral("LeistenNummer"));
        QCOMPARE(QString::fromLatin1(f[28].name), QStringLiteral("PositionsIndex"));
        QCOMPARE(QString::fromLatin1(f[29].name), QStringLiteral("TaskleistenAbstand"));
    }

    void laden_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("zeile1");
        QTest::addColumn<QString>("zeile29");
        QTest::addColumn<QString>("zeile30");

        QTest::newRow("30 lines CR LF") << Verbinden(Zeilen()) << "w1" << "w29" << "w30";
        QTest::newRow("lines after the 30th ignored") << Verbinden(Zeilen() + QList<QByteArray>{"x31", "x32"}) << "w1" << "w29" << "w30";
        QTest::newRow("29 lines and one more CR LF: empty 30th")
            << Verbinden(Zeilen().mid(0, 29)) + "\r\n" << "w1" << "w29" << "";
        QTest::newRow("last line without line end") << Verbinden(Zeilen()).chopped(2) << "w1" << "w29" << "w30";
        QTest::newRow("lone LF as line end") << Verbinden(Zeilen(), "\n") << "w1" << "w29" << "w30";
        QList<QByteArray> blanks = Zeilen();
        blanks[0] = "  C:\\Mit Blank  ";
        blanks[28] = "";
        QTest::newRow("blanks kept, empty line empty") << Verbinden(blanks) << "  C:\\Mit Blank  " << "" << "w30";
        QList<QByteArray> umlaut = Zeilen();
        umlaut[0] = "C:\\B\xc3\x9c" "RO";  // UTF-8 bytes are read as two 1252 characters
        umlaut[29] = "\xe4\x80\x9f";
        QTest::newRow("Windows-1252 bytes") << Verbinden(umlaut) << QString::fromUtf8("C:\\BÃ\u0153RO") << "w29" << QString::fromUtf8("ä€Ÿ");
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

        QTest::newRow("missing file") << false << QByteArray() << ENOENT << 0;
        QTest::newRow("empty file") << true << QByteArray() << int(Fehlercode::DateiZuKurz) << 0;
        QTest::newRow("29 lines") << true << Verbinden(Zeilen().mid(0, 29)) << int(Fehlercode::DateiZuKurz) << 29;
        QTest::newRow("12 lines, last without end") << true << Verbinden(Zeilen().mid(0, 12)).chopped(2)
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
        try {
            EinstellungenLaden(u.daten, *u.desktop);
            QFAIL("the load should fail");
        } catch (const PlatformError &e) {
            QTEST(e.code(), "code");
        }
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
        QList<QByteArray> z = Zeilen();
        z << "x31";
        u.schreibe(Verbinden(z));
        EinstellungenLaden(u.daten, *u.desktop);
        u.daten.TastenName[2] = QStringLiteral("Büro €");
        u.daten.TastenName[3] = QStringLiteral("Łódź");  // not in the code page
        EinstellungenSpeichern(u.daten, *u.desktop);

        QList<QByteArray> erwartet = Zeilen();
        erwartet[14] = "B\xfcro \x80";
        erwartet[15] = "?\xf3""d?";
        QCOMPARE(u.datei(), Verbinden(erwartet));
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

    void gescheitertesSpeichernLaesstAlteDateiGanz()
    {
        if (::geteuid() == 0)
            QSKIP("root writes into read-only directories");
        Umgebung u;
        u.schreibe(kStandardDatei);
        EinstellungenLaden(u.daten, *u.desktop);
        u.daten.TastenName[0] = QStringLiteral("Neu");
        ::chmod(QFile::encodeName(u.tmp.pfad(QStringLiteral("start"))).constData(), 0555);
        try {
            EinstellungenSpeichern(u.daten, *u.desktop);
            QFAIL("the save should fail");
        } catch (const PlatformError &e) {
            QCOMPARE(e.code(), EACCES);
        }
        ::chmod(QFile::encodeName(u.tmp.pfad(QStringLiteral("start"))).constData(), 0755);
        QCOMPARE(u.datei(), kStandardDatei);
        QCOMPARE(u.daten.TastenName[0], QStringLiteral("Neu"));
    }

    void volleFestplatteLaesstAlteDateiGanz()
    {
        // /dev/full fails every write with ENOSPC: a save that cannot complete.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full");
        Umgebung u;
        u.schreibe(kStandardDatei);
        EinstellungenLaden(u.daten, *u.desktop);
        QFile::remove(u.tmp.pfad(QStringLiteral("start/KtFlinko.ini.neu")));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), u.tmp.pfad(QStringLiteral("start/KtFlinko.ini.neu"))));
        try {
            EinstellungenSpeichern(u.daten, *u.desktop);
            QFAIL("the save should fail");
        } catch (const PlatformError &e) {
            QCOMPARE(e.code(), ENOSPC);
        }
        QCOMPARE(u.datei(), kStandardDatei);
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
    }

    void neuAnlegenScheitertLaesstAlteDatei()
    {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full");
        Umgebung u;
        QList<QByteArray> z = Zeilen();
        z[28] = "x";
        u.schreibe(Verbinden(z));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), u.tmp.pfad(QStringLiteral("start/KtFlinko.ini.neu"))));
        try {
            EinstellungenNeuAnlegen(u.daten, *u.desktop);
            QFAIL("writing the defaults should fail");
        } catch (const PlatformError &e) {
            QCOMPARE(e.code(), ENOSPC);
        }
        // The user's file is back in its place; the record holds the defaults.
        QCOMPARE(u.datei(), Verbinden(z));
        QCOMPARE(u.daten.TaskleistenAbstand, QStringLiteral("450"));
    }

    void neuAnlegenBehaeltAlteDateiAlsSicherung()
    {
        Umgebung u;
        QList<QByteArray> z = Zeilen();
        z[28] = "x";
        u.schreibe(Verbinden(z));
        u.tmp.datei(QStringLiteral("start/KtFlinko.ini.bak"), "ältere Sicherung");
        EinstellungenNeuAnlegen(u.daten, *u.desktop);
        QCOMPARE(u.datei(), kStandardDatei);
        QCOMPARE(u.tmp.lies(QStringLiteral("start/KtFlinko.ini.bak")), Verbinden(z));
    }
};

QTEST_GUILESS_MAIN(TestEinstellungsdatei)
#include "tst_einstellungsdatei.moc"
