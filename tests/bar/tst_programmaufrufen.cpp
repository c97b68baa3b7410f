/*
 * Runs the bar's slot launch against a recording fake environment. Each test fills slot fields of
 * the settings data and calls ProgrammAufrufen, ProgrammHolen or SlotHinweis. It then compares the
 * desktop's protocol of messages, drive and directory changes, starts and minimisations with an
 * expected list. Every row builds a fresh AufrufUmgebung, so no state carries between rows. The
 * helpers rebuild the exact message boxes a launch shows, read back the drive it switched to, and
 * snapshot the stored settings to prove a launch writes nothing back.
 */
#include "AufrufUmgebung.h"

#include "bar/ProgrammAufrufen.h"
#include "bar/ProgrammHolen.h"
#include "settings/Einstellungsdatei.h"

#include <QtTest>

namespace {

// The stored text of a slot with no program; the rows below treat a slot holding it, or an empty
// file, as unset.
const QString kKein = QStringLiteral("Kein Start-Programm definiert!");
const QString kDatei = QStringLiteral("C:\\PROG\\EDIT.SH");
const QString kUngesetzt = AufrufUmgebung::meldung(
    Symbol::Information, QStringLiteral("Sie müssen erst in die Einstellungen und das Start-Programm festlegen!"));
const QString kOhneName =
    AufrufUmgebung::meldung(Symbol::Warnung, QStringLiteral("Sie sollten einen Namen für die Taste eingeben!"));

// The two boxes of a failing step.
QStringList fehler(int code, const QString &datei = kDatei)
{
    // An information box naming the file, then a bare box with the code; fehler(2) is that pair
    // for code 2 with kDatei. Both are expected right after the protocol line of the step that
    // failed.
    return {AufrufUmgebung::meldung(Symbol::Information, QStringLiteral("Sie können das Programm > ") + datei
                                        + QStringLiteral(" < nicht aufrufen, kontrollieren Sie ihre Einstellungen!")),
            AufrufUmgebung::meldung(Symbol::Keins, QStringLiteral("Fehlercode: %1").arg(code))};
}

// The drive the launch changed to, "?" where it changed none.
QString gewechseltesLaufwerk(const QStringList &protokoll)
{
    // Only the last ChangeDrive line counts, and what follows its prefix is the drive as passed:
    // "ChangeDrive d" gives "d", while the empty-directory case's "ChangeDrive " gives "" rather
    // than "?".
    const QStringList wechsel = protokoll.filter(QRegularExpression(QStringLiteral("^ChangeDrive ")));
    return wechsel.isEmpty() ? QStringLiteral("?") : wechsel.last().mid(QStringLiteral("ChangeDrive ").size());
}

QStringList gespeichert(EinstellDaten &d)
{
    QStringList werte;
    // Reads every file field through its accessor, so two snapshots differ if any stored setting
    // changed, not only the slot's three.
    for (const DateiFeld &f : DateiFelder())
        werte << f.feld(d);
    return werte;
}

}

class TestProgrammAufrufen : public QObject {
    Q_OBJECT

private slots:
    // Slot 1 clicked on HauptForm1. Each case runs with EndCheckWert "0" and
    // "1": the end comes after everything else, failed steps included, and
    // never after the unset test.
    void ablauf_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("verzeichnis");
        QTest::addColumn<QString>("flipper");
        QTest::addColumn<int>("startFehler");
        QTest::addColumn<QString>("endCheck");
        QTest::addColumn<QStringList>("protokoll");
        QTest::addColumn<QString>("startLaufwerk");  // "?" = none
        QTest::addColumn<QString>("startIn");        // current directory at the start

