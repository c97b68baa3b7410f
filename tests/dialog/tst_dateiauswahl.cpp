#include "DialogUmgebung.h"

#include <QDir>
#include <QFileInfo>

using namespace Einstellungstext;

class TestDateiauswahl : public QObject {
    Q_OBJECT

private slots:
    // The file as it lies on disk, the directory the lists stand on, and the
    // program path the click gives the selected slot.
    void dateiKlick_data()
    {
        QTest::addColumn<QString>("datei");  // below <tmp>
        QTest::addColumn<QByteArray>("verzeichnis");
        QTest::addColumn<QString>("pfad");

        QTest::newRow("Wurzel") << "c/edit.exe" << QByteArray("C:\\") << "C:\\EDIT.EXE";
        QTest::newRow("unter der Wurzel") << "c/Tools/edit.exe" << QByteArray("C:\\Tools") << "C:\\TOOLS\\EDIT.EXE";
        QTest::newRow("zwei Ebenen, anderes Laufwerk") << "d/Spiele/Neu/Flip.Exe" << QByteArray("D:\\Spiele\\Neu") << "D:\\SPIELE\\NEU\\FLIP.EXE";
        QTest::newRow("Wurzel eines anderen Laufwerks") << "d/x.exe" << QByteArray("D:\\") << "D:\\X.EXE";
        QTest::newRow("Umlaute") << "c/Grüße/über.exe" << QByteArray("C:\\Gr\xfc\xdf" "e") << "C:\\GRÜßE\\ÜBER.EXE";
        // Not in Windows-1252: shown and taken all the same.
        QTest::newRow("jenseits der Codepage") << "c/Tools/Ωmega.exe" << QByteArray("C:\\Tools") << "C:\\TOOLS\\ΩMEGA.EXE";
        QTest::newRow("Leerzeichen und Punkte") << "c/Meine Programme/v1.2 setup.exe" << QByteArray("C:\\Meine Programme") << "C:\\MEINE PROGRAMME\\V1.2 SETUP.EXE";
    }
    void dateiKlick()
    {
        QFETCH(QString, datei);
        QFETCH(QByteArray, verzeichnis);
        QFETCH(QString, pfad);
        DialogUmgebung u(mit({{4, verzeichnis}, {16, "Editor"}}), [&](TestVerzeichnis &t) { t.datei(datei); });
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();
        DialogUmgebung::klick(c.EProgramm[3]);

        QVERIFY(DialogUmgebung::klickAufZeile(c.Dateien, QFileInfo(datei).fileName()));

        QCOMPARE(c.Label1->text(), pfad);
        QCOMPARE(u.daten.ProgrammDatei[3], pfad);
        // The upper-case path still leads to the file for the launch.
        QCOMPARE(QFileInfo(u.desktop->Drives().ZuNativ(pfad)).canonicalFilePath(), QFileInfo(u.tmp.pfad(datei)).canonicalFilePath());
        // The name box has the focus, its text selected for typing over.
        QCOMPARE(QApplication::focusWidget(), c.Text1);
        QCOMPARE(c.Text1->selectedText(), QStringLiteral("Editor"));
        QVERIFY(!c.Timer1->isActive());
        QCOMPARE(u.desktop->meldungen.size(), 0);
        QCOMPARE(u.daten.ProgrammDatei[0], QStringLiteral("Kein Start-Programm definiert!"));
    }

    void dateiKlickOhneSlot()
    {
        DialogUmgebung u(standard(), [](TestVerzeichnis &t) { t.datei(QStringLiteral("c/start/edit.exe")); });
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();
        QVERIFY(DialogUmgebung::klickAufZeile(c.Dateien, QStringLiteral("edit.exe")));

        QCOMPARE(c.Label1->text(), QStringLiteral("C:\\START\\EDIT.EXE"));
        for (const QString &datei : u.daten.ProgrammDatei)
            QCOMPARE(datei, QStringLiteral("Kein Start-Programm definiert!"));
        QCOMPARE(QApplication::focusWidget(), c.Text1);
        QCOMPARE(u.meldungen(), QStringList{QStringLiteral("Wählen Sie zuerst ein Programm aus!")});
    }

