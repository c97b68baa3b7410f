#include "platform/files/Dateimuster.h"
#include "platform/files/Ordnerinhalt.h"
#include "platform/messages/PlatformError.h"

#include "Pruefhilfen.h"
#include "TestVerzeichnis.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void modus(const QString &pfad, mode_t modus)
{
    QVERIFY2(::chmod(qPrintable(pfad), modus) == 0, qPrintable(pfad));
}

// A folder "typen" of programs, scripts, entries, links and things that are
// never offered; returns its path.
QString typenOrdner(TestVerzeichnis &t)
{
    const auto datei = [&](const char *name, mode_t m) {
        const QString pfad = t.datei(QStringLiteral("typen/") + QLatin1String(name));
        modus(pfad, m);
    };
    datei("prog", 0755);
    datei("daten", 0644);
    datei("Skript.sh", 0644);
    datei("ausf.sh", 0700);
    datei("firefox.desktop", 0644);
    datei("START.DESKTOP", 0644);
    datei("Alt.EXE", 0644);
    datei("x.COM", 0644);
    datei(".versteckt", 0755);
    t.ordner(QStringLiteral("typen/ordner"));
    const QString o = t.pfad("typen");
    const auto verweis = [&](const char *ziel, const char *name) {
        QVERIFY(::symlink(ziel, qPrintable(o + u'/' + QLatin1String(name))) == 0);
    };
    verweis("prog", "zu-prog");
    verweis("daten", "zu-daten");
    verweis("fehlt", "tot");
    verweis("ordner", "zu-ordner");
    [&] { QVERIFY(::mkfifo(qPrintable(o + QStringLiteral("/rohr")), 0755) == 0); }();
    return o;
}

// The names a pattern takes, as the file list turns them into text.
QStringList dateien(const Ordnerinhalt &inhalt, const QString &muster)
{
    QStringList namen;
    for (const QByteArrayView name : inhalt.Dateinamen(Dateimuster(muster)))
        namen << QFile::decodeName(name.toByteArray());
    return namen;
}

}

class TestOrdnerinhalt : public QObject {
    Q_OBJECT

private slots:
    void muster_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("passt");

