#include "DialogUmgebung.h"

#include <QDir>

using namespace Einstellungstext;

namespace {

// C:\Tools and D:\Sub exist; the lists start on C:\start.
void ordner(TestVerzeichnis &t)
{
    t.datei(QStringLiteral("c/Tools/edit.exe"));
    t.datei(QStringLiteral("d/Sub/spiel.exe"));
    t.datei(QStringLiteral("c/wurzel.exe"));
}

}

class TestProgrammwahl : public QObject {
    Q_OBJECT

private slots:
    // Slot 2's stored directory, and what the lists and the slot show after
    // the user switches its option on.
    void auswahl_data()
    {
        QTest::addColumn<QByteArray>("verzeichnis");
        QTest::addColumn<QString>("umstand");  // "", "D weg" (D: not ready), "K" (a drive K: exists)
        QTest::addColumn<QString>("laufwerk");
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QStringList>("dateien");

        const QStringList tools{"edit.exe"}, sub{"spiel.exe"}, wurzel{"wurzel.exe"};
        QTest::newRow("vorhanden") << QByteArray("C:\\Tools") << "" << "C:" << "C:\\Tools" << tools;
        QTest::newRow("vorhanden, andere Schreibung") << QByteArray("c:\\TOOLS") << "" << "C:" << "C:\\Tools" << tools;
        // The slot's own directory, not the current directory of D: (its root).
        QTest::newRow("anderes Laufwerk") << QByteArray("D:\\Sub") << "" << "D: [daten]" << "D:\\Sub" << sub;
        QTest::newRow("Wurzel") << QByteArray("C:\\") << "" << "C:" << "C:\\" << wurzel;
        QTest::newRow("Verzeichnis fehlt") << QByteArray("C:\\Fehlt") << "" << "C:" << "C:\\" << wurzel;
        // The drive list stays on the slot's drive, the directory list falls back.
        QTest::newRow("Verzeichnis fehlt, anderes Laufwerk") << QByteArray("D:\\Fehlt") << "" << "D: [daten]" << "C:\\" << wurzel;
        QTest::newRow("kein solches Laufwerk") << QByteArray("F:\\Tools") << "" << "C:" << "C:\\" << wurzel;
        QTest::newRow("Laufwerk nicht bereit") << QByteArray("D:\\Sub") << "D weg" << "C:" << "C:\\" << wurzel;
        QTest::newRow("Vorgabe, kein Laufwerk K") << QByteArray("Kein Start-Programm definiert!") << "" << "C:" << "C:\\" << wurzel;
        QTest::newRow("Vorgabe, Laufwerk K") << QByteArray("Kein Start-Programm definiert!") << "K" << "K:" << "C:\\" << wurzel;
        QTest::newRow("leer") << QByteArray() << "" << "C:" << "C:\\" << wurzel;
        QTest::newRow("kein voller Pfad") << QByteArray("Tools") << "" << "C:" << "C:\\" << wurzel;
        QTest::newRow("eine Datei") << QByteArray("C:\\Tools\\edit.exe") << "" << "C:" << "C:\\" << wurzel;
    }
    void auswahl()
    {
        QFETCH(QByteArray, verzeichnis);
        QFETCH(QString, umstand);
        QFETCH(QString, pfad);
        DialogUmgebung u(mit({{2, verzeichnis}, {8, "C:\\TOOLS\\EDIT.EXE"}, {14, "Editor"}}), ordner);
        if (umstand == u"D weg")
            QVERIFY(QDir(u.tmp.pfad(QStringLiteral("d"))).removeRecursively());
        if (umstand == u"K")
            u.desktop->laufwerkListe << Laufwerk{QChar(u'K'), u.tmp.ordner(QStringLiteral("k")), {}};
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();

        DialogUmgebung::klick(c.EProgramm[1]);

        QVERIFY(c.EProgramm[1]->isChecked());
        QCOMPARE(c.Label1->text(), QStringLiteral("C:\\TOOLS\\EDIT.EXE"));
        QCOMPARE(c.Text1->text(), QStringLiteral("Editor"));
        QTEST(c.Laufwerk->Laufwerk(), "laufwerk");
        QCOMPARE(c.Directory->Pfad(), pfad);
        QCOMPARE(c.Dateien->Pfad(), pfad);
        QTEST(c.Dateien->EintraegeFuerTests(), "dateien");
        QCOMPARE(u.daten.ProgrammVerzeichnis[1], pfad);
        QCOMPARE(u.desktop->meldungen.size(), 0);
        // Only slot 2 was written.
        QCOMPARE(u.daten.ProgrammVerzeichnis[0], QStringLiteral("Kein Start-Programm definiert!"));
    }

