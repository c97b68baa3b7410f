#include "DialogUmgebung.h"

#include <QSignalSpy>

// Return and Enter press the focused button, on the bars and in the dialog,
// as Space does; in the name box Return does nothing.
class TestTastatur : public QObject {
    Q_OBJECT

private slots:
    void leistenTaste_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("zusatz");
        QTest::addColumn<bool>("wiederholt");  // the key held down
        QTest::addColumn<int>("klicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 1;
        QTest::newRow("Enter, Ziffernblock") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
        QTest::newRow("Leertaste") << int(Qt::Key_Space) << int(Qt::NoModifier) << false << 1;
        QTest::newRow("Return gehalten: einmal") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << 0;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << 0;
        QTest::newRow("ein Buchstabe") << int(Qt::Key_A) << int(Qt::NoModifier) << false << 0;
    }
    void leistenTaste()
    {
        QFETCH(int, taste);
        QFETCH(int, zusatz);
        QFETCH(bool, wiederholt);
        QFETCH(int, klicks);
        Leisten leisten;
        for (int k = 1; k <= 5; ++k) {
            HauptForm &f = leisten.Form(k);
            QList<QPushButton *> tasten{f.TasteBeenden(), f.TasteEinstellung()};
            for (int n = 1; n <= 6 + f.WerkzeugAnzahl(); ++n)
                tasten << f.Programm(n);
            for (QPushButton *t : tasten) {
                QSignalSpy geklickt(t, &QPushButton::clicked);
                const auto key = Qt::Key(taste);
                const auto mods = Qt::KeyboardModifiers(zusatz);
                if (wiederholt) {
                    // Only the repeats of a key pressed elsewhere arrive here.
                    QKeyEvent wiederholung(QEvent::KeyPress, key, mods, QString(), true);
                    QApplication::sendEvent(t, &wiederholung);
                } else {
                    QTest::keyClick(t, key, mods);
                }
                QVERIFY2(geklickt.size() == klicks, qPrintable(f.objectName() + QLatin1Char(' ') + t->objectName()));
            }
        }
    }

    void dialogTasten()
    {
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        QTest::keyClick(u.c().TasteInfo, Qt::Key_Return);
        QCOMPARE(u.desktop->meldungen.size(), 2);  // the two info boxes

        QTest::keyClick(u.c().TasteUebernahme, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!u.form->isVisible());
        QCOMPARE(u.datei(), Einstellungstext::standard());
    }

    // A name is taken when the box loses the focus, not on Return; and
    // Return must not reach a button of the dialog either.
    void returnImNamensFeld()
    {
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().EProgramm[2]);
        u.tippen(QStringLiteral("Editor"));
        QVERIFY(u.c().Text1->hasFocus());
        QTest::keyClick(u.c().Text1, Qt::Key_Return);
        QTest::keyClick(u.c().Text1, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(u.c().Text1->hasFocus());
        QCOMPARE(u.daten.TastenName[2], QStringLiteral("Frei"));
        QCOMPARE(u.c().Text1->text(), QStringLiteral("Editor"));
        QVERIFY(!u.c().Timer1->isActive());
        QVERIFY(u.form->isVisible());
        QCOMPARE(u.meldungen(), QStringList{});
        // Leaving the box takes it.
        DialogUmgebung::klick(u.c().EProgramm[2]);
        QCOMPARE(u.daten.TastenName[2], QStringLiteral("Editor"));
    }
};

QTEST_MAIN(TestTastatur)
#include "tst_tastatur.moc"