        QTest::newRow("gleiche Schreibung") << "*.EXE" << "EDIT.EXE" << true;
        QTest::newRow("Kleinbuchstaben") << "*.EXE" << "edit.exe" << true;
        QTest::newRow("gemischt") << "*.EXE" << "Edit.eXe" << true;
        QTest::newRow("anderer Typ") << "*.EXE" << "edit.com" << false;
        QTest::newRow("Typ nur in der Mitte") << "*.EXE" << "edit.exe.bak" << false;
        QTest::newRow("Typ zu kurz") << "*.EXE" << "edit.ex" << false;
        QTest::newRow("kein Punkt") << "*.EXE" << "exe" << false;
        QTest::newRow("zwei Punkte") << "*.EXE" << "v1.2.exe" << true;
        QTest::newRow("Name nicht ASCII") << "*.EXE" << "Größe.exe" << true;
        QTest::newRow("*.* ohne Punkt") << "*.*" << "README" << true;
        QTest::newRow("*.* mit Punkten") << "*.*" << "a.b.c" << true;
        QTest::newRow("X.* nimmt X") << "LIES.*" << "lies" << true;
        QTest::newRow("X.* nicht XY") << "LIES.*" << "liesmich" << false;
        QTest::newRow("Liste, erstes") << "*.EXE;*.COM" << "a.exe" << true;
        QTest::newRow("Liste, zweites") << "*.EXE;*.COM" << "a.COM" << true;
        QTest::newRow("Liste, keines") << "*.EXE;*.COM" << "a.bat" << false;
        QTest::newRow("? ist ein Zeichen") << "?.EXE" << "ä.exe" << true;
        QTest::newRow("? sind nicht zwei") << "?.EXE" << "ab.exe" << false;
        QTest::newRow("Sterne fallen zurück") << "A*B*C" << "aXbYbZc" << true;
        QTest::newRow("* allein") << "*" << "README" << true;
        QTest::newRow("Endung ohne Punkt") << "*EXE" << "exe" << true;
        QTest::newRow("Endung länger als der Name") << "*.EXE" << "EXE" << false;
        QTest::newRow("Endung mit ?") << "*.E?E" << "a.exe" << true;
        QTest::newRow("Endung ?, falsche Länge") << "*.E?E" << "a.exxe" << false;
        QTest::newRow("viele Sterne, kein Treffer") << "a*a*a*a*b" << "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac" << false;
        // What the DOS masks meant, on Linux.
        QTest::newRow("EXE: Anwendungseintrag") << "*.EXE" << "firefox.desktop" << true;
        QTest::newRow("EXE: Eintrag groß") << "*.EXE" << "START.DESKTOP" << true;
        QTest::newRow("exe klein: Eintrag") << "*.exe" << "a.desktop" << true;
        QTest::newRow("EXE: Skript nicht nach Namen") << "*.EXE" << "a.sh" << false;
        QTest::newRow("EXE: nur .desktop am Ende") << "*.EXE" << "a.desktop.txt" << false;
        QTest::newRow("BAT: Skript") << "*.BAT" << "lauf.sh" << true;
        QTest::newRow("BAT: Skript groß") << "*.BAT" << "LAUF.SH" << true;
        QTest::newRow("BAT: kein Eintrag") << "*.BAT" << "a.desktop" << false;
        QTest::newRow("COM: weder noch") << "*.COM" << "a.sh" << false;
        QTest::newRow("COM;BAT: Skript") << "*.COM;*.BAT" << "a.sh" << true;
        QTest::newRow("andere Maske mit EXE") << "A*.EXE" << "a.desktop" << false;
    }
    void muster()
    {
        QFETCH(QString, muster);
        QFETCH(QString, name);
        QTEST(Dateimuster(muster).Passt(QFile::encodeName(name)), "passt");
    }

    // The file types on a folder of what a Linux user keeps: programs without
    // an ending, scripts, application entries, links, and what is never a
    // program to choose.
    void dateitypen_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("EXE") << "*.EXE"
                             << QStringList{"Alt.EXE", "ausf.sh", "firefox.desktop", "prog", "START.DESKTOP", "zu-prog"};
        QTest::newRow("COM") << "*.COM" << QStringList{"x.COM"};
        QTest::newRow("BAT") << "*.BAT" << QStringList{"ausf.sh", "Skript.sh"};
        QTest::newRow("alle drei")
            << "*.EXE;*.COM;*.BAT"
            << QStringList{"Alt.EXE", "ausf.sh", "firefox.desktop", "prog", "Skript.sh", "START.DESKTOP", "x.COM", "zu-prog"};
        QTest::newRow("keine Box") << "*.*"
                                   << QStringList{"Alt.EXE", "ausf.sh", "daten", "firefox.desktop", "prog", "Skript.sh",
                                                  "START.DESKTOP", "x.COM", "zu-daten", "zu-prog"};
    }
    void dateitypen()
    {
        QFETCH(QString, muster);
        TestVerzeichnis t;
        const QString o = typenOrdner(t);
        const Ordnerinhalt inhalt = Ordnerinhalt::Lesen(o);
        QTEST(dateien(inhalt, muster), "erwartet");
        // Asked again on the same read, as the boxes switch back and forth.
        QTEST(dateien(inhalt, muster), "erwartet");
        // One file at a time, as a drop asks: the same answer for each name.
        QStringList einzeln;
        for (const QString &name : QDir(o).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
            if (Ordnerinhalt::Angeboten(QFile::encodeName(o + u'/' + name), Dateimuster(muster)))
                einzeln << name;
        // Compared as sets: the lists' order is the folder read's to give.
        QFETCH(QStringList, erwartet);
        einzeln.sort();
        erwartet.sort();
        QCOMPARE(einzeln, erwartet);
    }

    // A file that became executable after the folder was read is offered as
    // the file system has it when the pattern first asks, and a folder gone
    // since the read offers no programs.
    void ausfuehrbarErstBeimFiltern()
    {
        TestVerzeichnis t;
        t.datei(QStringLiteral("o/spaeter"));
        t.datei(QStringLiteral("o/name.exe"));
        const Ordnerinhalt inhalt = Ordnerinhalt::Lesen(t.pfad("o"));
        QVERIFY(::chmod(qPrintable(t.pfad("o/spaeter")), 0755) == 0);
        QCOMPARE(dateien(inhalt, QStringLiteral("*.EXE")), (QStringList{"name.exe", "spaeter"}));

        const Ordnerinhalt weg = Ordnerinhalt::Lesen(t.pfad("o"));
        QVERIFY(QDir(t.pfad("o")).removeRecursively());
        QCOMPARE(dateien(weg, QStringLiteral("*.EXE")), QStringList{"name.exe"});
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
        QCOMPARE(inhalt.Dateinamen(Dateimuster(QStringLiteral("*"))).size(), std::size_t(6));
        QCOMPARE(dateien(inhalt, QStringLiteral("*.*")),
                 (QStringList{"A.exe", "a.exe", "b.exe", "kurz.exe", "Zeta.txt", QStringLiteral("ä.exe")}));
        QCOMPARE(dateien(inhalt, QStringLiteral("*.TXT")), QStringList{"Zeta.txt"});
    }

    // Both lists sort names kept as bytes, folded once where they are ASCII
    // and decoded where they are not; ASCII and other names side by side
    // must still come in one order: case ties, prefixes, letters beyond
    // ASCII that fold ("É" and "é") or do not ("ß" is no "ss"), and
    // characters that sort between ASCII letters' cases ("[" and "_" go
    // before "b" only when "B" is folded to "b", not "b" to "B").
    void reihenfolge()
    {
        TestVerzeichnis t;
        const QStringList namen{"b", "B", "a", "ab", "AB", "Ab", "a_", "a[", "A[", "Éa", "éa", "éB", "Eb", "e",
                                "ß", "Straße", "STRASSE", "z", "Z~", "ä", "Ä", "ä1", "ü.exe", "Ü.EXE", "1", "~"};
        for (const QString &name : namen) {
            t.datei(QStringLiteral("dateien/") + name);
            t.ordner(QStringLiteral("ordner/") + name);
        }
        const QStringList erwartet{"1", "a", "A[", "a[", "a_", "AB", "Ab", "ab", "B", "b", "e", "Eb", "STRASSE",
                                   "Straße", "z", "Z~", "~", "ß", "Ä", "ä", "ä1", "Éa", "éa", "éB", "Ü.EXE", "ü.exe"};

        QCOMPARE(dateien(Ordnerinhalt::Lesen(t.pfad("dateien")), QStringLiteral("*.*")), erwartet);
        QCOMPARE(Ordnerinhalt::Lesen(t.pfad("ordner")).Ordner(), erwartet);
    }

    void lesenScheitert_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<int>("code");
        QTest::newRow("fehlt") << "fehlt" << ENOENT;
        QTest::newRow("eine Datei") << "datei" << ENOTDIR;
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
