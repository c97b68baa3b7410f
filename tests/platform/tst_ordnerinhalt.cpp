#include "platform/Dateimuster.h"
#include "platform/Ordnerinhalt.h"
#include "platform/PlatformError.h"

#include "Pruefhilfen.h"
#include "TestVerzeichnis.h"

#include <QFile>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

class TestOrdnerinhalt : public QObject {
    Q_OBJECT

private slots:
    void muster_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("passt");

        QTest::newRow("same case") << "*.EXE" << "EDIT.EXE" << true;
        QTest::newRow("small letters") << "*.EXE" << "edit.exe" << true;
        QTest::newRow("mixed") << "*.EXE" << "Edit.eXe" << true;
        QTest::newRow("other type") << "*.EXE" << "edit.com" << false;
        QTest::newRow("type only in the middle") << "*.EXE" << "edit.exe.bak" << false;
        QTest::newRow("type too short") << "*.EXE" << "edit.ex" << false;
        QTest::newRow("no dot") << "*.EXE" << "exe" << false;
        QTest::newRow("two dots") << "*.EXE" << "v1.2.exe" << true;
        QTest::newRow("non-ASCII name") << "*.EXE" << "Größe.exe" << true;
        QTest::newRow("*.* without a dot") << "*.*" << "README" << true;
        QTest::newRow("*.* with dots") << "*.*" << "a.b.c" << true;
        QTest::newRow("X.* takes X") << "LIES.*" << "lies" << true;
        QTest::newRow("X.* not XY") << "LIES.*" << "liesmich" << false;
        QTest::newRow("list, first") << "*.EXE;*.COM" << "a.exe" << true;
        QTest::newRow("list, second") << "*.EXE;*.COM" << "a.COM" << true;
        QTest::newRow("list, neither") << "*.EXE;*.COM" << "a.bat" << false;
        QTest::newRow("? is one character") << "?.EXE" << "ä.exe" << true;
        QTest::newRow("? is not two") << "?.EXE" << "ab.exe" << false;
        QTest::newRow("stars fall back") << "A*B*C" << "aXbYbZc" << true;
        QTest::newRow("* alone") << "*" << "README" << true;
        QTest::newRow("ending without a dot") << "*EXE" << "exe" << true;
        QTest::newRow("ending longer than the name") << "*.EXE" << "EXE" << false;
        QTest::newRow("ending with ?") << "*.E?E" << "a.exe" << true;
        QTest::newRow("ending ?, wrong length") << "*.E?E" << "a.exxe" << false;
        QTest::newRow("many stars, no match") << "a*a*a*a*b" << "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac" << false;
    }
    void muster()
    {
        QFETCH(QString, muster);
        QFETCH(QString, name);
        QTEST(Dateimuster(muster).Passt(QFile::encodeName(name)), "passt");
    }

    void lesen()
    {
        TestVerzeichnis t;
        for (const char *datei : {"b.exe", "A.exe", "a.exe", "Zeta.txt", "ä.exe", ".versteckt"})
            t.datei(QLatin1String("o/") + QString::fromUtf8(datei));
        for (const char *ordner : {"Unter", "alpha", ".git"})
            t.ordner(QLatin1String("o/") + QLatin1String(ordner));
        t.ordner(QStringLiteral("ziel"));
        t.datei(QStringLiteral("ziel.exe"));
        QVERIFY(::symlink(qPrintable(t.pfad("ziel")), qPrintable(t.pfad("o/verweis"))) == 0);
        QVERIFY(::symlink(qPrintable(t.pfad("ziel.exe")), qPrintable(t.pfad("o/kurz.exe"))) == 0);
        QVERIFY(::symlink(qPrintable(t.pfad("fehlt")), qPrintable(t.pfad("o/tot.exe"))) == 0);
        QVERIFY(::mkfifo(qPrintable(t.pfad("o/rohr.exe")), 0600) == 0);

        const Ordnerinhalt inhalt = Ordnerinhalt::Lesen(t.pfad("o"));

        // Hidden entries, the dangling link and the pipe are not listed.
        QCOMPARE(inhalt.Ordner(), (QStringList{"alpha", "Unter", "verweis"}));
        QCOMPARE(inhalt.AnzahlDateien(), 6);
        QCOMPARE(inhalt.Dateien(Dateimuster(QStringLiteral("*.*"))),
                 (QStringList{"A.exe", "a.exe", "b.exe", "kurz.exe", "Zeta.txt", QStringLiteral("ä.exe")}));
        QCOMPARE(inhalt.Dateien(Dateimuster(QStringLiteral("*.TXT"))), QStringList{"Zeta.txt"});
    }

    // The file list sorts names kept as bytes; it must give the order of
    // ListenReihenfolge, which the directory list uses, for ASCII and other
    // names side by side: case ties, prefixes, letters beyond ASCII that fold
    // ("É" and "é"), and characters that sort between ASCII letters' cases.
    void dateienWieListenReihenfolge()
    {
        TestVerzeichnis t;
        const QStringList namen{"b", "B", "a", "ab", "AB", "Ab", "a_", "a[", "A[", "Éa", "éa", "éB", "Eb", "e",
                                "ß", "Straße", "STRASSE", "z", "Z~", "ä", "Ä", "ä1", "ü.exe", "Ü.EXE", "1", "~"};
        for (const QString &name : namen)
            t.datei(QStringLiteral("o/") + name);
        QStringList erwartet = namen;
        std::sort(erwartet.begin(), erwartet.end(), ListenReihenfolge);

        QCOMPARE(Ordnerinhalt::Lesen(t.pfad("o")).Dateien(Dateimuster(QStringLiteral("*.*"))), erwartet);
    }

    void lesenScheitert_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<int>("code");
        QTest::newRow("missing") << "fehlt" << ENOENT;
        QTest::newRow("a file") << "datei" << ENOTDIR;
    }
    void lesenScheitert()
    {
        QFETCH(QString, pfad);
        QFETCH(int, code);
        TestVerzeichnis t;
        t.datei(QStringLiteral("datei"));
        QCOMPARE(codeVon([&] { Ordnerinhalt::Lesen(t.pfad(pfad)); }), code);
    }
};

QTEST_GUILESS_MAIN(TestOrdnerinhalt)
#include "tst_ordnerinhalt.moc"
