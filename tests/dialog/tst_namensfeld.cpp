#include "DialogUmgebung.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Einstellungstext;

namespace {

// Slot 3 chosen, and text pasted over the whole name box: pasting, unlike
// typing, can bring any character, a line break too.
void einfuegenInSlot3(DialogUmgebung &u, const QString &text)
{
    const Steuerelemente &c = u.c();
    DialogUmgebung::klick(c.EProgramm[2]);
    DialogUmgebung::klick(c.Text1);
    c.Text1->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(c.Text1, Qt::Key_V, Qt::ControlModifier);
}

const QString kWarnung = QStringLiteral("Wählen Sie zuerst ein Programm aus!");

// Does what a real message box does to the dialog: takes the active window
// away while it is open and gives it back when closed.
void wieEchteMeldung(DialogUmgebung &u)
{
    u.desktop->beiMeldung = [&u](const FakeDesktop::Meldung &) {
        QWidget box;
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.hide();
        u.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(u.form));
    };
}

}

class TestNamensfeld : public QObject {
    Q_OBJECT

private slots:
    // Slot 3, named "Frei", is selected; the user types T into the box and
    // leaves it with Tab.
    void fokusVerloren_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QString>("box");

        QTest::newRow("Frei") << "Frei" << "Frei" << "Programm 3" << "Undefiniert";
        QTest::newRow("leer") << "" << "" << "Programm 3" << "Undefiniert";
        QTest::newRow("Undefiniert") << "Undefiniert" << "Undefiniert" << "Undefiniert" << "Undefiniert";
        QTest::newRow("ein Name") << "Editor" << "Editor" << "Editor" << "Editor";
        QTest::newRow("frei in Kleinbuchstaben") << "frei" << "frei" << "frei" << "frei";
        QTest::newRow("FREI") << "FREI" << "FREI" << "FREI" << "FREI";
        QTest::newRow("Leerzeichen bleiben") << " Editor " << " Editor " << " Editor " << " Editor ";
        QTest::newRow("ein Leerzeichen") << " " << " " << " " << " ";
    }
    void fokusVerloren()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, name);
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();
        DialogUmgebung::klick(c.EProgramm[2]);
        u.tippen(getippt);
        QVERIFY(!c.Timer1->isActive());

        QTest::keyClick(c.Text1, Qt::Key_Tab);

        QCOMPARE(QApplication::focusWidget(), c.TasteInfo);
        QVERIFY(c.Timer1->isActive());
        QCOMPARE(u.daten.TastenName[2], name);
        QTEST(c.EProgramm[2]->text(), "beschriftung");
        QTEST(c.Text1->text(), "box");
        QCOMPARE(u.desktop->meldungen.size(), 0);
        // No other slot was named; an option that is off shows its slot's name.
        QCOMPARE(u.daten.TastenName[1], QStringLiteral("Frei"));
        QCOMPARE(c.EProgramm[1]->text(), QStringLiteral("Frei"));
    }

    // Typing gives no line break, pasting can: such a name cannot be stored
    // in its line of the settings file. The user is told, and the slot keeps
    // its name.
    void eingefuegterZeilenumbruch_data()
    {
        QTest::addColumn<QString>("eingefuegt");
        QTest::newRow("LF") << "Zwei\nZeilen";
        QTest::newRow("CR") << "Zwei\rZeilen";
        QTest::newRow("CR LF am Ende") << "Editor2\r\n";
    }
    void eingefuegterZeilenumbruch()
    {
        QFETCH(QString, eingefuegt);
        DialogUmgebung u(mit({{15, "Editor"}}));
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();
        einfuegenInSlot3(u, eingefuegt);
        QCOMPARE(c.Text1->text(), eingefuegt);

        QTest::keyClick(c.Text1, Qt::Key_Tab);

        QCOMPARE(u.meldungen(), QStringList{QStringLiteral("Der Tastenname enthält einen Zeilenumbruch und kann nicht gespeichert werden!")});
        QCOMPARE(u.desktop->meldungen[0].symbol, Symbol::Warnung);
        QCOMPARE(u.daten.TastenName[2], QStringLiteral("Editor"));
        QCOMPARE(c.Text1->text(), QStringLiteral("Editor"));
        QCOMPARE(c.EProgramm[2]->text(), QStringLiteral("Editor"));
        QVERIFY(c.Timer1->isActive());
        // The file written on return has its 30 lines, the name in its place.
        DialogUmgebung::klick(c.TasteUebernahme);
        QCOMPARE(u.datei().count('\n'), 30);
        QCOMPARE(zeile(u.datei(), 15), QByteArray("Editor"));
        QCOMPARE(zeile(u.datei(), 30), QByteArray("450"));
    }

    // A name with characters the settings file's code page cannot hold is
    // taken as the file will hold it: the box and the option show "?" at
    // once, the user is told once which characters, and the file holds it.
    void zeichenAusserhalbDerCodepage()
    {
        DialogUmgebung u(mit({{15, "Editor"}}));
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();
        einfuegenInSlot3(u, QStringLiteral("Grüße Ω€Ω"));

        QTest::keyClick(c.Text1, Qt::Key_Tab);

        QCOMPARE(u.meldungen(), QStringList{QStringLiteral("Der Tastenname enthält Zeichen, die KtFlinko.ini nicht speichern "
                                                           "kann: „Ω“. Sie wurden durch „?“ ersetzt.")});
        QCOMPARE(c.Text1->text(), QStringLiteral("Grüße ?€?"));
        QCOMPARE(c.EProgramm[2]->text(), QStringLiteral("Grüße ?€?"));
        QCOMPARE(u.daten.TastenName[2], QStringLiteral("Grüße ?€?"));
        DialogUmgebung::klick(c.TasteUebernahme);
        QCOMPARE(zeile(u.datei(), 15), QByteArray("Gr\xFC\xDF" "e ?\x80?"));
        QCOMPARE(u.daten.TastenName[2], QStringLiteral("Grüße ?€?"));
    }

    // The name goes to the slot it was typed for, before the click that took
    // the focus away does its work.
    void vorDemKlickAufAndereOption()
    {
        DialogUmgebung u(mit({{17, "F\xfcnf"}}));  // Windows-1252
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();
        DialogUmgebung::klick(c.EProgramm[2]);
        u.tippen(QStringLiteral("Editor"));

        DialogUmgebung::klick(c.EProgramm[4]);

        QCOMPARE(u.daten.TastenName[2], QStringLiteral("Editor"));
        QCOMPARE(c.EProgramm[2]->text(), QStringLiteral("Editor"));
        QCOMPARE(u.daten.TastenName[4], QStringLiteral("Fünf"));
        QCOMPARE(c.Text1->text(), QStringLiteral("Fünf"));
    }

    void vorDemKlickAufZurueck()
    {
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().EProgramm[5]);
        u.tippen(QStringLiteral("Sechs"));

        DialogUmgebung::klick(u.c().TasteUebernahme);

        QCOMPARE(zeile(u.datei(), 18), QByteArray("Sechs"));
        QVERIFY(!u.form->isVisible());
    }

    void ohneSlotWarnungEinmalBeimEintreten()
    {
        DialogUmgebung u;
        wieEchteMeldung(u);
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();

        DialogUmgebung::klick(c.Text1);

        // The box took the window and gave it back: no second arrival.
        QCOMPARE(u.meldungen(), QStringList{kWarnung});
        QCOMPARE(u.desktop->meldungen[0].symbol, Symbol::Warnung);
        QCOMPARE(QApplication::focusWidget(), c.Text1);
        QVERIFY(!c.Timer1->isActive());

        // Each further click warns again; the timer stays off.
        DialogUmgebung::klick(c.Text1);
        DialogUmgebung::klick(c.Text1);
        QCOMPARE(u.meldungen(), (QStringList{kWarnung, kWarnung, kWarnung}));
        QVERIFY(!c.Timer1->isActive());

        // What is typed now belongs to no slot and stays in the box.
        QTest::keyClick(c.Text1, Qt::Key_End);
        QTest::keyClicks(c.Text1, QStringLiteral("Niemand"));
        QTest::keyClick(c.Text1, Qt::Key_Tab);
        QVERIFY(c.Timer1->isActive());
        QCOMPARE(c.Text1->text(), QStringLiteral("UndefiniertNiemand"));
        // No option took it: each still shows its slot's name.
        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(u.daten.TastenName[n - 1], QStringLiteral("Frei"));
            QCOMPARE(c.EProgramm[n - 1]->text(), QStringLiteral("Frei"));
        }
        QCOMPARE(u.desktop->meldungen.size(), 3);
    }

    void ohneSlotWarnungBeimTabEintreten()
    {
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        u.c().ScanDiskCheck->setEnabled(true);
        u.c().ScanDiskCheck->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(u.c().ScanDiskCheck, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), u.c().Text1);
        QCOMPARE(u.meldungen(), QStringList{kWarnung});
        QVERIFY(!u.c().Timer1->isActive());
    }

    void mitSlotKeineWarnung()
    {
        DialogUmgebung u;
        wieEchteMeldung(u);
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().EProgramm[0]);
        DialogUmgebung::klick(u.c().Text1);
        DialogUmgebung::klick(u.c().Text1);
        QCOMPARE(u.desktop->meldungen.size(), 0);
        QVERIFY(!u.c().Timer1->isActive());
    }

    // Another window taking over while the user types is no leaving of the box.
    void fensterwechselIstKeinVerlassen()
    {
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().EProgramm[0]);
        u.tippen(QStringLiteral("Halb"));

        QWidget anderes;
        anderes.show();
        anderes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        QVERIFY(!u.c().Timer1->isActive());
        QCOMPARE(u.daten.TastenName[0], QStringLiteral("Frei"));

        u.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(u.form));
        QTest::keyClicks(u.c().Text1, QStringLiteral("fertig"));
        QTest::keyClick(u.c().Text1, Qt::Key_Tab);
        QCOMPARE(u.daten.TastenName[0], QStringLiteral("Halbfertig"));
    }
};

QTEST_MAIN(TestNamensfeld)
#include "tst_namensfeld.moc"
