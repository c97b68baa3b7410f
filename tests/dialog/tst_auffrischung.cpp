#include "DialogUmgebung.h"
#include "EreignisZaehler.h"
#include "SichtbareLeiste.h"

using Einstellungstext::mit;

class TestAuffrischung : public QObject {
    Q_OBJECT

    static void tick(DialogUmgebung &u) { u.dialog->Tick(); }

    static QList<QCheckBox *> zusatzBoxen(const Steuerelemente &c)
    {
        return {c.Zusatz1, c.Zusatz2, c.Zusatz3, c.ExplorerCheck, c.DefragCheck, c.ScanDiskCheck};
    }

private slots:
    void zusatzOptionenNachPosition_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<bool>("frei");
        QTest::newRow("0 Topleiste") << QByteArray("0") << false;
        QTest::newRow("3") << QByteArray("3") << true;
        QTest::newRow("8") << QByteArray("8") << true;
        // Compared as text with "0", as stored files have always been read.
        QTest::newRow("leer") << QByteArray("") << false;
        QTest::newRow("12") << QByteArray("12") << true;
        QTest::newRow("-1") << QByteArray("-1") << false;
    }
    void zusatzOptionenNachPosition()
    {
        QFETCH(QByteArray, index);
        QFETCH(bool, frei);
        // All eight flags on, so the boxes are ticked whether enabled or not.
        DialogUmgebung u(mit({{20, "1"}, {21, "1"}, {22, "1"}, {23, "1"}, {25, "1"}, {26, "1"}, {27, "1"}, {28, "1"}}));
        u.daten.PositionsIndex = QString::fromLatin1(index);
        tick(u);
        for (QCheckBox *box : zusatzBoxen(u.c())) {
            QCOMPARE(box->isEnabled(), frei);
            QVERIFY(box->isChecked());
        }
        QVERIFY(u.c().Flipper->isEnabled());
        QVERIFY(u.c().EndCheck->isEnabled());
        QCOMPARE(u.daten.ZusatzAktiv, frei ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(u.daten.Zusatz3Wert, QStringLiteral("1"));
        QCOMPARE(u.daten.ScanDiskCheckWert, QStringLiteral("1"));
    }

    void leistenGesperrtNurWennDialogOffen()
    {
        DialogUmgebung u;
        u.leisten.Form(1).show();
        tick(u);
        for (int k = 1; k <= 5; ++k)
            QVERIFY(u.leisten.Form(k).isEnabled());

        QVERIFY(u.zeigen());
        tick(u);
        for (int k = 1; k <= 5; ++k)
            QVERIFY(!u.leisten.Form(k).isEnabled());
        // The dialog is brought forward again when the bar took the focus.
        HauptForm *leiste = u.leisten.HolenOderBauen(u.daten.LeistenNummer);
        QVERIFY(leiste && leiste->isVisible());
        leiste->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(leiste));
        tick(u);
        QVERIFY(QTest::qWaitForWindowActive(u.form));

        // The return enables the bars itself, and the ticks keep them so.
        u.DialogUmgebung::klick(u.c().TasteUebernahme);
        QVERIFY(!u.form->isVisible());
        QVERIFY(u.leisten.Form(1).isEnabled());
        tick(u);
        for (int k = 1; k <= 5; ++k)
            QVERIFY(u.leisten.Form(k).isEnabled());
    }

    // Another program has the focus (the user switched to an editor): the
    // tick neither takes the focus nor brings the dialog forward, also when
    // a new bar form is shown. A bare window that is no widget of ours
    // stands in for the other program's.
    void anderesProgrammBehaeltFokus_data()
    {
        QTest::addColumn<bool>("neueLeiste");
        QTest::newRow("nichts geändert") << false;
        QTest::newRow("andere Leiste gezeigt") << true;
    }
    void anderesProgrammBehaeltFokus()
    {
        QFETCH(bool, neueLeiste);
        DialogUmgebung u(mit({{29, "3"}}));
        u.c().Combo1->SetzeText(QStringLiteral("Rechts oben"));
        QVERIFY(u.zeigen());
        tick(u);
        QTRY_VERIFY(u.form->isActiveWindow());
        if (neueLeiste)
            u.c().Zusatz2->setChecked(true);
        QWindow fremd;
        fremd.setGeometry(0, 0, 200, 100);
        fremd.show();
        fremd.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &fremd);
        QVERIFY(!QApplication::activeWindow());

        tick(u);
        QCoreApplication::processEvents();
        QVERIFY(!u.form->isActiveWindow());
        if (!neueLeiste) {
            QCOMPARE(QGuiApplication::focusWindow(), &fremd);
            tick(u);
            QCoreApplication::processEvents();
            QCOMPARE(QGuiApplication::focusWindow(), &fremd);
        }
        // (The offscreen platform activates every window it shows, the new
        // bar included; on X11 the bar asks the window manager not to.)
        QCOMPARE(sichtbareLeiste(u.leisten), neueLeiste ? 3 : 2);
        // The bars stay disabled all the same while the dialog is open.
        QVERIFY(!u.leisten.Form(3).isEnabled());

        // Back in our program (a click on the bar): the dialog comes forward.
        u.leisten.Form(sichtbareLeiste(u.leisten)).activateWindow();
        QTRY_VERIFY(QApplication::activeWindow());
        tick(u);
        QTRY_VERIFY(u.form->isActiveWindow());
    }

    void optionsBeschriftungen()
    {
        DialogUmgebung u(mit({{13, "Editor"}, {14, "Frei"}, {15, ""}, {16, "frei"}}));
        // No slot selected: the name box is never touched.
        u.c().Text1->setText(QStringLiteral("getippt"));
        tick(u);
        QCOMPARE(u.c().Text1->text(), QStringLiteral("getippt"));
        QCOMPARE(u.c().EProgramm[1]->text(), QStringLiteral("Frei"));

        QVERIFY(u.zeigen());
        // On the button's own circle: a short caption leaves its middle empty.
        QTest::mouseClick(u.c().EProgramm[1], Qt::LeftButton, {}, QPoint(6, u.c().EProgramm[1]->height() / 2));
        QVERIFY(u.c().EProgramm[1]->isChecked());
        tick(u);
        const QStringList erwartet{"Editor", "Programm 2", "", "frei", "Frei", "Frei"};
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(u.c().EProgramm[n - 1]->text(), erwartet[n - 1]);
        QCOMPARE(u.c().Text1->text(), QStringLiteral("Undefiniert"));
        // The stored name stays as it was.
        QCOMPARE(u.daten.TastenName[1], QStringLiteral("Frei"));
    }

    void leisteWirdGewaehlt()
    {
        // Stored bar 2 with Explorer ticked at "Links oben": the first tick
        // shows bar 3, its tool reading "Explorer".
        DialogUmgebung u(mit({{21, "1"}, {24, "2"}, {29, "2"}}));
        u.c().Combo1->SetzeText(QStringLiteral("Links oben"));
        u.leisten.Form(2).show();
        tick(u);
        QCOMPARE(u.daten.LeistenNummer, QStringLiteral("3"));
        QCOMPARE(sichtbareLeiste(u.leisten), 3);
        QCOMPARE(u.leisten.Form(3).Programm(7)->text(), QStringLiteral("Explorer"));

        // Unticking the end box in the dialog never turns its flag off here.
        u.daten.EndCheckWert = QStringLiteral("1");
        tick(u);
        QCOMPARE(u.daten.EndCheckWert, QStringLiteral("1"));
    }

    void positionNurBeiOffenemDialog()
    {
        DialogUmgebung u;
        u.c().Combo1->SetzeText(QStringLiteral("Mitte"));
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("8"));
        // Something other than the list set the index: hidden, the tick leaves it.
        u.daten.PositionsIndex = QStringLiteral("5");
        tick(u);
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("5"));
        QCOMPARE(QPointF(u.leisten.Form(2).Left(), u.leisten.Form(2).Top()), QPointF(60, 345));

        QVERIFY(u.zeigen());
        tick(u);
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("8"));
        // HauptForm2 in the middle of 9600 x 7200 twips.
        QCOMPARE(QPointF(u.leisten.Form(2).Left(), u.leisten.Form(2).Top()), QPointF(4020, 2145));
    }

    // The open dialog's tick places the bars when what places them changed
    // (the position, the task bar gap, the screen), and otherwise does not
    // even read the screen.
    void platzierungNurNachAenderung()
    {
        DialogUmgebung u(mit({{29, "6"}}));
        QVERIFY(u.zeigen());
        tick(u);
        const HauptForm &leiste = u.leisten.Form(1);
        const double oben = leiste.Top();
        const auto gelesenNachTicks = [&](int ticks) {
            const int vorher = u.desktop->bildschirmGelesen;
            for (int i = 0; i < ticks; ++i)
                tick(u);
            return u.desktop->bildschirmGelesen - vorher;
        };
        QCOMPARE(gelesenNachTicks(4), 0);

        u.daten.TaskleistenAbstand = QStringLiteral("900");
        QVERIFY(gelesenNachTicks(1) > 0);
        QCOMPARE(leiste.Top(), oben - 450);
        QCOMPARE(gelesenNachTicks(4), 0);

        u.desktop->SchirmWechseln(9600, 9000);
        u.dialog->SchirmGewechselt();
        QVERIFY(gelesenNachTicks(1) > 0);
        QCOMPARE(leiste.Top(), oben - 450 + 1800);
        QCOMPARE(gelesenNachTicks(4), 0);

        // A position chosen in the list moves the bars at once; the ticks
        // after it have nothing left to do.
        u.c().Combo1->SetzeText(Positionsname(2));
        QCOMPARE(QPointF(leiste.Left(), leiste.Top()), QPointF(0, 0));
        QCOMPARE(gelesenNachTicks(4), 0);

        // Closed and opened again: the opening places the bars, its ticks
        // read nothing.
        u.DialogUmgebung::klick(u.c().TasteUebernahme);
        QVERIFY(!u.form->isVisible());
        tick(u);
        QVERIFY(u.zeigen());
        QCOMPARE(QPointF(leiste.Left(), leiste.Top()), QPointF(0, 0));
        QCOMPARE(gelesenNachTicks(4), 0);
    }

    void keinTickWaehrendNamensEingabe()
    {
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().EProgramm[0]);
        QVERIFY(u.c().Timer1->isActive());
        DialogUmgebung::klick(u.c().Text1);
        QVERIFY(!u.c().Timer1->isActive());
        DialogUmgebung::klick(u.c().EProgramm[2]);
        QVERIFY(u.c().Timer1->isActive());
    }

    // A launcher sits on the screen all day: a tick in which nothing changed
    // must not repaint, move, relayout or show anything, and must not touch
    // the settings file.
    void leererTickKostetNichts_data()
    {
        QTest::addColumn<bool>("offen");
        QTest::newRow("Dialog verborgen") << false;
        QTest::newRow("Dialog offen") << true;
    }
    void leererTickKostetNichts()
    {
        QFETCH(bool, offen);
        DialogUmgebung u(mit({{13, "Editor"}, {22, "1"}, {29, "3"}}));
        u.c().Combo1->SetzeText(QStringLiteral("Rechts oben"));
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().EProgramm[1]);  // an unnamed slot: placeholder texts
        if (!offen)
            u.DialogUmgebung::klick(u.c().TasteUebernahme);
        // The steady state: the bar chosen and shown, the dialog in front of it
        // again (showing the new bar made that the active window for a moment).
        tick(u);
        QCoreApplication::processEvents();
        tick(u);
        if (offen)
            QTRY_VERIFY(u.form->isActiveWindow());
        QCoreApplication::processEvents();
        QFile::remove(u.tmp.pfad(QStringLiteral("c/start/KtFlinko.ini")));
        const QPoint lage = u.leisten.Form(3).pos();
        u.desktop->protokoll.clear();

        EreignisZaehler zaehler;
        tick(u);
        QCoreApplication::processEvents();

        QVERIFY2(zaehler.summe() == 0, qPrintable(zaehler.bericht()));
        QCOMPARE(u.leisten.Form(3).pos(), lage);
        QCOMPARE(u.desktop->protokoll, QStringList());
        QVERIFY(!u.tmp.gibt(QStringLiteral("c/start/KtFlinko.ini")));
    }
};

QTEST_MAIN(TestAuffrischung)
#include "tst_auffrischung.moc"
