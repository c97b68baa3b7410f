#include "bar/HauptForm.h"
#include "bar/LeistenZugang.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

// What accessibility tools are told of a bar form once the program's
// factory is in place. The tool itself (AT-SPI) is asked in the end-to-end
// test; here Qt's side of it.
class TestLeistenZugang : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LeistenZugangEinrichten();
    }

    // Every form, the horizontal one and the vertical ones alike.
    void leisteIstWerkzeugleiste_data()
    {
        QTest::addColumn<int>("nummer");
        for (int k = 1; k <= 5; ++k)
            QTest::addRow("HauptForm%d", k) << k;
    }
    void leisteIstWerkzeugleiste()
    {
        QFETCH(int, nummer);
        HauptForm form(nummer);
        QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(&form);
        QVERIFY(zugang);
        QCOMPARE(zugang->role(), QAccessible::ToolBar);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("KT-Flinko"));
        // The look is not touched: the window keeps its title.
        QCOMPARE(form.windowTitle(), QStringLiteral("Flinko V1.0"));
        // Its buttons are still Qt's own buttons, below it.
        QAccessibleInterface *taste = QAccessible::queryAccessibleInterface(form.Programm(1));
        QCOMPARE(taste->role(), QAccessible::Button);
        QCOMPARE(taste->parent(), zugang);
    }

    // A slot button's name is its caption, its description the hint, as
    // soon as a tool listens: nothing has pointed at it or focused it. The
    // tooltip tells the same. Tools have no hint.
    void slotBeschreibungAbEinschalten()
    {
        HauptForm form(3);
        form.SetzeBeschriftung(2, QStringLiteral("Schreiber"));
        int gefragt = 0;
        form.SetzeHinweisgeber([&](int slot) {
            ++gefragt;
            return QStringLiteral("/usr/bin/prog%1 <b>").arg(slot);
        });
        // Nobody listens: nothing is asked of the disk.
        QCOMPARE(gefragt, 0);
        QVERIFY(QAccessible::queryAccessibleInterface(form.Programm(1))->text(QAccessible::Description).isEmpty());

        QAccessible::setActive(true);

        for (int n = 1; n <= 6; ++n) {
            QAccessibleInterface *taste = QAccessible::queryAccessibleInterface(form.Programm(n));
            QCOMPARE(taste->text(QAccessible::Description), QStringLiteral("/usr/bin/prog%1 <b>").arg(n));
            QCOMPARE(form.Programm(n)->toolTip(), QStringLiteral("<p>/usr/bin/prog%1 &lt;b&gt;</p>").arg(n));
        }
        QCOMPARE(gefragt, 6);
        QCOMPARE(QAccessible::queryAccessibleInterface(form.Programm(2))->text(QAccessible::Name), QStringLiteral("Schreiber"));
        QVERIFY(QAccessible::queryAccessibleInterface(form.Programm(7))->text(QAccessible::Description).isEmpty());
        QAccessible::setActive(false);
    }
};

QTEST_MAIN(TestLeistenZugang)
#include "tst_leistenzugang.moc"