        // Adds two rows per case, one per EndCheckWert. A non-empty startIn marks a case that
        // reached the start; only those, and only with end "1", get "EndProgram" appended, after
        // any failure boxes of the start.
        const auto zeile = [](const char *fall, const QString &datei, const QString &name, const QString &verzeichnis,
                              const QString &flipper, int startFehler, const QStringList &protokoll,
                              const QString &startLaufwerk, const QString &startIn) {
            const bool gestartet = !startIn.isEmpty();
            for (const QString &end : {QStringLiteral("0"), QStringLiteral("1")}) {
                QStringList erwartet = protokoll;
                if (gestartet && end == QLatin1String("1"))
                    erwartet << QStringLiteral("EndProgram");
                QTest::addRow("%s, Ende %s", fall, qPrintable(end))
                    << datei << name << verzeichnis << flipper << startFehler << end << erwartet << startLaufwerk << startIn;
            }
        };
        const QString lauf = QStringLiteral("ChangeDrive C");
        const QString prog = QStringLiteral("ChangeDirectory C:\\PROG");
        const QString start = QStringLiteral("StartProgram ") + kDatei;

        // The default slot: even with both flags on, only the message.
        zeile("unset", kKein, "Frei", kKein, "1", 0, {kUngesetzt}, "?", "");
        // An empty file is unset too, despite a valid directory and both flags on.
        zeile("empty program", "", "Editor", "C:\\PROG", "1", 0, {kUngesetzt}, "?", "");
        zeile("set and named", kDatei, "Editor", "C:\\PROG", "0", 0, {lauf, prog, start}, "C", "C:\\Prog");
        zeile("named Frei", kDatei, "Frei", "C:\\PROG", "0", 0, {kOhneName, lauf, prog, start}, "C", "C:\\Prog");
        zeile("unnamed", kDatei, "", "C:\\PROG", "0", 0, {kOhneName, lauf, prog, start}, "C", "C:\\Prog");
        // Only the exact spelling "Frei" warns; the lowercase one counts as a real name.
        zeile("named frei is a name", kDatei, "frei", "C:\\PROG", "0", 0, {lauf, prog, start}, "C", "C:\\Prog");
        // The warning comes before the minimise, and both come before the drive change.
        zeile("minimised after the warning", kDatei, "Frei", "C:\\PROG", "1", 0,
              {kOhneName, "Minimise HauptForm1", lauf, prog, start}, "C", "C:\\Prog");
        // FlipperWert must be exactly "1"; with the trailing space the form is not minimised.
        zeile("flip '1 ' is off", kDatei, "Editor", "C:\\PROG", "1 ", 0, {lauf, prog, start}, "C", "C:\\Prog");
        // The drive letter goes to the desktop lowercase, as typed, while startIn holds the
        // directory as the desktop reports it, "D:\\Werk".
        zeile("directory on D", kDatei, "Editor", "d:\\werk", "0", 0,
              {"ChangeDrive d", "ChangeDirectory d:\\werk", start}, "d", "D:\\Werk");
        // Both the drive change and the directory change fail with 1000, yet the start still runs,
        // from the unchanged C:\.
        zeile("no such drive", kDatei, "Editor", "Q:\\PROG", "0", 0,
              QStringList{"ChangeDrive Q"} + fehler(1000) + QStringList{"ChangeDirectory Q:\\PROG"} + fehler(1000)
                  + QStringList{start},
              "Q", "C:\\");
        // Only a hand-edited file puts the unset text into a directory: its
        // "K" names no drive, and as a path it names nothing below C:\.
        zeile("directory is the unset text", kDatei, "Editor", kKein, "0", 0,
              QStringList{"ChangeDrive K"} + fehler(1000) + QStringList{"ChangeDirectory " + kKein} + fehler(2)
                  + QStringList{start},
              "K", "C:\\");
        zeile("missing directory", kDatei, "Editor", "C:\\FEHLT", "0", 0,
              QStringList{lauf, "ChangeDirectory C:\\FEHLT"} + fehler(2) + QStringList{start}, "C", "C:\\");
        // The empty drive name fails with 1000, the empty directory change shows nothing, and
        // startLaufwerk is "" because a ChangeDrive line exists but names no drive.
        zeile("empty directory", kDatei, "Editor", "", "0", 0,
              QStringList{"ChangeDrive "} + fehler(1000) + QStringList{"ChangeDirectory ", start}, "", "C:\\");
        // The start's own code follows its StartProgram line; the directory was already changed,
        // so startIn is still C:\Prog.
        zeile("program cannot start", kDatei, "Editor", "C:\\PROG", "0", 13, QStringList{lauf, prog, start} + fehler(13),
              "C", "C:\\Prog");
        // The bar is out of the way before the failure is shown.
        zeile("minimised, then the start fails", kDatei, "Editor", "C:\\PROG", "1", 2,
              QStringList{"Minimise HauptForm1", lauf, prog, start} + fehler(2), "C", "C:\\Prog");
    }
    // Slot 1 maps to index 0 of each per-slot array. The snapshot is taken after all fields are
    // set, so the final comparison shows the launch itself stored nothing.
    void ablauf()
    {
        QFETCH(QString, datei);
        QFETCH(QString, name);
        QFETCH(QString, verzeichnis);
        QFETCH(QString, startIn);
        AufrufUmgebung u;
        u.daten.ProgrammDatei[0] = datei;
        u.daten.TastenName[0] = name;
        u.daten.ProgrammVerzeichnis[0] = verzeichnis;
        QFETCH(QString, flipper);
        u.daten.FlipperWert = flipper;
        QFETCH(QString, endCheck);
        u.daten.EndCheckWert = endCheck;
        QFETCH(int, startFehler);
        u.desktop.startFehler = startFehler;
        const QStringList vorher = gespeichert(u.daten);

        ProgrammAufrufen(u.daten, u.desktop, 1, u.leisten.Form(1));

        QTEST(u.desktop.protokoll, "protokoll");
        QTEST(gewechseltesLaufwerk(u.desktop.protokoll), "startLaufwerk");
        QCOMPARE(u.desktop.startVerzeichnisBeimStart, startIn);
        // The entered directory stays current after the launch.
        if (!startIn.isEmpty())
            QCOMPARE(u.desktop.CurrentDirectory(), startIn);
        QCOMPARE(gespeichert(u.daten), vorher);
    }

    // The slot's key: a window of its program comes back, for the key's
    // time, and nothing of a launch happens, even with both options on and
    // no name; without such a window the launch runs as the click's does.
    void holen_data()
    {
        QTest::addColumn<QString>("datei");
        // 0 means the desktop finds no window, and ProgrammHolen then runs the normal launch.
        QTest::addColumn<quint32>("fenster");  // what the desktop finds for kDatei
        QTest::addColumn<QStringList>("protokoll");
        const QString suche = QStringLiteral("FindWindow ") + kDatei;
        // 77 is the window found and 4711 the key's time given to SlotTaste below; the activation
        // carries both.
        QTest::newRow("läuft") << kDatei << 77u << QStringList{suche, "ActivateWindow 77 4711"};
        QTest::newRow("läuft nicht") << kDatei << 0u
            << QStringList{suche, kOhneName, "Minimise HauptForm1", "ChangeDrive C", "ChangeDirectory C:\\PROG",
                           "StartProgram " + kDatei, "EndProgram"};
        // Nothing to find: the click's message, and no question to the desktop.
        QTest::newRow("kein Programm") << kKein << 77u << QStringList{kUngesetzt};
    }
    void holen()
    {
        QFETCH(QString, datei);
        QFETCH(quint32, fenster);
        // Every option is on and the name is "Frei", so the "läuft" row shows that activation
        // skips the warning, the minimise and the end. The window is registered under kDatei even
        // for the unset row, which must still not query it.
        AufrufUmgebung u;
        u.daten.ProgrammDatei[0] = datei;
        u.daten.TastenName[0] = QStringLiteral("Frei");
        u.daten.ProgrammVerzeichnis[0] = QStringLiteral("C:\\PROG");
        u.daten.FlipperWert = QStringLiteral("1");
        u.daten.EndCheckWert = QStringLiteral("1");
        u.desktop.fenster.insert(kDatei, fenster);
        HauptForm &form = u.leisten.Form(1);
        // The key's time and request are recorded on the form before ProgrammHolen runs; the
        // activation line repeats that time.
        form.SlotTaste(1, 4711, HauptForm::Tastenwunsch::HolenOderStarten);

        ProgrammHolen(u.daten, u.desktop, 1, form);

        QTEST(u.desktop.protokoll, "protokoll");
    }

    // The tooltip: the file, the key, and "läuft" while a window shows.
    void hinweis()
    {
        AufrufUmgebung u;
        u.daten.ProgrammDatei[0] = kDatei;
        u.daten.ProgrammVerzeichnis[0] = QStringLiteral("C:\\PROG");
        // The expected tooltip is the created file's own spelling, not the stored upper-case
        // kDatei.
        const QString datei = QDir(u.c.pfad()).filePath(QStringLiteral("Prog/edit.sh"));
        u.c.datei(QStringLiteral("Prog/edit.sh"));
        QCOMPARE(SlotHinweis(u.daten, u.desktop, 1, QStringLiteral(" (Super+1)")), datei + QStringLiteral(" (Super+1)"));
        u.desktop.fenster.insert(kDatei, 5);
        // With a window recorded for kDatei and an empty key text, the tooltip ends in " – läuft".
        QCOMPARE(SlotHinweis(u.daten, u.desktop, 1, QString()), datei + QStringLiteral(" – läuft"));
    }

    // Each slot reads its own three fields: every other slot points somewhere
    // else and has a name, so a neighbour's field shows in the protocol.
    void jederSlotSeineFelder_data()
    {
        QTest::addColumn<int>("slot");
        for (int n = 1; n <= 6; ++n)
            QTest::addRow("Programm%d", n) << n;
    }
    void jederSlotSeineFelder()
    {
        QFETCH(int, slot);
        AufrufUmgebung u;
        // Only the slot under test is named "Frei" and points to C:\PROG. Reading a neighbour's
        // name, directory or file would drop the warning, change to drive D or start another P
        // file. Form 2 serves every slot number, so the form does not choose the slot.
        for (int k = 1; k <= 6; ++k) {
            u.daten.ProgrammDatei[k - 1] = QStringLiteral("C:\\PROG\\P%1.SH").arg(k);
            u.daten.TastenName[k - 1] = k == slot ? QStringLiteral("Frei") : QStringLiteral("Name %1").arg(k);
            u.daten.ProgrammVerzeichnis[k - 1] = k == slot ? QStringLiteral("C:\\PROG") : QStringLiteral("D:\\WERK");
        }
        ProgrammAufrufen(u.daten, u.desktop, slot, u.leisten.Form(2));
        QCOMPARE(u.desktop.protokoll, (QStringList{kOhneName, "ChangeDrive C", "ChangeDirectory C:\\PROG",
                                                   QStringLiteral("StartProgram C:\\PROG\\P%1.SH").arg(slot)}));
    }

    // Slot 3 (index 2) with flipping on is launched first from HauptForm1, then from HauptForm4;
    // only the form passed in is minimised.
    void gleicherSlotAufZweiFormen()
    {
        AufrufUmgebung u;
        u.daten.ProgrammDatei[2] = kDatei;
        u.daten.TastenName[2] = QStringLiteral("Editor");
        u.daten.ProgrammVerzeichnis[2] = QStringLiteral("C:\\PROG");
        u.daten.FlipperWert = QStringLiteral("1");
        const QStringList rest{"ChangeDrive C", "ChangeDirectory C:\\PROG", "StartProgram " + kDatei};
        HauptForm &eins = u.leisten.Form(1);
        HauptForm &vier = u.leisten.Form(4);

        ProgrammAufrufen(u.daten, u.desktop, 3, eins);
        QCOMPARE(u.desktop.protokoll, QStringList{"Minimise HauptForm1"} + rest);
        QVERIFY(eins.isMinimized());
        QVERIFY(!vier.isMinimized());

        // The first form is restored before the second launch, so the later check that it is not
        // minimised tests that launch alone.
        eins.setWindowState(Qt::WindowNoState);
        u.desktop.protokoll.clear();
        ProgrammAufrufen(u.daten, u.desktop, 3, vier);
        QCOMPARE(u.desktop.protokoll, QStringList{"Minimise HauptForm4"} + rest);
        QVERIFY(vier.isMinimized());
        QVERIFY(!eins.isMinimized());
    }
};

QTEST_MAIN(TestProgrammAufrufen)
#include "tst_programmaufrufen.moc"
