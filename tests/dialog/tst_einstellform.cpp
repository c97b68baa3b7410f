/*
 * Tests the settings window as DialogUmgebung builds it from settings, a fake desktop and the
 * form. The tests check the frame and the position worked out in twips, and each control's class,
 * geometry, text and enabled state as SteuerelementeAnlegen makes it. They also check the painted
 * colours, the tab order, what the load step puts on the controls, that the folder and file lists
 * are read only once the form is shown, and the boxes that clicks raise. Some tests use a bare
 * widget with freshly made controls, and others use the form shown through zeigen(). felder takes
 * a snapshot of the persisted fields so that a test can show an action changed none of them.
 */
#include "DialogUmgebung.h"
#include "Farbbild.h"
#include "Meldungsfenster.h"

#include "dialog/SteuerelementeAnlegen.h"
#include "platform/screen/Aussehen.h"

#include <QFrame>
#include <QLabel>

using namespace Einstellungstext;

namespace {

// Label1 shows this text until a slot is chosen, both as made and after loading.
const QString kWaehlen = QStringLiteral("Wählen Sie ein Programm aus, auf die sich die Einstellungen beziehen!");

// The persisted fields as text, to see that an action changed none of them.
QStringList felder(EinstellDaten &d)
{
    QStringList f;
    for (const DateiFeld &feld : DateiFelder())
        f << feld.feld(d);
    return f;
}

}

class TestEinstellForm : public QObject {
    Q_OBJECT

private slots:
    void fenster()
    {
        DialogUmgebung u;
        EinstellForm &f = *u.form;
        QCOMPARE(f.windowTitle(), QStringLiteral("Einstellungen von KT-Flinko V1.0"));
        // 6495 x 4845 twips at 15 twips a pixel.
        QCOMPARE(f.size(), QSize(433, 323));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(f.minimumSize(), f.maximumSize());
        const Qt::WindowFlags flags = f.windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        // A custom title bar without a system menu or a close, minimise or maximise button leaves
        // the user no way to close the window from the frame; schliessenGehtNicht checks the same
        // from code.
        for (const Qt::WindowType kein : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                          Qt::WindowMaximizeButtonHint, Qt::FramelessWindowHint})
            QVERIFY(!(flags & kein));
        QVERIFY(!f.isModal());
        QVERIFY(!f.windowIcon().isNull());
        QVERIFY(f.font().bold());
        QCOMPARE(f.font().pointSizeF(), 8.25);

