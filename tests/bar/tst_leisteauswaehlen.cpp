/*
 * Checks that LeisteAuswaehlen turns the dialog's view (LeistenwahlSicht) into a bar choice: it
 * writes the bar number and the tool and end flags into EinstellDaten, makes the chosen form of
 * Leisten the visible one, and captions it from the settings. Each test builds its own Leisten and
 * EinstellDaten, so no state carries over from one row to the next.
 */
#include "SichtbareLeiste.h"

#include "bar/Leistenwahl.h"
#include "bar/Leisten.h"
#include "settings/EinstellDaten.h"

#include <QtTest>

class TestLeisteAuswaehlen : public QObject {
    Q_OBJECT

private slots:
    // Every combination of the three tool boxes, at "Topleiste" and elsewhere.
    void auswahl_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("boxen");  // bit 0 Zusatz1, bit 1 Zusatz2, bit 2 Zusatz3
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QStringList>("werkzeuge");

        const QStringList namen[8] = {
            {}, {"Explorer"}, {"Defrag"}, {"Explorer", "Defrag"},
            {"ScanDisk"}, {"Explorer", "ScanDisk"}, {"Defrag", "ScanDisk"}, {"Explorer", "Defrag", "ScanDisk"},
        };
        // The expected bar is 2 plus the number of ticked boxes. For example, b = 5 ticks Explorer
        // and ScanDisk, which gives bar 4 with those two tools in that order.
        const char *nummern[8] = {"2", "3", "3", "4", "3", "4", "4", "5"};
        for (int b = 0; b < 8; ++b) {
            // "Topleiste" always gives bar 1 with no tool buttons, whichever boxes are ticked.
            QTest::addRow("Topleiste, Boxen %d", b) << "Topleiste" << b << "1" << QStringList{};
            QTest::addRow("Rechts oben, Boxen %d", b) << "Rechts oben" << b << nummern[b] << namen[b];
        }
        QTest::newRow("leerer Text, keine") << "" << 0 << "2" << QStringList{};
        // The text is matched with its case, so lowercase "topleiste" is treated like any other
        // place: Defrag alone gives bar 3.
        QTest::newRow("topleiste in Kleinbuchstaben, Defrag") << "topleiste" << 2 << "3" << QStringList{"Defrag"};
    }
    void auswahl()
    {
        QFETCH(QString, combo);
        QFETCH(int, boxen);
        QFETCH(QString, nummer);
        QFETCH(QStringList, werkzeuge);
        Leisten leisten;
        EinstellDaten daten;
        // "7" names no bar, so every row shows that the chosen number replaces the stored one.
        daten.LeistenNummer = QStringLiteral("7");
        daten.TastenName.fill(QStringLiteral("Frei"));
        // Bar 2 is showing before the call, so the rows that choose another bar also check that
        // sichtbareLeiste reports the chosen bar after the switch.
        leisten.Form(2).show();
        LeistenwahlSicht a;
        a.Combo1 = combo;
        a.Zusatz1 = boxen & 1;
        a.Zusatz2 = boxen & 2;
        a.Zusatz3 = boxen & 4;

        LeisteAuswaehlen(daten, leisten, a);

        QCOMPARE(daten.LeistenNummer, nummer);
        QCOMPARE(sichtbareLeiste(leisten), nummer.toInt());
        // The flags follow the boxes also at "Topleiste".
        QCOMPARE(daten.Zusatz1Wert, QString::number(boxen & 1 ? 1 : 0));
        QCOMPARE(daten.Zusatz2Wert, QString::number(boxen & 2 ? 1 : 0));
        QCOMPARE(daten.Zusatz3Wert, QString::number(boxen & 4 ? 1 : 0));
        const HauptForm &f = leisten.Form(nummer.toInt());
        QStringList ist;
        // Tool buttons are numbered from 7 on, after the six program slots.
        for (int n = 7; n < 7 + f.WerkzeugAnzahl(); ++n)
            ist << f.Programm(n)->text();
        QCOMPARE(ist, werkzeuge);
        // Slot 1 carries the name filled in above, which shows that choosing a bar also captions
        // its buttons.
        QCOMPARE(f.Programm(1)->text(), QStringLiteral("Frei"));
    }

    void endFlagsNurAufEins_data()
    {
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
        // A ticked end box writes "1". An unticked one leaves the stored text as it was, even text
        // that is neither "0" nor "1".
        QTest::newRow("angekreuzt setzt 1") << true << "0" << "1";
        QTest::newRow("nicht angekreuzt behält 1") << false << "1" << "1";
        QTest::newRow("nicht angekreuzt behält 0") << false << "0" << "0";
        QTest::newRow("nicht angekreuzt behält anderen Text") << false << "x" << "x";
    }
    void endFlagsNurAufEins()
    {
        QFETCH(bool, box);
        QFETCH(QString, vorher);
        Leisten leisten;
        EinstellDaten daten;
        daten.EndCheckWert = daten.ExplorerCheckWert = daten.DefragCheckWert = daten.ScanDiskCheckWert = vorher;
        LeistenwahlSicht a;
        a.EndCheck = a.ExplorerCheck = a.DefragCheck = a.ScanDiskCheck = box;
        LeisteAuswaehlen(daten, leisten, a);
        QTEST(daten.EndCheckWert, "nachher");
        QTEST(daten.ExplorerCheckWert, "nachher");
        QTEST(daten.DefragCheckWert, "nachher");
        QTEST(daten.ScanDiskCheckWert, "nachher");
    }

    void wechselVonFuenfAufVier()
    {
        // The third tool name keeps its last value when the bar loses a tool.
        Leisten leisten;
        EinstellDaten daten;
        LeistenwahlSicht a;
        a.Combo1 = QStringLiteral("Mitte");
        a.Zusatz1 = a.Zusatz2 = a.Zusatz3 = true;
        // All three boxes ticked at "Mitte" give bar 5 with Explorer, Defrag and ScanDisk.
        LeisteAuswaehlen(daten, leisten, a);
        a.Zusatz1 = false;
        // Dropping Explorer gives bar 4 with Defrag and ScanDisk. WerkzeugName9 is not cleared and
        // still holds ScanDisk from the first call.
        LeisteAuswaehlen(daten, leisten, a);
        QCOMPARE(daten.LeistenNummer, QStringLiteral("4"));
        QCOMPARE(leisten.Form(4).Programm(7)->text(), QStringLiteral("Defrag"));
        QCOMPARE(leisten.Form(4).Programm(8)->text(), QStringLiteral("ScanDisk"));
        QCOMPARE(daten.WerkzeugName9, QStringLiteral("ScanDisk"));
        // The switch hides bar 5, which the first call had shown.
        QVERIFY(!leisten.Form(5).isVisible());
    }
};

QTEST_MAIN(TestLeisteAuswaehlen)
#include "tst_leisteauswaehlen.moc"
