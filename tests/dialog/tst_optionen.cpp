#include "DialogUmgebung.h"

using namespace Einstellungstext;

namespace {

QPointF stelle(const HauptForm &f)
{
    return {f.Left(), f.Top()};
}

// Types into the position list's edit field as a user does.
void tippen(PositionsListe *liste, const QString &text)
{
    QTest::keyClicks(liste->lineEdit(), text);
}

void leeren(PositionsListe *liste)
{
    liste->lineEdit()->selectAll();
    QTest::keyClick(liste->lineEdit(), Qt::Key_Backspace);
}

}

class TestOptionen : public QObject {
    Q_OBJECT

private slots:
    void boxen_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("zeile");  // of its flag in the settings file
        QTest::newRow("Flipper") << "Flipper" << 20;
        QTest::newRow("Zusatz1") << "Zusatz1" << 21;
        QTest::newRow("Zusatz2") << "Zusatz2" << 22;
        QTest::newRow("Zusatz3") << "Zusatz3" << 23;
        QTest::newRow("EndCheck") << "EndCheck" << 25;
        QTest::newRow("ExplorerCheck") << "ExplorerCheck" << 26;
        QTest::newRow("DefragCheck") << "DefragCheck" << 27;
        QTest::newRow("ScanDiskCheck") << "ScanDiskCheck" << 28;
    }
    void boxen()
    {
        QFETCH(QString, box);
        QFETCH(int, zeile);
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        auto *b = u.form->findChild<QCheckBox *>(box);
        QVERIFY(b);
        // As the refresh tick enables the tool boxes away from the top bar.
        b->setEnabled(true);
        const auto flags = [&u] {
            QStringList f;
            for (int z : {20, 21, 22, 23, 25, 26, 27, 28})
                f << DateiFelder()[size_t(z - 1)].feld(u.daten);
            return f;
        };
        QStringList erwartet = flags();
        const int stelle = QList<int>{20, 21, 22, 23, 25, 26, 27, 28}.indexOf(zeile);

        DialogUmgebung::klick(b);
        erwartet[stelle] = QStringLiteral("1");
        QCOMPARE(flags(), erwartet);

        DialogUmgebung::klick(b);
        erwartet[stelle] = QStringLiteral("0");
        QCOMPARE(flags(), erwartet);
        QCOMPARE(u.desktop->meldungen.size(), 0);
    }

    void mitteBuchstabeFuerBuchstabe()
    {
        DialogUmgebung u(mit({{29, "2"}}));
        u.c().Combo1->SetzeText(QStringLiteral("Links oben"));
        QVERIFY(u.zeigen());
        PositionsListe *liste = u.c().Combo1;
        leeren(liste);
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("0"));
        // Topleiste replaced the empty text; type over it.
        liste->lineEdit()->selectAll();
        for (const QString &teil : {QStringLiteral("M"), QStringLiteral("i"), QStringLiteral("t"), QStringLiteral("t")}) {
            tippen(liste, teil);
            QCOMPARE(u.daten.PositionsIndex, QStringLiteral("0"));
        }
        QCOMPARE(liste->Text(), QStringLiteral("Mitt"));
        QCOMPARE(stelle(u.leisten.Form(1)), QPointF(22.5, 0));

        tippen(liste, QStringLiteral("e"));
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("8"));
        // The dialog is open: the bars are there at once.
        QCOMPARE(stelle(u.leisten.Form(1)), QPointF(22.5, 3457.5));
        QCOMPARE(stelle(u.leisten.Form(3)), QPointF(4020, 1965));
    }

    void linksUntenPlus()
    {
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        PositionsListe *liste = u.c().Combo1;
        liste->lineEdit()->selectAll();
        tippen(liste, QStringLiteral("Links unten"));
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("4"));
        tippen(liste, QStringLiteral(" "));
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("4"));
        tippen(liste, QStringLiteral("+"));
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("6"));
        QCOMPARE(liste->Text(), QStringLiteral("Links unten +"));
        // 7200 - 3990 - 450 for HauptForm5.
        QCOMPARE(stelle(u.leisten.Form(5)), QPointF(0, 2760));
    }

    // Erasing turns the text into "Topleiste"; the rule runs once more for
    // that, and no more.
    void leerWirdTopleiste()
    {
        DialogUmgebung u(mit({{29, "5"}}));
        u.c().Combo1->SetzeText(QStringLiteral("Rechts unten"));
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("5"));
        QVERIFY(u.zeigen());
        // The text each run of the rule started with. A handler connected
        // here hears of a change once the rule has run on it: the run for
        // "Topleiste", started from inside the run for the empty text, is
        // heard first, so each goes in front.
        QStringList laeufe;
        QObject::connect(u.c().Combo1, &PositionsListe::Geaendert, u.form, [&](const QString &text) { laeufe.prepend(text); });

        leeren(u.c().Combo1);

        QCOMPARE(u.c().Combo1->Text(), QStringLiteral("Topleiste"));
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("0"));
        QCOMPARE(laeufe, (QStringList{QString(), QStringLiteral("Topleiste")}));
        QCOMPARE(stelle(u.leisten.Form(1)), QPointF(22.5, 0));

        // Setting the text it holds raises nothing.
        u.c().Combo1->SetzeText(QStringLiteral("Topleiste"));
        QCOMPARE(laeufe.size(), 2);
    }

    void kleinGeschriebenPasstNicht()
    {
        DialogUmgebung u(mit({{29, "3"}}));
        u.c().Combo1->SetzeText(QStringLiteral("Rechts oben"));
        QVERIFY(u.zeigen());
        u.c().Combo1->lineEdit()->selectAll();
        tippen(u.c().Combo1, QStringLiteral("mitte"));
        QCOMPARE(u.c().Combo1->Text(), QStringLiteral("mitte"));
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("3"));
        // Placed again where they are.
        QCOMPARE(stelle(u.leisten.Form(2)), QPointF(8040, 0));
    }

    void ausDerListeGewaehlt()
    {
        DialogUmgebung u;
        u.c().Combo1->SetzeText(QStringLiteral("Links oben"));
        QVERIFY(u.zeigen());
        u.c().Combo1->setCurrentIndex(2);
        u.c().Combo1->setFocus();
        QTest::keyClick(u.c().Combo1, Qt::Key_Down);
        QCOMPARE(u.c().Combo1->Text(), QStringLiteral("Rechts oben"));
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("3"));
        QCOMPARE(stelle(u.leisten.Form(2)), QPointF(8040, 0));
    }

    void verstecktWirdNichtsPlatziert()
    {
        DialogUmgebung u;
        u.c().Combo1->SetzeText(QStringLiteral("Mitte"));
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("8"));
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(stelle(u.leisten.Form(k)), QPointF(60, 345));
    }

    // A task bar gap that is no number: typing reports nothing, the bars stay.
    void abstandKeineZahl()
    {
        DialogUmgebung u(mit({{30, "viel"}}));
        QVERIFY(u.zeigen());
        u.c().Combo1->lineEdit()->selectAll();
        tippen(u.c().Combo1, QStringLiteral("Rechts unten +"));
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("7"));
        QCOMPARE(u.desktop->meldungen.size(), 0);
        // Where "Rechts unten", on the way, put them: 9600 - 9555, 7200 - 285.
        QCOMPARE(stelle(u.leisten.Form(1)), QPointF(45, 6915));
    }

    void stand()
    {
        DialogUmgebung u(mit({{21, "1"}, {27, "1"}}));
        u.c().Combo1->SetzeText(QStringLiteral("Mitte"));
        const LeistenwahlSicht s = u.dialog->ZustandFuerTests().SichtFuerLeistenwahl();
        QVERIFY(s.Zusatz1);
        QVERIFY(!s.Zusatz2);
        QVERIFY(!s.Zusatz3);
        QVERIFY(!s.EndCheck);
        QVERIFY(!s.ExplorerCheck);
        QVERIFY(s.DefragCheck);
        QVERIFY(!s.ScanDiskCheck);
        QCOMPARE(s.Combo1, QStringLiteral("Mitte"));
    }
};

QTEST_MAIN(TestOptionen)
#include "tst_optionen.moc"
