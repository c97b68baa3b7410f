#include "DialogUmgebung.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

    // A click takes only what the settings file names exactly, as a drop
    // does: anything else leaves the slot as it was (program, folder, name,
    // label), and the user reads why. The slot's folder C:\Tools holds each
    // file; "Omega" is a folder of it that the settings file cannot name.
    void dateiKlickGenau_data()
    {
        QTest::addColumn<QString>("ordner");  // below C:\Tools, opened first; "" for none
        QTest::addColumn<QString>("listenzeile");   // as the file list reads it
        QTest::addColumn<QString>("pfad");    // taken; "" for refused

        const QString nein;
        QTest::newRow("von zweien, die sich nur in der Schreibung unterscheiden, der erste") << "" << "Prog" << "C:\\TOOLS\\PROG";
        // Its DOS path leads to "Prog".
        QTest::newRow("von zweien der zweite") << "" << "prog" << nein;
        QTest::newRow("nicht in der Codepage") << "" << "Ω.sh" << nein;
        // "µ" is in the code page, its capital, a Greek "Μ", is not.
        QTest::newRow("groß nicht in der Codepage") << "" << "5µm.sh" << nein;
        // Not UTF-8: the list shows "\ufffd" for the byte, a text that leads
        // to no file.
        QTest::newRow("Name nicht UTF-8") << "" << QStringLiteral("\uFFFDrger.sh") << nein;
        // The DOS path reads it as a folder and a file.
        QTest::newRow("Rückstrich im Namen") << "" << "rück\\strich.sh" << nein;
        QTest::newRow("in einem Ordner jenseits der Codepage") << "Ωmega" << "x.sh" << nein;
        QTest::newRow("Eintrag mit Zeilenumbruch im Namen") << "" << "umbruch.desktop" << nein;
    }
    void dateiKlickGenau()
    {
        QFETCH(QString, ordner);
        QFETCH(QString, listenzeile);
        QFETCH(QString, pfad);
        DialogUmgebung u(mit({{4, "C:\\Tools"}, {10, "C:\\TOOLS\\ALT.EXE"}, {16, "Frei"}}), [](TestVerzeichnis &t) {
            for (const char *name : {"Prog", "prog", "Ω.sh", "5µm.sh", "rück\\strich.sh", "Ωmega/x.sh"}) {
                const QString datei = t.datei(QStringLiteral("c/Tools/") + QString::fromUtf8(name), "#!/bin/sh\n");
                QVERIFY(::chmod(QFile::encodeName(datei).constData(), 0755) == 0);
            }
            const QByteArray roh = QFile::encodeName(t.pfad(QStringLiteral("c/Tools/"))) + "\xe4rger.sh";
            const int fd = ::open(roh.constData(), O_WRONLY | O_CREAT | O_EXCL, 0755);
            QVERIFY(fd >= 0 && ::close(fd) == 0);
            t.datei(QStringLiteral("c/Tools/umbruch.desktop"), "[Desktop Entry]\nType=Application\nName=Zwei\\nZeilen\nExec=x\n");
        });
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();
        DialogUmgebung::klick(c.EProgramm[3]);
        const QStringList vorher{u.daten.ProgrammDatei[3], u.daten.ProgrammVerzeichnis[3], u.daten.TastenName[3], c.Label1->text()};
        if (!ordner.isEmpty()) {
            QVERIFY(DialogUmgebung::klickAufZeile(c.Directory, ordner, true));
            QCOMPARE(c.Directory->Pfad(), QStringLiteral("C:\\Tools\\") + ordner);
        }

        QVERIFY(DialogUmgebung::klickAufZeile(c.Dateien, listenzeile));

        if (!pfad.isEmpty()) {
            QCOMPARE(u.daten.ProgrammDatei[3], pfad);
            QCOMPARE(c.Label1->text(), pfad);
            QCOMPARE(QApplication::focusWidget(), c.Text1);
            QVERIFY(u.meldungen().isEmpty());
            return;
        }
        QCOMPARE(u.meldungen(), QStringList{QStringLiteral("Die Datei ") + listenzeile
                                            + QStringLiteral(" kann in KtFlinko.ini nicht genau gespeichert und deshalb "
                                                             "nicht gewählt werden!")});
        QCOMPARE(u.desktop->meldungen[0].symbol, Symbol::Warnung);
        QCOMPARE((QStringList{u.daten.ProgrammDatei[3], u.daten.ProgrammVerzeichnis[3], u.daten.TastenName[3], c.Label1->text()}),
                 vorher);
    }

    // An application entry offers its German name to a slot that has none,
    // as a drop does; a slot with a name keeps it. What the name box shows
    // is what the slot holds, on the dialog and in the file.
    void eintragBringtNamen_data()
    {
        QTest::addColumn<QByteArray>("name");  // the slot's before
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("danach");
        QTest::newRow("leer: Name[de]") << QByteArray("") << "Feuer.desktop" << "Feuerfuchs";
        QTest::newRow("Frei: Name[de]") << QByteArray("Frei") << "Feuer.desktop" << "Feuerfuchs";
        QTest::newRow("Frei: Name, wo Name[de] fehlt") << QByteArray("Frei") << "nur.desktop" << "Nur Name";
        QTest::newRow("benannt bleibt") << QByteArray("Editor") << "Feuer.desktop" << "Editor";
    }
    void eintragBringtNamen()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, eintrag);
        QFETCH(QString, danach);
        DialogUmgebung u(mit({{4, "C:\\Tools"}, {16, name}}), [](TestVerzeichnis &t) {
            t.datei(QStringLiteral("c/Tools/Feuer.desktop"),
                    "[Desktop Entry]\nType=Application\nName=Fire\nName[de]=Feuerfuchs\nExec=feuer\n");
            t.datei(QStringLiteral("c/Tools/nur.desktop"), "[Desktop Entry]\nType=Application\nName=Nur Name\nExec=nur\n");
        });
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();
        DialogUmgebung::klick(c.EProgramm[3]);

        QVERIFY(DialogUmgebung::klickAufZeile(c.Dateien, eintrag));

        QCOMPARE(u.daten.ProgrammDatei[3], QStringLiteral("C:\\TOOLS\\") + eintrag.toUpper());
        QCOMPARE(QApplication::focusWidget(), c.Text1);
        QCOMPARE(c.Text1->text(), danach);
        QCOMPARE(c.Text1->selectedText(), danach);
        QCOMPARE(c.EProgramm[3]->text(), danach);
        QVERIFY(u.meldungen().isEmpty());
        DialogUmgebung::klick(c.TasteUebernahme);
        QCOMPARE(zeile(u.datei(), 16), danach.toUtf8());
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
    // no change, so the chosen file stays marked. On another drive than the
    // current one too: the drive list is already there.
    void gleicherPfadIstKeineAenderung_data()
    {
        QTest::addColumn<QByteArray>("verzeichnis");
        QTest::addColumn<QString>("ordner");  // below the temp folder
        QTest::newRow("aktuelles Laufwerk") << QByteArray("C:\\Tools") << "c/Tools";
        QTest::newRow("anderes Laufwerk") << QByteArray("D:\\Sub") << "d/Sub";
    }
    void gleicherPfadIstKeineAenderung()
    {
        QFETCH(QByteArray, verzeichnis);
        QFETCH(QString, ordner);
        DialogUmgebung u(mit({{2, verzeichnis}}), [&](TestVerzeichnis &t) { t.datei(ordner + QStringLiteral("/edit.exe")); });
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().EProgramm[1]);
        QVERIFY(DialogUmgebung::klickAufZeile(u.c().Dateien, QStringLiteral("edit.exe")));
        DialogUmgebung::klick(u.c().EProgramm[1]);
        QCOMPARE(u.c().Dateien->Dateiname(), QStringLiteral("edit.exe"));
    }
};

QTEST_MAIN(TestDateiauswahl)
#include "tst_dateiauswahl.moc"
