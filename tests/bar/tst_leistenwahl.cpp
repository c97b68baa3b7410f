#include "SichtbareLeiste.h"

#include "bar/Leistenwahl.h"
#include "bar/Leisten.h"
#include "settings/EinstellDaten.h"

#include <QtTest>
#include <memory>
#include <optional>

class TestLeistenwahl : public QObject {
    Q_OBJECT

    // Bar 2 stored and shown, as the start-up leaves it, and the dialog
    // behind a view the test sets: whether it answers, and what.
    struct Wahlumgebung {
        Leisten leisten;
        EinstellDaten daten;
        std::optional<LeistenwahlSicht> sicht;
        int gefragt = 0;
        std::unique_ptr<Leistenwahl> wahl;

        Wahlumgebung()
        {
            daten.LeistenNummer = QStringLiteral("2");
            daten.TastenName.fill(QStringLiteral("Frei"));
            leisten.Form(2).show();
            wahl = std::make_unique<Leistenwahl>(daten, leisten, [this] {
                ++gefragt;
                return sicht;
            });
        }
        // "Mitte" with Explorer ticked: bar 3.
        static LeistenwahlSicht dreiGewaehlt()
        {
            LeistenwahlSicht s;
            s.Combo1 = QStringLiteral("Mitte");
            s.Zusatz1 = true;
            return s;
        }
    };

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
        const char *nummern[8] = {"2", "3", "3", "4", "3", "4", "4", "5"};
        for (int b = 0; b < 8; ++b) {
            QTest::addRow("Topleiste, Boxen %d", b) << "Topleiste" << b << "1" << QStringList{};
            QTest::addRow("Rechts oben, Boxen %d", b) << "Rechts oben" << b << nummern[b] << namen[b];
        }
        QTest::newRow("leerer Text, keine") << "" << 0 << "2" << QStringList{};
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
        daten.LeistenNummer = QStringLiteral("7");
        daten.TastenName.fill(QStringLiteral("Frei"));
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
        for (int n = 7; n < 7 + f.WerkzeugAnzahl(); ++n)
            ist << f.Programm(n)->text();
        QCOMPARE(ist, werkzeuge);
        QCOMPARE(f.Programm(1)->text(), QStringLiteral("Frei"));
    }

    void endFlagsNurAufEins_data()
    {
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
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
        LeisteAuswaehlen(daten, leisten, a);
        a.Zusatz1 = false;
        LeisteAuswaehlen(daten, leisten, a);
        QCOMPARE(daten.LeistenNummer, QStringLiteral("4"));
        QCOMPARE(leisten.Form(4).Programm(7)->text(), QStringLiteral("Defrag"));
        QCOMPARE(leisten.Form(4).Programm(8)->text(), QStringLiteral("ScanDisk"));
        QCOMPARE(daten.WerkzeugName9, QStringLiteral("ScanDisk"));
        QVERIFY(!leisten.Form(5).isVisible());
    }

    // After an event of ours the choice runs once that event is handled, from
    // what the dialog answers then: a dialog opened in between (it answers
    // nothing, its own tick chooses) or not loaded yet leaves the bar alone.
    void nachziehen_data()
    {
        QTest::addColumn<bool>("antwortBeimFragen");
        QTest::addColumn<bool>("antwortBeimLauf");
        QTest::addColumn<int>("leiste");
        QTest::newRow("Dialog verborgen") << true << true << 3;
        QTest::newRow("Dialog nicht geladen") << false << false << 2;
        QTest::newRow("Dialog dazwischen geöffnet") << true << false << 2;
        QTest::newRow("Dialog dazwischen geschlossen") << false << true << 3;
    }
    void nachziehen()
    {
        QFETCH(bool, antwortBeimFragen);
        QFETCH(bool, antwortBeimLauf);
        QFETCH(int, leiste);
        Wahlumgebung u;
        const auto antwort = [](bool ja) { return ja ? std::optional(Wahlumgebung::dreiGewaehlt()) : std::nullopt; };
        u.sicht = antwort(antwortBeimFragen);

        u.wahl->Nachziehen();
        // Not yet: the start-up shows the stored bar before the choice.
        QCOMPARE(u.daten.LeistenNummer, QStringLiteral("2"));
        QCOMPARE(sichtbareLeiste(u.leisten), 2);
        u.sicht = antwort(antwortBeimLauf);
        QCoreApplication::processEvents();

        QCOMPARE(u.daten.LeistenNummer, QString::number(leiste));
        QCOMPARE(sichtbareLeiste(u.leisten), leiste);
        QCOMPARE(u.daten.Zusatz1Wert, antwortBeimLauf ? QStringLiteral("1") : QString());
    }

    // A launch, a drop and the bars' own events may all ask within one
    // event: the dialog is read once.
    void einmalProEreignis()
    {
        Wahlumgebung u;
        u.sicht = LeistenwahlSicht{};  // no tool, not "Topleiste": bar 2, as shown
        for (int i = 0; i < 3; ++i)
            u.wahl->Nachziehen();
        QCoreApplication::processEvents();
        QCOMPARE(u.gefragt, 1);
        QCOMPARE(sichtbareLeiste(u.leisten), 2);
    }

    // A bar that another program hides, or one shown that the dialog did not
    // choose, gets the choice again: built before the choice existed (2) or
    // after (3).
    void leisteVonAussenGezeigtOderVerborgen_data()
    {
        QTest::addColumn<int>("verborgen");
        QTest::addColumn<int>("gezeigt");
        QTest::addColumn<int>("leiste");
        QTest::newRow("gewählte verborgen") << 3 << 0 << 3;
        QTest::newRow("andere gezeigt") << 0 << 2 << 3;
        QTest::newRow("gewählte 2 verborgen") << 2 << 0 << 2;
    }
    void leisteVonAussenGezeigtOderVerborgen()
    {
        QFETCH(int, verborgen);
        QFETCH(int, gezeigt);
        QFETCH(int, leiste);
        Wahlumgebung u;
        u.sicht = leiste == 3 ? Wahlumgebung::dreiGewaehlt() : LeistenwahlSicht{};
        u.wahl->Nachziehen();
        QTRY_COMPARE(sichtbareLeiste(u.leisten), leiste);
        QCoreApplication::processEvents();

        if (verborgen)
            u.leisten.Form(verborgen).hide();
        if (gezeigt)
            u.leisten.Form(gezeigt).show();
        QTRY_COMPARE(sichtbareLeiste(u.leisten), leiste);
    }
};

QTEST_MAIN(TestLeistenwahl)
#include "tst_leistenwahl.moc"