    void zweimalGleich()
    {
        DialogUmgebung u(mit({{2, "C:\\Fehlt"}}), ordner);
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().EProgramm[1]);
        QCOMPARE(u.daten.ProgrammVerzeichnis[1], QStringLiteral("C:\\"));
        // The stored directory is now C:\, and the second click finds it there.
        DialogUmgebung::klick(u.c().EProgramm[1]);
        QCOMPARE(u.c().Directory->Pfad(), QStringLiteral("C:\\"));
        QCOMPARE(u.daten.ProgrammVerzeichnis[1], QStringLiteral("C:\\"));
    }

    // The folder the lists are to start on is gone when the window is
    // built: they stand nowhere, and once it is back a slot that names it
    // brings the lists there and keeps it as its directory.
    void startordnerWegBeimBau()
    {
        DialogUmgebung u(mit({{2, "C:\\start"}}), ordner, [](DialogUmgebung &v) {
            QVERIFY(QDir(v.tmp.pfad(QStringLiteral("c/start"))).removeRecursively());
        });
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();
        QCOMPARE(c.Directory->Pfad(), QString());
        QCOMPARE(c.Directory->ZeilenFuerTests(), QStringList());
        QCOMPARE(c.Dateien->EintraegeFuerTests(), QStringList());

        u.tmp.datei(QStringLiteral("c/start/zurueck.exe"));
        DialogUmgebung::klick(c.EProgramm[1]);

        QCOMPARE(c.Directory->Pfad(), QStringLiteral("C:\\start"));
        QCOMPARE(c.Dateien->EintraegeFuerTests(), QStringList{"zurueck.exe"});
        QCOMPARE(u.daten.ProgrammVerzeichnis[1], QStringLiteral("C:\\start"));
        QCOMPARE(u.desktop->meldungen.size(), 0);
    }

    void wechselLaesstAltenSlotStehen()
    {
        DialogUmgebung u(mit({{2, "D:\\Sub"}, {5, "C:\\Tools"}, {11, "C:\\TOOLS\\EDIT.EXE"}, {17, "Editor"}}), ordner);
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().EProgramm[4]);
        DialogUmgebung::klick(u.c().EProgramm[1]);

        QVERIFY(!u.c().EProgramm[4]->isChecked());
        QCOMPARE(u.daten.ProgrammVerzeichnis[4], QStringLiteral("C:\\Tools"));
        QCOMPARE(u.daten.ProgrammDatei[4], QStringLiteral("C:\\TOOLS\\EDIT.EXE"));
        QCOMPARE(u.daten.TastenName[4], QStringLiteral("Editor"));
        QCOMPARE(u.daten.ProgrammVerzeichnis[1], QStringLiteral("D:\\Sub"));
        QCOMPARE(u.c().Text1->text(), QStringLiteral("Frei"));
    }

    // The user picks a drive whose medium is gone: told so, and nothing moves.
    void laufwerkNichtBereit()
    {
        DialogUmgebung u(mit({{2, "C:\\Tools"}}), ordner);
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();
        DialogUmgebung::klick(c.EProgramm[1]);
        QVERIFY(QDir(u.tmp.pfad(QStringLiteral("d"))).removeRecursively());

        c.Laufwerk->setFocus();
        QTest::keyClick(c.Laufwerk, Qt::Key_Down);

        QCOMPARE(u.meldungen(), QStringList{QStringLiteral("Das Laufwerk D: ist nicht bereit!\nFehlercode: 1001")});
        QCOMPARE(u.desktop->meldungen[0].symbol, Symbol::Warnung);
        QCOMPARE(c.Laufwerk->Laufwerk(), QStringLiteral("C:"));
        QCOMPARE(c.Laufwerk->currentText(), QStringLiteral("C:"));
        QCOMPARE(c.Directory->Pfad(), QStringLiteral("C:\\Tools"));
        QCOMPARE(c.Dateien->Pfad(), QStringLiteral("C:\\Tools"));
        QCOMPARE(c.Dateien->EintraegeFuerTests(), QStringList{"edit.exe"});
        QCOMPARE(u.daten.ProgrammVerzeichnis[1], QStringLiteral("C:\\Tools"));

        // Still usable: the medium is back, the same pick goes through.
        u.tmp.datei(QStringLiteral("d/neu.exe"));
        QTest::keyClick(c.Laufwerk, Qt::Key_Down);
        QCOMPARE(u.desktop->meldungen.size(), 1);
        QCOMPARE(c.Laufwerk->Laufwerk(), QStringLiteral("D: [daten]"));
        QCOMPARE(c.Directory->Pfad(), QStringLiteral("D:\\"));
        QCOMPARE(c.Dateien->EintraegeFuerTests(), QStringList{"neu.exe"});
        QCOMPARE(u.daten.ProgrammVerzeichnis[1], QStringLiteral("D:\\"));
    }

    // A drive picked by the user goes to that drive's current directory, and
    // the selected slot takes it before any file is clicked.
    void laufwerkGewaehlt()
    {
        DialogUmgebung u(mit({{2, "C:\\Tools"}}), ordner);
        u.desktop->ChangeDirectory(QStringLiteral("D:\\Sub"));
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().EProgramm[1]);
        u.c().Laufwerk->setFocus();
        QTest::keyClick(u.c().Laufwerk, Qt::Key_Down);
        QCOMPARE(u.c().Directory->Pfad(), QStringLiteral("D:\\Sub"));
        QCOMPARE(u.daten.ProgrammVerzeichnis[1], QStringLiteral("D:\\Sub"));
        QCOMPARE(u.daten.ProgrammDatei[1], QStringLiteral("Kein Start-Programm definiert!"));
        // Choosing drives moves no current directory of the program.
        QCOMPARE(u.desktop->CurrentDirectory(), QStringLiteral("C:\\start"));
    }
};

QTEST_MAIN(TestProgrammwahl)
#include "tst_programmwahl.moc"
