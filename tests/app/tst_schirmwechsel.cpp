#include "AnwendungUmgebung.h"
#include "Einstellungstext.h"
#include "FakeDesktop.h"

#include "app/Anwendung.h"
#include "dialog/EinstellDialog.h"
#include "dialog/EinstellForm.h"
#include "settings/EinstellDaten.h"

#include <QPushButton>
#include <QtTest>

using Einstellungstext::mit;

// The screen changes while the program runs (a smaller mode, a monitor
// unplugged, another one made primary): the bars go where their position
// puts them on the new primary screen, and the dialog where it opens,
// whether the dialog is open or not.
class TestSchirmwechsel : public QObject {
    Q_OBJECT

private slots:
    void neuPlatziert_data()
    {
        QTest::addColumn<QByteArray>("position");  // settings line 29
        QTest::addColumn<QString>("dialog");       // never opened, open, or left by its return
        QTest::addColumn<QRectF>("schirm");        // the new primary screen, twips
        QTest::addColumn<int>("leiste");
        QTest::addColumn<QPointF>("ecke");         // the bar's Left, Top afterwards

        // The column bar is 1560 x 2910 twips, the top bar 9555 x 285.
        const QRectF kleiner(0, 0, 6000, 4500);
        const QRectF rechtsDaneben(9600, 0, 9600, 7200);
        QTest::newRow("kleiner, Rechts unten") << QByteArray("5") << "" << kleiner << 2 << QPointF(4440, 1590);
        QTest::newRow("kleiner, Mitte, Dialog offen") << QByteArray("8") << "offen" << kleiner << 2 << QPointF(2220, 795);
        QTest::newRow("kleiner als die Topleiste") << QByteArray("0") << "verlassen" << kleiner << 1 << QPointF(0, 0);
        QTest::newRow("anderer Monitor, Rechts unten") << QByteArray("5") << "verlassen" << rechtsDaneben << 2 << QPointF(17640, 4290);
        QTest::newRow("anderer Monitor, Topleiste, Dialog offen") << QByteArray("0") << "offen" << rechtsDaneben << 1 << QPointF(9622.5, 0);
    }
    void neuPlatziert()
    {
        QFETCH(QByteArray, position);
        QFETCH(QString, dialog);
        QFETCH(QRectF, schirm);
        QFETCH(int, leiste);
        QFETCH(QPointF, ecke);
        AnwendungUmgebung u(mit({{24, position == "0" ? "1" : "2"}, {29, position}}));
        u.starten();
        EinstellDialog &d = u.anwendung->DialogFuerTests();
        if (!dialog.isEmpty())
            d.Oeffnen();
        if (dialog == QLatin1String("verlassen"))
            d.Form().Elemente().TasteUebernahme->click();
        u.desktop->protokoll.clear();

        u.desktop->SchirmWechseln(schirm.width(), schirm.height(), schirm.left(), schirm.top());

        const HauptForm &form = u.leisten().Form(leiste);
        QCOMPARE(QPointF(form.Left(), form.Top()), ecke);
        QVERIFY(form.isVisible());
        if (d.GebautFuerTests()) {
            const EinstellForm &f = d.Form();
            QCOMPARE(QPointF(f.Left(), f.Top()), QPointF(schirm.left() + (schirm.width() - EinstellForm::Breite) / 2, schirm.top() + 300));
            QCOMPARE(f.isVisible(), dialog == QLatin1String("offen"));
        }
        QCOMPARE(u.desktop->protokoll, QStringList{});
    }

    // A task bar gap that is no number: the bars stay where they are, and
    // nothing is said (the start-up and the return say it).
    void abstandKeineZahl()
    {
        AnwendungUmgebung u(mit({{24, "2"}, {29, "7"}}));
        u.starten();
        const HauptForm &form = u.leisten().Form(2);
        const QPointF vorher(form.Left(), form.Top());
        u.daten.TaskleistenAbstand = QStringLiteral("viel");
        u.desktop->protokoll.clear();
        u.desktop->SchirmWechseln(6000, 4500);
        QCOMPARE(QPointF(form.Left(), form.Top()), vorher);
        QCOMPARE(u.desktop->protokoll, QStringList{});
    }
};

QTEST_MAIN(TestSchirmwechsel)
#include "tst_schirmwechsel.moc"