    // The three type boxes clicked into each combination; the pattern and the
    // files of a folder that has a bit of everything.
    void typFilter_data()
    {
        QTest::addColumn<bool>("exe");
        QTest::addColumn<bool>("com");
        QTest::addColumn<bool>("bat");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QStringList>("dateien");

        QTest::newRow("keine") << false << false << false << "*.*"
                              << QStringList{"a.exe", "B.EXE", "c.Exe", "d.com", "e.BAT", "f.txt", "g.exe.bak", "KtFlinko.ini", "README"};
        QTest::newRow("EXE") << true << false << false << "*.EXE" << QStringList{"a.exe", "B.EXE", "c.Exe"};
        QTest::newRow("COM") << false << true << false << "*.COM" << QStringList{"d.com"};
        QTest::newRow("BAT") << false << false << true << "*.BAT" << QStringList{"e.BAT"};
        QTest::newRow("EXE COM") << true << true << false << "*.EXE;*.COM" << QStringList{"a.exe", "B.EXE", "c.Exe", "d.com"};
        QTest::newRow("EXE BAT") << true << false << true << "*.EXE;*.BAT" << QStringList{"a.exe", "B.EXE", "c.Exe", "e.BAT"};
        QTest::newRow("COM BAT") << false << true << true << "*.COM;*.BAT" << QStringList{"d.com", "e.BAT"};
        QTest::newRow("alle drei") << true << true << true << "*.EXE;*.COM;*.BAT" << QStringList{"a.exe", "B.EXE", "c.Exe", "d.com", "e.BAT"};
    }
    void typFilter()
    {
        QFETCH(bool, exe);
        QFETCH(bool, com);
        QFETCH(bool, bat);
        DialogUmgebung u(standard(), [](TestVerzeichnis &t) {
            for (const char *name : {"a.exe", "B.EXE", "c.Exe", "d.com", "e.BAT", "f.txt", "g.exe.bak", "README", ".versteckt.exe"})
                t.datei(QStringLiteral("c/start/") + QLatin1String(name));
            t.ordner(QStringLiteral("c/start/ordner.exe"));
        });
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();
        const bool soll[] = {exe, com, bat};
        QCheckBox *boxen[] = {c.EEXE, c.ECOM, c.EBAT};
        for (int i = 0; i < 3; ++i)
            if (boxen[i]->isChecked() != soll[i])
                DialogUmgebung::klick(boxen[i]);

        QTEST(c.Dateien->Muster(), "muster");
        QTEST(c.Dateien->EintraegeFuerTests(), "dateien");
    }

