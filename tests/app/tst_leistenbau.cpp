#include "AnwendungUmgebung.h"
#include "Einstellungstext.h"
#include "SichtbareLeiste.h"

#include "dialog/EinstellForm.h"
#include "dialog/Steuerelemente.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

using Einstellungstext::mit;
using Einstellungstext::standard;

// A bar form is built when it is first shown: the hidden ones would hold
// their memory for the bar's whole life. One built late must still stand
// where the program placed the bars, take clicks only when the others do,
// and be wired like them.
class TestLeistenbau : public QObject {
    Q_OBJECT

    static QList<int> gebaute(Leisten &leisten)
    {
        QList<int> k;
        for (int i = 1; i <= 5; ++i)
            if (leisten.Gebaut(i))
                k << i;
        return k;
    }

private slots:
    void nachDemStartNurGezeigte_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QList<int>>("gebaut");
        QTest::addColumn<int>("sichtbar");
        QTest::newRow("Topleiste") << standard() << QList<int>{1} << 1;
        QTest::newRow("gespeicherte Leiste 4") << mit({{22, "1"}, {23, "1"}, {24, "4"}, {29, "8"}}) << QList<int>{4} << 4;
        // The stored form is shown first, the tick then shows the one the
        // boxes choose.
        QTest::newRow("Leiste 2, Boxen wählen 3") << mit({{21, "1"}, {24, "2"}, {29, "2"}}) << QList<int>{2, 3} << 3;
        QTest::newRow("Leiste 7: die Boxen wählen 1") << mit({{24, "7"}}) << QList<int>{1} << 1;
    }
    void nachDemStartNurGezeigte()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, sichtbar);
        AnwendungUmgebung u(datei);
        u.starten();
        QTRY_COMPARE(sichtbareLeiste(u.leisten()), sichtbar);
        QTEST(gebaute(u.leisten()), "gebaut");
    }

    // The start-up places the bars before the first tick builds the form
    // the boxes choose.
    void erstNachDemPlatzierenGebaut()
    {
        AnwendungUmgebung u(mit({{21, "1"}, {24, "2"}, {29, "5"}}));
        u.anwendung->StartAblauf();
        QVERIFY(!u.leisten().Gebaut(3));
        QCoreApplication::processEvents();
        QTRY_COMPARE(sichtbareLeiste(u.leisten()), 3);
        const HauptForm &drei = u.leisten().Form(3);
        QCOMPARE(QPointF(drei.Left(), drei.Top()), QPointF(9600 - 1560, 7200 - 3270));
        QVERIFY(drei.isEnabled());
    }

    // Chosen in the open dialog: locked like the other bars until the return.
    void spaetGebauteLeiste()
    {
        // Rechts unten on a 9600 x 7200 twip screen.
        AnwendungUmgebung u(mit({{24, "2"}, {29, "5"}}));
        u.starten();
        QCOMPARE(gebaute(u.leisten()), QList<int>{2});

        u.leisten().Form(2).TasteEinstellung()->click();
        const Steuerelemente &c = u.anwendung->DialogFuerTests().Form().Elemente();
        c.Zusatz1->setChecked(true);
        u.anwendung->DialogFuerTests().Tick();

        QCOMPARE(sichtbareLeiste(u.leisten()), 3);
        const HauptForm &drei = u.leisten().Form(3);
        QCOMPARE(QPointF(drei.Left(), drei.Top()), QPointF(9600 - 1560, 7200 - 3270));
        QVERIFY(!drei.isEnabled());

        c.TasteUebernahme->click();
        QVERIFY(drei.isEnabled());
        QCOMPARE(drei.Programm(7)->text(), QStringLiteral("Explorer"));
        drei.Programm(7)->click();
        QCOMPARE(u.desktop->gestartet, QStringList{QStringLiteral("Explorer")});
        drei.TasteEinstellung()->click();
        QVERIFY(u.anwendung->DialogFuerTests().Form().isVisible());
    }
};

QTEST_MAIN(TestLeistenbau)
#include "tst_leistenbau.moc"
