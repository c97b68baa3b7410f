#include "AufrufUmgebung.h"

#include "bar/ProgrammAufrufen.h"
#include "bar/WerkzeugAufrufen.h"

#include <QtTest>

namespace {

bool beschaeftigt(const QWidget &w)
{
    return w.testAttribute(Qt::WA_SetCursor) && w.cursor().shape() == Qt::BusyCursor;
}

// A click as the window system delivers it, with the server's time on the
// press and the release.
void klick(QWidget *taste, ulong druck, ulong los)
{
    const QPointF mitte = QRectF(taste->rect()).center();
    QMouseEvent drueck(QEvent::MouseButtonPress, mitte, taste->mapToGlobal(mitte), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    drueck.setTimestamp(druck);
    QApplication::sendEvent(taste, &drueck);
    QMouseEvent lass(QEvent::MouseButtonRelease, mitte, taste->mapToGlobal(mitte), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    lass.setTimestamp(los);
    QApplication::sendEvent(taste, &lass);
}

void leertaste(QWidget *taste, ulong druck, ulong los)
{
    QKeyEvent drueck(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    drueck.setTimestamp(druck);
    QApplication::sendEvent(taste, &drueck);
    QKeyEvent lass(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    lass.setTimestamp(los);
    QApplication::sendEvent(taste, &lass);
}

}

// The bar's part of a launch's feedback: the click's time handed to the
// desktop, and the busy pointer from the click until the desktop says the
// program's window is there. Slot 1 and tool button Programm7 of HauptForm5,
// wired as the program wires them.
class TestStartanzeige : public QObject {
    Q_OBJECT

    struct Leiste : AufrufUmgebung {
        HauptForm &form = leisten.Form(5);
        Leiste()
        {
            daten.ProgrammDatei[0] = QStringLiteral("C:\\PROG\\EDIT.SH");
            daten.TastenName[0] = QStringLiteral("Editor");
            daten.ProgrammVerzeichnis[0] = QStringLiteral("C:\\PROG");
            form.SetzeBeschriftung(7, QStringLiteral("Explorer"));
            QObject::connect(&form, &HauptForm::ProgrammGeklickt, &form, [this](int slot) { ProgrammAufrufen(daten, desktop, slot, form); });
            QObject::connect(&form, &HauptForm::WerkzeugGeklickt, &form, [this](QPushButton *t) { WerkzeugAufrufen(daten, desktop, *t, form); });
        }
    };

private slots:
    void taste_data()
    {
        QTest::addColumn<int>("taste");
        QTest::newRow("Programm1") << 1;
        QTest::newRow("Werkzeug Programm7") << 7;
    }

    // The time of the release that made the click (of the key's release
    // for Space), not of the press, nor of an earlier click.
    void klickZeit_data() { taste_data(); }
    void klickZeit()
    {
        QFETCH(int, taste);
        Leiste l;
        klick(l.form.Programm(taste), 1000, 1040);
        QCOMPARE(l.desktop.anlaesse.size(), 1);
        QCOMPARE(l.desktop.anlaesse.last().zeit, quint32(1040));
        leertaste(l.form.Programm(taste), 2000, 2090);
        QCOMPARE(l.desktop.anlaesse.size(), 2);
        QCOMPARE(l.desktop.anlaesse.last().zeit, quint32(2090));
    }

    // Busy from the click until the desktop says so, for every launch that
    // is still under way.
    void zeiger_data() { taste_data(); }
    void zeiger()
    {
        QFETCH(int, taste);
        Leiste l;
        QVERIFY(!beschaeftigt(l.form));
        klick(l.form.Programm(taste), 1, 2);
        QVERIFY(beschaeftigt(l.form));
        klick(l.form.Programm(taste), 3, 4);
        QCOMPARE(l.desktop.anlaesse.size(), 2);
        l.desktop.anlaesse.at(0).fertig();
        QVERIFY(beschaeftigt(l.form));
        l.desktop.anlaesse.at(1).fertig();
        QVERIFY(!beschaeftigt(l.form));
    }

    // A start that fails shows its messages with the normal pointer, and
    // leaves none behind.
    void fehlschlag_data() { taste_data(); }
    void fehlschlag()
    {
        QFETCH(int, taste);
        Leiste l;
        l.desktop.startFehler = 2;
        QList<bool> beschaeftigtBeiMeldung;
        l.desktop.beiMeldung = [&](const FakeDesktop::Meldung &) { beschaeftigtBeiMeldung << beschaeftigt(l.form); };
        klick(l.form.Programm(taste), 1, 2);
        QCOMPARE(beschaeftigtBeiMeldung, QList<bool>(taste == 7 ? 1 : 2, false));
        QVERIFY(!beschaeftigt(l.form));
    }
};

QTEST_MAIN(TestStartanzeige)
#include "tst_startanzeige.moc"