    // The one rule for all three boxes: what counts is the state of all three.
    void typFilterFolge()
    {
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().ECOM);
        QCOMPARE(u.c().Dateien->Muster(), QStringLiteral("*.EXE;*.COM"));
        DialogUmgebung::klick(u.c().EEXE);
        QCOMPARE(u.c().Dateien->Muster(), QStringLiteral("*.COM"));
    }

    void verzeichnisBaum()
    {
        DialogUmgebung u(mit({{1, "C:\\Programme\\Tools"}}), [](TestVerzeichnis &t) {
            for (const char *ordner : {"zeta", "Alpha", "beta", ".versteckt", "Beta2"})
                t.ordner(QStringLiteral("c/Programme/Tools/") + QLatin1String(ordner));
            t.datei(QStringLiteral("c/Programme/Tools/kein_ordner"));
        });
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().EProgramm[0]);
        QCOMPARE(u.c().Directory->ZeilenFuerTests(),
                 (QStringList{"C:\\", " Programme", "  Tools", "   Alpha", "   beta", "   Beta2", "   zeta"}));
        // The current folder is the marked row.
        QCOMPARE(u.c().Directory->currentIndex().row(), 2);
    }

    // Double click or Enter opens a row; every folder opened is the selected
    // slot's directory at once.
    void verzeichnisOeffnen()
    {
        DialogUmgebung u(mit({{1, "C:\\Programme"}}), [](TestVerzeichnis &t) {
            t.datei(QStringLiteral("c/Programme/Tools/edit.exe"));
            t.datei(QStringLiteral("c/wurzel.exe"));
        });
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();
        DialogUmgebung::klick(c.EProgramm[0]);

        QVERIFY(DialogUmgebung::klickAufZeile(c.Directory, QStringLiteral("Tools"), true));
        QCOMPARE(c.Directory->Pfad(), QStringLiteral("C:\\Programme\\Tools"));
        QCOMPARE(c.Dateien->EintraegeFuerTests(), QStringList{"edit.exe"});
        QCOMPARE(u.daten.ProgrammVerzeichnis[0], QStringLiteral("C:\\Programme\\Tools"));

        // A single click only marks a row.
        QVERIFY(DialogUmgebung::klickAufZeile(c.Directory, QStringLiteral("C:\\")));
        QCOMPARE(c.Directory->Pfad(), QStringLiteral("C:\\Programme\\Tools"));
        QTest::keyClick(c.Directory, Qt::Key_Return);
        QCOMPARE(c.Directory->Pfad(), QStringLiteral("C:\\"));
        QCOMPARE(c.Dateien->EintraegeFuerTests(), QStringList{"wurzel.exe"});
        QCOMPARE(u.daten.ProgrammVerzeichnis[0], QStringLiteral("C:\\"));
        // The program path changes only on a file click.
        QCOMPARE(u.daten.ProgrammDatei[0], QStringLiteral("Kein Start-Programm definiert!"));
    }

    void verzeichnisOhneSlotSpeichertNichts()
    {
        DialogUmgebung u(standard(), [](TestVerzeichnis &t) { t.ordner(QStringLiteral("c/start/Tools")); });
        QVERIFY(u.zeigen());
        QVERIFY(DialogUmgebung::klickAufZeile(u.c().Directory, QStringLiteral("Tools"), true));
        QCOMPARE(u.c().Directory->Pfad(), QStringLiteral("C:\\start\\Tools"));
        for (const QString &v : u.daten.ProgrammVerzeichnis)
            QCOMPARE(v, QStringLiteral("Kein Start-Programm definiert!"));
    }

    void verzeichnisVerschwunden()
    {
        DialogUmgebung u(mit({{1, "C:\\Programme"}}), [](TestVerzeichnis &t) { t.ordner(QStringLiteral("c/Programme/Tools")); });
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().EProgramm[0]);
        QVERIFY(QDir(u.tmp.pfad(QStringLiteral("c/Programme/Tools"))).removeRecursively());

        QVERIFY(DialogUmgebung::klickAufZeile(u.c().Directory, QStringLiteral("Tools"), true));

        QCOMPARE(u.meldungen(), QStringList{QStringLiteral("Das Verzeichnis C:\\Programme\\Tools kann nicht geöffnet werden!\nFehlercode: 2")});
        QCOMPARE(u.c().Directory->Pfad(), QStringLiteral("C:\\Programme"));
        QCOMPARE(u.daten.ProgrammVerzeichnis[0], QStringLiteral("C:\\Programme"));
    }

    // A name with a line break would split its line of the settings file and
    // shift every later setting: it cannot be chosen, the user is told, and
    // the slot keeps its program and its folder.
    void zeilenumbruchImNamen_data()
    {
        QTest::addColumn<QString>("ordner");  // below c/Tools, opened first; "" for none
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("meldung");
        const QString name = QStringLiteral("Der Dateiname enthält einen Zeilenumbruch und kann nicht gespeichert werden!");
        const QString pfad = QStringLiteral("Der Pfad enthält einen Zeilenumbruch und kann nicht gespeichert werden!");
        QTest::newRow("LF im Dateinamen") << "" << "zwei\nzeilen.exe" << name;
        QTest::newRow("CR im Dateinamen") << "" << "zwei\rzeilen.exe" << name;
        QTest::newRow("CR LF") << "" << "ende\r\n.exe" << name;
        QTest::newRow("LF in einem Ordnernamen") << "neuer\nOrdner" << "x.exe" << pfad;
    }
    void zeilenumbruchImNamen()
    {
        QFETCH(QString, ordner);
        QFETCH(QString, datei);
        const QByteArray vorher = mit({{4, "C:\\Tools"}, {10, "C:\\TOOLS\\ALT.EXE"}, {16, "Alt"}});
        DialogUmgebung u(vorher, [&](TestVerzeichnis &t) {
            t.datei(QStringLiteral("c/Tools/alt.exe"));
            t.datei(QStringLiteral("c/Tools/") + (ordner.isEmpty() ? QString() : ordner + u'/') + datei);
        });
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();
        DialogUmgebung::klick(c.EProgramm[3]);
        if (!ordner.isEmpty()) {
            QVERIFY(DialogUmgebung::klickAufZeile(c.Directory, ordner, true));
            QCOMPARE(c.Directory->Pfad(), QStringLiteral("C:\\Tools\\") + ordner);
        }
        const QString labelVorher = c.Label1->text();

        QVERIFY(DialogUmgebung::klickAufZeile(c.Dateien, datei));

        QTEST(u.meldungen().join(u'|'), "meldung");
        QCOMPARE(u.desktop->meldungen[0].symbol, Symbol::Warnung);
        QCOMPARE(u.daten.ProgrammDatei[3], QStringLiteral("C:\\TOOLS\\ALT.EXE"));
        QCOMPARE(u.daten.ProgrammVerzeichnis[3], QStringLiteral("C:\\Tools"));
        QCOMPARE(c.Label1->text(), labelVorher);
        // The file written on return still has its 30 lines in their places.
        DialogUmgebung::klick(c.TasteUebernahme);
        QCOMPARE(u.datei(), vorher);
    }

    // Selecting the slot again sets the lists to where they already stand:
    // no change, so the chosen file stays marked.
    void gleicherPfadIstKeineAenderung()
    {
        DialogUmgebung u(mit({{2, "C:\\Tools"}}), [](TestVerzeichnis &t) { t.datei(QStringLiteral("c/Tools/edit.exe")); });
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().EProgramm[1]);
        QVERIFY(DialogUmgebung::klickAufZeile(u.c().Dateien, QStringLiteral("edit.exe")));
        DialogUmgebung::klick(u.c().EProgramm[1]);
        QCOMPARE(u.c().Dateien->Dateiname(), QStringLiteral("edit.exe"));
    }
};

QTEST_MAIN(TestDateiauswahl)
#include "tst_dateiauswahl.moc"
