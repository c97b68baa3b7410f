#include "AufrufUmgebung.h"

#include "bar/ProgrammAufrufen.h"
#include "bar/WerkzeugAufrufen.h"

#include <QtTest>

namespace {
QString fehler(const QString &befehl)
{
    return AufrufUmgebung::meldung(Symbol::Information,
                                   QStringLiteral("Sie können das Programm > ") + befehl + QStringLiteral(" < nicht aufrufen!"));
}
}

class TestWerkzeugAufrufen : public QObject {
    Q_OBJECT

private slots:
    // Programm7 of HauptForm5 with the caption given.
    void ablauf_data()
    {
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QStringList>("endFlags");  // Explorer-, Defrag-, ScanDiskCheckWert
        QTest::addColumn<QString>("flipper");
        QTest::addColumn<int>("startFehler");
        QTest::addColumn<QStringList>("protokoll");
        QTest::addColumn<QString>("aufrufName");

        const QStringList aus{"0", "0", "0"};
        QTest::newRow("Explorer") << "Explorer" << aus << "0" << 0 << QStringList{"StartProgram Explorer"} << "Explorer";
        QTest::newRow("Explorer, its flag ends")
            << "Explorer" << QStringList{"1", "0", "0"} << "0" << 0 << QStringList{"StartProgram Explorer", "EndProgram"} << "Explorer";
        // Each flag belongs to its own tool.
        QTest::newRow("Explorer, Defrag's flag does not end")
            << "Explorer" << QStringList{"0", "1", "0"} << "0" << 0 << QStringList{"StartProgram Explorer"} << "Explorer";
        QTest::newRow("Defrag, its flag ends")
            << "Defrag" << QStringList{"0", "1", "0"} << "0" << 0 << QStringList{"StartProgram Defrag", "EndProgram"} << "Defrag";
        QTest::newRow("Defrag, the other flags do not end")
            << "Defrag" << QStringList{"1", "0", "1"} << "0" << 0 << QStringList{"StartProgram Defrag"} << "Defrag";
        QTest::newRow("ScanDisk runs SCANDSKW") << "ScanDisk" << aus << "0" << 0 << QStringList{"StartProgram SCANDSKW"} << "SCANDSKW";
        QTest::newRow("ScanDisk, its flag ends")
            << "ScanDisk" << QStringList{"0", "0", "1"} << "0" << 0 << QStringList{"StartProgram SCANDSKW", "EndProgram"} << "SCANDSKW";
        QTest::newRow("flag '1 ' is off")
            << "Defrag" << QStringList{"1 ", "1 ", "1 "} << "0" << 0 << QStringList{"StartProgram Defrag"} << "Defrag";
        // Any other caption is started as it stands and no flag applies,
        // not even to a caption that equals a tool's command.
        const QStringList an{"1", "1", "1"};
        QTest::newRow("other caption") << "Notepad" << an << "0" << 0 << QStringList{"StartProgram Notepad"} << "Notepad";
        QTest::newRow("caption SCANDSKW") << "SCANDSKW" << an << "0" << 0 << QStringList{"StartProgram SCANDSKW"} << "SCANDSKW";
        QTest::newRow("caption explorer") << "explorer" << an << "0" << 0 << QStringList{"StartProgram explorer"} << "explorer";

        QTest::newRow("start fails: one box, no code")
            << "Explorer" << aus << "0" << 2 << QStringList{"StartProgram Explorer", fehler("Explorer")} << "Explorer";
        QTest::newRow("start fails, end test still runs")
            << "Defrag" << QStringList{"0", "1", "0"} << "0" << 2 << QStringList{"StartProgram Defrag", fehler("Defrag"), "EndProgram"}
            << "Defrag";
        QTest::newRow("ScanDisk fails under its command word")
            << "ScanDisk" << QStringList{"0", "0", "1"} << "0" << 13
            << QStringList{"StartProgram SCANDSKW", fehler("SCANDSKW"), "EndProgram"} << "SCANDSKW";
        QTest::newRow("empty caption fails") << "" << an << "0" << 2 << QStringList{"StartProgram ", fehler("")} << "";
        QTest::newRow("minimised first") << "Explorer" << aus << "1" << 0
                                         << QStringList{"Minimise HauptForm5", "StartProgram Explorer"} << "Explorer";
        QTest::newRow("minimised, then the start fails")
            << "Defrag" << aus << "1" << 2 << QStringList{"Minimise HauptForm5", "StartProgram Defrag", fehler("Defrag")} << "Defrag";
    }
    void ablauf()
    {
        QFETCH(QString, beschriftung);
        QFETCH(QStringList, endFlags);
        AufrufUmgebung u;
        HauptForm &form = u.leisten.Form(5);
        form.SetzeBeschriftung(7, beschriftung);
        u.daten.ExplorerCheckWert = endFlags[0];
        u.daten.DefragCheckWert = endFlags[1];
        u.daten.ScanDiskCheckWert = endFlags[2];
        QFETCH(QString, flipper);
        u.daten.FlipperWert = flipper;
        QFETCH(int, startFehler);
        u.desktop.startFehler = startFehler;

        WerkzeugAufrufen(u.daten, u.desktop, *form.Programm(7), form);

        QTEST(u.desktop.protokoll, "protokoll");
        QTEST(u.daten.AufrufName, "aufrufName");
        QCOMPARE(form.Programm(7)->text(), beschriftung);
    }

    // A tool starts wherever the last slot launch left the current
    // directory; it enters neither the start directory nor a slot's.
    void startetImAktuellenVerzeichnis()
    {
        AufrufUmgebung u;
        u.daten.StartVerzeichnis = QStringLiteral("C:\\");
        u.daten.ProgrammDatei[0] = QStringLiteral("D:\\WERK\\X.SH");
        u.daten.TastenName[0] = QStringLiteral("X");
        u.daten.ProgrammVerzeichnis[0] = QStringLiteral("D:\\WERK");
        HauptForm &form = u.leisten.Form(3);
        ProgrammAufrufen(u.daten, u.desktop, 1, form);
        u.desktop.protokoll.clear();

        form.SetzeBeschriftung(7, QStringLiteral("Explorer"));
        WerkzeugAufrufen(u.daten, u.desktop, *form.Programm(7), form);

        QCOMPARE(u.desktop.protokoll, QStringList{"StartProgram Explorer"});
        QCOMPARE(u.desktop.startVerzeichnisBeimStart, QStringLiteral("D:\\Werk"));
        QCOMPARE(u.daten.StartLaufwerk, QStringLiteral("D"));
    }
};

QTEST_MAIN(TestWerkzeugAufrufen)
#include "tst_werkzeugaufrufen.moc"