        // Loaded, not shown: Top 300, centred on the 9600 twips wide screen.
        QVERIFY(!f.isVisible());
        QCOMPARE(f.Top(), 300.0);
        // (9600 - 6495) / 2 is 1552.5 twips, which is 103.5 pixels and is shown as 104. Top 300
        // twips is 20 pixels.
        QCOMPARE(f.Left(), (9600 - 6495) / 2.0);
        QCOMPARE(f.pos(), QPoint(104, 20));
    }

    // Centred on the primary screen where it stands on the desktop: right of
    // a second monitor and lower down.
    void mitteDesPrimaerenBildschirms()
    {
        DialogUmgebung u;
        u.desktop->bildschirmLeft = 19200;
        u.desktop->bildschirmTop = 1500;
        EinstellDialog dialog(u.daten, *u.desktop, u.leisten);
        const EinstellForm &f = dialog.Form();
        // The primary screen's offsets are added in twips before the conversion. Left is 19200 +
        // 1552.5 = 20752.5 twips, about 1383.5 pixels and shown as 1384. Top is 1500 + 300 = 1800
        // twips, which is 120 pixels.
        QCOMPARE(f.Top(), 1800.0);
        QCOMPARE(f.Left(), 19200 + (9600 - 6495) / 2.0);
        QCOMPARE(f.pos(), QPoint(1384, 120));
    }

    void steuerelemente_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QRect>("rechteck");  // pixels, 15 twips each
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("an");
        QTest::addColumn<bool>("frei");

        // The six radio buttons stand 24 pixels apart from y 6, so EProgramm6 is at y 126. All
        // start unchecked and enabled.
        for (int n = 1; n <= 6; ++n)
            QTest::addRow("EProgramm%d", n) << QStringLiteral("EProgramm%1").arg(n) << "QRadioButton" << QRect(6, 6 + 24 * (n - 1), 91, 19)
                                            << QStringLiteral("Programm %1").arg(n) << false << true;
        // Only EEXE starts checked, which gives the file list its first pattern "*.EXE".
        QTest::newRow("EEXE") << "EEXE" << "QCheckBox" << QRect(6, 150, 91, 19) << "EXE-Dateien" << true << true;
        QTest::newRow("ECOM") << "ECOM" << "QCheckBox" << QRect(6, 174, 91, 19) << "COM-Dateien" << false << true;
        QTest::newRow("EBAT") << "EBAT" << "QCheckBox" << QRect(6, 198, 91, 19) << "BAT-Dateien" << false << true;
        QTest::newRow("Laufwerk") << "Laufwerk" << "LaufwerkListe" << QRect(102, 6, 175, 21) << "" << false << true;
        QTest::newRow("Directory") << "Directory" << "VerzeichnisListe" << QRect(102, 36, 175, 182) << "" << false << true;
        QTest::newRow("Dateien") << "Dateien" << "DateiListe" << QRect(282, 6, 145, 212) << "" << false << true;
        QTest::newRow("Line2") << "Line2" << "QFrame" << QRect(6, 221, 420, 2) << "" << false << true;
        QTest::newRow("Combo1") << "Combo1" << "PositionsListe" << QRect(6, 224, 115, 21) << "" << false << true;
        QTest::newRow("Flipper") << "Flipper" << "QCheckBox" << QRect(126, 228, 43, 13) << "Flip" << false << true;
        // The three tool boxes on this row and the three end boxes below start disabled.
        QTest::newRow("Zusatz1") << "Zusatz1" << "QCheckBox" << QRect(168, 228, 85, 13) << "m. Explorer" << false << false;
        QTest::newRow("Zusatz2") << "Zusatz2" << "QCheckBox" << QRect(256, 228, 79, 13) << "m. Defrag" << false << false;
        QTest::newRow("Zusatz3") << "Zusatz3" << "QCheckBox" << QRect(336, 228, 91, 13) << "m. ScanDisk" << false << false;
        QTest::newRow("Line3") << "Line3" << "QFrame" << QRect(6, 246, 420, 1) << "" << false << true;
        QTest::newRow("EndCheck") << "EndCheck" << "QCheckBox" << QRect(6, 249, 151, 19) << "Programmstart -> Ende" << false << true;
        QTest::newRow("ExplorerCheck") << "ExplorerCheck" << "QCheckBox" << QRect(168, 249, 85, 19) << "Explorerend" << false << false;
        QTest::newRow("DefragCheck") << "DefragCheck" << "QCheckBox" << QRect(256, 249, 79, 19) << "Defragend" << false << false;
        QTest::newRow("ScanDiskCheck") << "ScanDiskCheck" << "QCheckBox" << QRect(336, 249, 91, 19) << "ScanDiskend" << false << false;
        QTest::newRow("Line1") << "Line1" << "QFrame" << QRect(6, 269, 420, 2) << "" << false << true;
        QTest::newRow("Label1") << "Label1" << "KlickLabel" << QRect(6, 276, 421, 19) << kWaehlen << false << true;
        QTest::newRow("FeldTastenName") << "FeldTastenName" << "QLabel" << QRect(6, 300, 79, 19) << "Tastenname:" << false << true;
        QTest::newRow("Text1") << "Text1" << "NamensFeld" << QRect(90, 300, 91, 19) << "Undefiniert" << false << true;
        QTest::newRow("TasteInfo") << "TasteInfo" << "QPushButton" << QRect(186, 300, 91, 19) << "Info" << false << true;
        QTest::newRow("TasteUebernahme") << "TasteUebernahme" << "QPushButton" << QRect(282, 300, 145, 19) << "Zurück zu KT-Flinko" << false << true;
    }
    void steuerelemente()
    {
        QFETCH(QString, name);
        QFETCH(QString, art);
        QFETCH(QString, text);
        // As they are made, before the dialog's state is shown on them.
        DialogUmgebung u;
        // The controls are made on a bare widget, so the checks see them before the load step
        // changes anything.
        QWidget flaeche;
        SteuerelementeAnlegen(&flaeche, u.desktop->Drives());
        auto *w = flaeche.findChild<QWidget *>(name);
        QVERIFY(w);
        // className gives the exact class, so a subclass would not pass as its base.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), art);
        QTEST(w->geometry(), "rechteck");
        QTEST(w->isEnabled(), "frei");
        // Buttons are checked for text and check state. A control reaches the label or line-edit
        // branch only if its class derives from QLabel or QLineEdit. Lists and lines reach none of
        // the branches and are checked only for class, geometry and enabled state.
        if (auto *knopf = qobject_cast<QAbstractButton *>(w)) {
            QCOMPARE(knopf->text(), text);
            QTEST(knopf->isChecked(), "an");
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->frameShape(), QFrame::Box);
        } else if (auto *feld = qobject_cast<QLineEdit *>(w)) {
            QCOMPARE(feld->text(), text);
        }
    }

    void farben_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("Laufwerk") << "Laufwerk" << QColor(255, 255, 192);
        QTest::newRow("Directory") << "Directory" << QColor(192, 255, 192);
        QTest::newRow("Dateien") << "Dateien" << QColor(192, 255, 255);
        QTest::newRow("Label1") << "Label1" << QColor(255, 192, 192);
        QTest::newRow("FeldTastenName") << "FeldTastenName" << QColor(224, 224, 224);
        QTest::newRow("Text1") << "Text1" << QColor(192, 192, 255);
        QTest::newRow("Line2") << "Line2" << QColor(192, 0, 0);
        QTest::newRow("Line1") << "Line1" << QColor(192, 0, 0);
    }
    void farben()
    {
        QFETCH(QString, name);
        QFETCH(QColor, farbe);
        DialogUmgebung u;
        // Colours are checked on the shown form, as they are painted.
        QVERIFY(u.zeigen());
        auto *w = u.form->findChild<QWidget *>(name);
        QVERIFY(w);
        // As the user sees it: the control painted in its colour.
        const QString abweichung = grundAbweichung(*w, farbe);
        // A non-empty result from grundAbweichung is reported as the reason the check failed.
        QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));
    }

    void tabReihenfolgeUndErsterFokus()
    {
        DialogUmgebung u;
        const QStringList erwartet{
            "TasteUebernahme", "Laufwerk", "Directory", "Dateien", "EProgramm1", "EProgramm2", "EProgramm3",
            "EProgramm4", "EProgramm5", "EProgramm6", "EEXE", "ECOM", "EBAT", "Combo1", "Flipper", "Zusatz1",
            "Zusatz2", "Zusatz3", "EndCheck", "ExplorerCheck", "DefragCheck", "ScanDiskCheck", "Text1", "TasteInfo",
        };
        QStringList folge;
        QWidget *w = u.c().TasteUebernahme;
        // Walks the focus chain once around the ring, starting and ending at TasteUebernahme.
        do {
            // The position list's edit field is part of the list.
            if (w->parentWidget() == u.form && (w->focusPolicy() & Qt::TabFocus))
                folge << w->objectName();
            w = w->nextInFocusChain();
        } while (w != u.c().TasteUebernahme);
        QCOMPARE(folge, erwartet);

        QVERIFY(u.zeigen());
        // Once shown, focus starts on TasteUebernahme, the first control in the tab order.
        QCOMPARE(QApplication::focusWidget(), u.c().TasteUebernahme);
    }

    void positionsListe()
    {
        DialogUmgebung u;
        QWidget flaeche;
        // The returned controls are read directly; the bare widget never goes through the
        // start-up.
        const PositionsListe &p = *SteuerelementeAnlegen(&flaeche, u.desktop->Drives()).Combo1;
        QStringList eintraege;
        for (int i = 0; i < p.count(); ++i)
            eintraege << p.itemText(i);
        QCOMPARE(eintraege, (QStringList{"Topleiste", "Oben mitte", "Links oben", "Rechts oben", "Links unten",
                                         "Rechts unten", "Links unten +", "Rechts unten +", "Mitte"}));
        QVERIFY(p.isEditable());
        // Start-up fills in the text; the controls themselves give it none.
        QCOMPARE(p.Text(), QString());
        // The form's own list already shows "Topleiste" while it is still hidden, so the text is
        // filled in during start-up and not by showing the form.
        QCOMPARE(u.c().Combo1->Text(), QStringLiteral("Topleiste"));
        QVERIFY(!u.form->isVisible());
    }

    // Lines 20 to 23 and 25 to 28 hold the eight flags, in the order Flipper,
    // Zusatz1 … 3, EndCheck, ExplorerCheck, DefragCheck, ScanDiskCheck.
    void ladeschrittFlags_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<bool>("an");
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("leer") << QByteArray() << false;
        QTest::newRow("1 und ein Leerzeichen") << QByteArray("1 ") << false;
        QTest::newRow("Wort") << QByteArray("ja") << false;
    }
    void ladeschrittFlags()
    {
        QFETCH(QByteArray, flag);
        QFETCH(bool, an);
        // mit gives all eight flag entries the same value. Only exactly "1" checks a box; "1 " and
        // "ja" do not.
        DialogUmgebung u(mit({{20, flag}, {21, flag}, {22, flag}, {23, flag}, {25, flag}, {26, flag}, {27, flag}, {28, flag}}));
        const Steuerelemente &c = u.c();
        for (QCheckBox *box : {c.Flipper, c.Zusatz1, c.Zusatz2, c.Zusatz3, c.EndCheck, c.ExplorerCheck, c.DefragCheck, c.ScanDiskCheck})
            QVERIFY2(box->isChecked() == an, qPrintable(box->objectName()));
        // Switched on or not, the six tool boxes stay disabled.
        for (QCheckBox *box : {c.Zusatz1, c.Zusatz2, c.Zusatz3, c.ExplorerCheck, c.DefragCheck, c.ScanDiskCheck})
            QVERIFY(!box->isEnabled());
    }

    void ladeschrittLaesstDenRestWieEntworfen()
    {
        // Whatever the settings hold, the load touches only the eight boxes;
        // the position list is the start-up's position step's.
        DialogUmgebung u(mit({{13, "Editor"}, {7, "C:\\EDIT.EXE"}, {29, "8"}}));
        const Steuerelemente &c = u.c();
        QVERIFY(c.EEXE->isChecked());
        QVERIFY(!c.ECOM->isChecked());
        QVERIFY(!c.EBAT->isChecked());
        QCOMPARE(c.Dateien->Muster(), QStringLiteral("*.EXE"));
        for (const QRadioButton *option : c.EProgramm)
            QVERIFY(!option->isChecked());
        QCOMPARE(c.Label1->text(), kWaehlen);
        QCOMPARE(c.Text1->text(), QStringLiteral("Undefiniert"));
        QCOMPARE(c.Combo1->Text(), QStringLiteral("Mitte"));
        // Hidden, the dialog keeps no timer running.
        QVERIFY(!c.Timer1->isActive());
        // The 500 ms interval is set even though the timer is not running.
        QCOMPARE(c.Timer1->interval(), 500);
        // The start directory is current again; the lists stand on it.
        QCOMPARE(u.desktop->CurrentDirectory(), QStringLiteral("C:\\start"));
        QCOMPARE(c.Laufwerk->Laufwerk(), QStringLiteral("C:"));
        QCOMPARE(c.Directory->Pfad(), QStringLiteral("C:\\start"));
        QCOMPARE(c.Dateien->Pfad(), QStringLiteral("C:\\start"));
    }

    void listenErstBeimZeigenGefuellt()
    {
        // The test directory c/start stands for C:\start.
        DialogUmgebung u(standard(), [](TestVerzeichnis &t) {
            t.datei(QStringLiteral("c/start/Editor.exe"));
            t.datei(QStringLiteral("c/start/liesmich.txt"));
            t.ordner(QStringLiteral("c/start/Werkzeuge"));
        });
        const Steuerelemente &c = u.c();
        // Loaded during start-up: nothing read yet.
        QCOMPARE(c.Directory->ZeilenFuerTests(), QStringList());
        QCOMPARE(c.Dateien->EintraegeFuerTests(), QStringList());

        QVERIFY(u.zeigen());
        // The folder list indents each level by one more space below the root. The file list holds
        // only Editor.exe: liesmich.txt does not match "*.EXE", and Editor.exe does match it
        // despite the lower-case extension.
        QCOMPARE(c.Directory->ZeilenFuerTests(), (QStringList{"C:\\", " start", "  Werkzeuge"}));
        QCOMPARE(c.Dateien->EintraegeFuerTests(), QStringList{"Editor.exe"});
        QCOMPARE(c.Laufwerk->currentText(), QStringLiteral("C:"));
        // The second drive shows its label in brackets after the letter.
        QCOMPARE(c.Laufwerk->count(), 2);
        QCOMPARE(c.Laufwerk->itemText(1), QStringLiteral("D: [daten]"));
    }

    void hinweisBeiKlickAufLabel1_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("keine Taste") << 0;
        QTest::newRow("Taste 2") << 2;
    }
    void hinweisBeiKlickAufLabel1()
    {
        QFETCH(int, slot);
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        // Radio button slot is EProgramm[slot - 1].
        if (slot)
            DialogUmgebung::klick(u.c().EProgramm[slot - 1]);
        const QString label = u.c().Label1->text();
        const QStringList vorher = felder(u.daten);
        QWidget *fokus = QApplication::focusWidget();

        DialogUmgebung::klick(u.c().Label1);

        // Whether or not a slot is chosen, the click gives exactly one warning and leaves the
        // label, the persisted fields and the focus as they were.
        QCOMPARE(u.desktop->meldungen.size(), 1);
        QCOMPARE(u.desktop->meldungen[0].text,
                 QStringLiteral("Änderungen am Eintrag, sind nur mit den Laufwerk-,Pfad- und Dateifeldern möglich!"));
        QCOMPARE(u.desktop->meldungen[0].symbol, Symbol::Warnung);
        QCOMPARE(u.c().Label1->text(), label);
        QCOMPARE(felder(u.daten), vorher);
        QCOMPARE(QApplication::focusWidget(), fokus);
    }

    // "Info" shows the two boxes, one after the other, each time it is
    // clicked: read here from the boxes on the screen, as the user reads them.
    void infoBoxen()
    {
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        const QStringList vorher = felder(u.daten);
        const QByteArray datei = u.datei();
        Meldungsfenster boxen;
        // The second box comes only after the first is closed.
        QList<int> offenBeiMeldung;
        u.desktop->beiMeldung = [&](const FakeDesktop::Meldung &m) {
            // Records how many boxes had been seen when each message arrived. The list {0, 1, 2,
            // 3} proves that every box opened only after the previous one had closed.
            offenBeiMeldung << boxen.gesehen.size();
            echteMeldungZeigen(m.text, m.symbol);
            // The window system gives the dialog the keyboard back; the
            // offscreen platform leaves that to us.
            u.form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(u.form));
        };

        for (int klick = 1; klick <= 2; ++klick) {
            DialogUmgebung::klick(u.c().TasteInfo);
            // Each click raises two boxes, and afterwards the focus is back on TasteUebernahme.
            QCOMPARE(boxen.gesehen.size(), 2 * klick);
            QCOMPARE(QApplication::focusWidget(), u.c().TasteUebernahme);
        }
        QCOMPARE(offenBeiMeldung, (QList<int>{0, 1, 2, 3}));

        const auto &m = boxen.gesehen;
        for (const auto &box : m) {
            QCOMPARE(box.titel, QStringLiteral("KT-Flinko V1.0"));
            QCOMPARE(box.symbol, QMessageBox::NoIcon);
        }
        // The second click repeats the first click's two texts.
        QCOMPARE(m[2].text, m[0].text);
        QCOMPARE(m[3].text, m[1].text);

        for (const QString &text : {m[0].text, m[1].text}) {
            // The texts break lines with a line feed alone and do not end with one.
            QVERIFY(!text.contains(u'\r'));
            QVERIFY(!text.endsWith(u'\n'));
        }
        const QStringList eins = m[0].text.split(u'\n');
        QCOMPARE(eins.size(), 5);
        QCOMPARE(eins[0], QStringLiteral("Kt-Flinko V1.0 (32bit-Version) für Windows 95 startet biszu 6 verschiedene Programme per "
                                         "Tastendruck plus 3 Standard-Programme von Windows 95 (Explorer, Defrag und ScanDisk)!"));
        QCOMPARE(eins[1], QStringLiteral("Dieses Programm, Kt-Flinko, ist in den Versionen 32bit sowie 16bit für Windows 3.1 oder "
                                         "höher, beim Programm-Autor erhältlich."));
        QCOMPARE(eins[2], QStringLiteral("Falls Ihnen das Programm mißfallen sollte, deinstallieren Sie es. Bei Problemen hilft Ihnen "
                                         "der Programm-Autor gerne weiter, falls es daran scheitern sollte."));
        QVERIFY(!eins[3].isEmpty());
        QVERIFY(!eins[4].isEmpty());

        const QStringList zwei = m[1].text.split(u'\n');
        QCOMPARE(zwei.size(), 17);
        for (int zeile = 1; zeile <= 17; ++zeile) {
            const bool leer = QList<int>{3, 5, 7, 12, 14, 16}.contains(zeile);
            QVERIFY2(zwei[zeile - 1].isEmpty() == leer, qPrintable(QStringLiteral("line %1").arg(zeile)));
        }
        QCOMPARE(zwei[16], QStringLiteral("Die Benutzung des Programmes ist immer auf eigene Gefahr ohne irgendwelche "
                                          "Schadensansprüche bei Datenverlust oder sonstiger Schäden!"));

        // Nothing else changed; the file was not touched.
        QCOMPARE(felder(u.daten), vorher);
        QCOMPARE(u.datei(), datei);
        // The fake desktop's log must hold no entry that contains "Change".
        QCOMPARE(u.desktop->protokoll.filter(QStringLiteral("Change")), QStringList());
    }

    void schliessenGehtNicht()
    {
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        // close() returns false and the form stays visible, so the form refuses to close.
        QVERIFY(!u.form->close());
        QVERIFY(u.form->isVisible());
    }
};

// Widgets are created here, so the test needs a full application object.
QTEST_MAIN(TestEinstellForm)
#include "tst_einstellform.moc"
