/*
 * Tests WerkzeugAufrufen, which starts the tool named by the caption of button 7 on bar form 5.
 * Each test builds an AufrufUmgebung whose fake desktop records every call and message as a line
 * of text. The data-driven test sets the caption, the three end flags, the minimise value and a
 * start error, then compares the whole log, the command of the last start and the unchanged
 * caption. The second test runs ProgrammAufrufen first, then checks where the tool starts.
 */
#include "AufrufUmgebung.h"

#include "bar/ProgrammAufrufen.h"
#include "bar/WerkzeugAufrufen.h"

#include <QtTest>

namespace {
// The log line expected after a failed start of befehl, with an information symbol and the command
// as it was started.
QString fehler(const QString &befehl)
{
    return AufrufUmgebung::meldung(Symbol::Information,
                                   QStringLiteral("Sie können das Programm > ") + befehl + QStringLiteral(" < nicht aufrufen!"));
}

// The command the last start was given.
QString letzterStart(const QStringList &protokoll)
{
    // The anchored pattern keeps only start lines, so minimise, message and end lines are skipped.
    const QStringList starts = protokoll.filter(QRegularExpression(QStringLiteral("^StartProgram ")));
    // Strips the 13-character prefix, e.g. "StartProgram SCANDSKW" gives "SCANDSKW". It returns an
    // empty string when nothing was started, and also for the start of an empty caption.
    return starts.isEmpty() ? QString() : starts.last().mid(QStringLiteral("StartProgram ").size());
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
        // "1" makes the call minimise HauptForm5 before the start, as the last two rows show.
        QTest::addColumn<QString>("flipper");
        // The error code the fake desktop returns for the start: 0 succeeds, and both 2 and 13
        // produce the same message.
        QTest::addColumn<int>("startFehler");
        // The complete expected log, in order, so that an extra or reordered call fails the row.
        QTest::addColumn<QStringList>("protokoll");
        QTest::addColumn<QString>("aufrufName");

        const QStringList aus{"0", "0", "0"};
        QTest::newRow("Explorer") << "Explorer" << aus << "0" << 0 << QStringList{"StartProgram Explorer"} << "Explorer";
        QTest::newRow("Explorer, sein Schalter beendet")
            << "Explorer" << QStringList{"1", "0", "0"} << "0" << 0 << QStringList{"StartProgram Explorer", "EndProgram"} << "Explorer";
        // Each flag belongs to its own tool.
        QTest::newRow("Explorer, Defrags Schalter beendet nicht")
            << "Explorer" << QStringList{"0", "1", "0"} << "0" << 0 << QStringList{"StartProgram Explorer"} << "Explorer";
        QTest::newRow("Defrag, sein Schalter beendet")
            << "Defrag" << QStringList{"0", "1", "0"} << "0" << 0 << QStringList{"StartProgram Defrag", "EndProgram"} << "Defrag";
        QTest::newRow("Defrag, die anderen Schalter beenden nicht")
            << "Defrag" << QStringList{"1", "0", "1"} << "0" << 0 << QStringList{"StartProgram Defrag"} << "Defrag";
        QTest::newRow("ScanDisk startet SCANDSKW") << "ScanDisk" << aus << "0" << 0 << QStringList{"StartProgram SCANDSKW"} << "SCANDSKW";
        QTest::newRow("ScanDisk, sein Schalter beendet")
            << "ScanDisk" << QStringList{"0", "0", "1"} << "0" << 0 << QStringList{"StartProgram SCANDSKW", "EndProgram"} << "SCANDSKW";
        // Only the exact text "1" turns a flag on, so "1 " with a trailing space counts as off for
        // all three tools.
        QTest::newRow("Schalter '1 ' ist aus")
            << "Defrag" << QStringList{"1 ", "1 ", "1 "} << "0" << 0 << QStringList{"StartProgram Defrag"} << "Defrag";
        // Any other caption is started as it stands and no flag applies,
        // not even to a caption that equals a tool's command.
        const QStringList an{"1", "1", "1"};
        QTest::newRow("andere Beschriftung") << "Notepad" << an << "0" << 0 << QStringList{"StartProgram Notepad"} << "Notepad";
        QTest::newRow("Beschriftung SCANDSKW") << "SCANDSKW" << an << "0" << 0 << QStringList{"StartProgram SCANDSKW"} << "SCANDSKW";
        QTest::newRow("Beschriftung explorer") << "explorer" << an << "0" << 0 << QStringList{"StartProgram explorer"} << "explorer";

        QTest::newRow("Start scheitert: eine Meldung, kein Code")
            << "Explorer" << aus << "0" << 2 << QStringList{"StartProgram Explorer", fehler("Explorer")} << "Explorer";
        // A failed start does not skip the end check: EndProgram still follows the message.
        QTest::newRow("Start scheitert, Endeprüfung läuft trotzdem")
            << "Defrag" << QStringList{"0", "1", "0"} << "0" << 2 << QStringList{"StartProgram Defrag", fehler("Defrag"), "EndProgram"}
            << "Defrag";
        // The message names the command that was started, not the caption "ScanDisk".
        QTest::newRow("ScanDisk scheitert unter seinem Befehlswort")
            << "ScanDisk" << QStringList{"0", "0", "1"} << "0" << 13
            << QStringList{"StartProgram SCANDSKW", fehler("SCANDSKW"), "EndProgram"} << "SCANDSKW";
        // The empty caption still reaches the desktop as "StartProgram " with its trailing space.
        QTest::newRow("leere Beschriftung scheitert") << "" << an << "0" << 2 << QStringList{"StartProgram ", fehler("")} << "";
        QTest::newRow("zuerst minimiert") << "Explorer" << aus << "1" << 0
                                         << QStringList{"Minimise HauptForm5", "StartProgram Explorer"} << "Explorer";
        QTest::newRow("minimiert, dann scheitert der Start")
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
        // Set before the call so that the fake desktop's start reports this code.
        u.desktop.startFehler = startFehler;

        WerkzeugAufrufen(u.daten, u.desktop, *form.Programm(7), form);

        QTEST(u.desktop.protokoll, "protokoll");
        QTEST(letzterStart(u.desktop.protokoll), "aufrufName");
        // The caption stays as set, also for ScanDisk, which starts under another name.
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
        // A launch of the first slot sets the current directory and drive. The log is then cleared
        // so that only the tool's own calls are compared.
        ProgrammAufrufen(u.daten, u.desktop, 1, form);
        u.desktop.protokoll.clear();

        form.SetzeBeschriftung(7, QStringLiteral("Explorer"));
        WerkzeugAufrufen(u.daten, u.desktop, *form.Programm(7), form);

        QCOMPARE(u.desktop.protokoll, QStringList{"StartProgram Explorer"});
        QCOMPARE(u.desktop.startVerzeichnisBeimStart, QStringLiteral("D:\\Werk"));
        // The slot launch's drive stays current.
        QCOMPARE(u.desktop.Drives().AktuellesLaufwerk(), QChar(u'D'));
    }
};

// QTEST_MAIN supplies main and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestWerkzeugAufrufen)
#include "tst_werkzeugaufrufen.moc"
