#include "AnwendungUmgebung.h"
#include "Einstellungstext.h"
#include "FakeDesktop.h"
#include "TestVerzeichnis.h"

#include "app/Anwendung.h"
#include "dialog/EinstellForm.h"
#include "settings/EinstellDaten.h"

#include <QPushButton>
#include <QtTest>

// The window manager's close (Alt+F4, the task bar's "close"): on a bar it
// ends the program as "Beenden" does, unless the dialog is open; the dialog
// itself refuses it.
class TestFensterSchliessen : public QObject {
    Q_OBJECT

    // Started with the default settings.
    struct Umgebung : AnwendungUmgebung {
        Umgebung()
            : AnwendungUmgebung(Einstellungstext::standard())
        {
            anwendung->StartAblauf();
            desktop->protokoll.clear();
        }
        HauptForm &leiste() { return leisten().Form(1); }
    };

private slots:
    void leisteSchliessen_data()
    {
        QTest::addColumn<QString>("dialog");  // what became of the dialog before the close
        QTest::addColumn<bool>("endet");
        QTest::newRow("nie geöffnet") << "" << true;
        QTest::newRow("offen") << "open" << false;
        QTest::newRow("per Rückkehr verlassen") << "back" << true;
    }
    void leisteSchliessen()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, endet);
        Umgebung u;
        QVERIFY(u.leiste().isVisible());
        if (!dialog.isEmpty())
            u.anwendung->DialogFuerTests().Form().Oeffnen();
        if (dialog == QLatin1String("back"))
            u.anwendung->DialogFuerTests().Form().Elemente().TasteUebernahme->click();
        u.desktop->protokoll.clear();

        // close() answers whether the window took the request and went.
        QVERIFY(!u.leiste().close());
        QVERIFY(u.leiste().isVisible());
        QCOMPARE(u.desktop->protokoll, endet ? QStringList{"EndProgram"} : QStringList{});
    }

    void dialogBleibt()
    {
        Umgebung u;
        EinstellForm &form = u.anwendung->DialogFuerTests().Form();
        form.Oeffnen();
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QCOMPARE(u.desktop->protokoll, QStringList{});
        // No close, minimise or maximise button asked of the window manager.
        const Qt::WindowFlags flags = form.windowFlags();
        for (const Qt::WindowType kein : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                          Qt::WindowSystemMenuHint})
            QVERIFY(!(flags & kein));
        QVERIFY(flags & Qt::CustomizeWindowHint);
    }

    // Minimised all the same (a window manager's key, a task bar), the
    // dialog leaves the bar disabled: a click anywhere on the bar, on a
    // button or beside them, brings the dialog back.
    void minimierterDialogKommtZurueck_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::newRow("Programm 1") << "Programm1";
        QTest::newRow("Beenden") << "TasteBeenden";
        QTest::newRow("Einstellungen") << "TasteEinstellung";
        QTest::newRow("die Leiste selbst") << "";
    }
    void minimierterDialogKommtZurueck()
    {
        QFETCH(QString, ziel);
        Umgebung u;
        u.anwendung->DialogFuerTests().Oeffnen();
        EinstellForm &form = u.anwendung->DialogFuerTests().Form();
        QVERIFY(!u.leiste().isEnabled());
        form.showMinimized();
        QVERIFY(form.isMinimized());

        QWidget *w = ziel.isEmpty() ? static_cast<QWidget *>(&u.leiste()) : u.leiste().findChild<QPushButton *>(ziel);
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton);
        QVERIFY(!form.isMinimized());
        QVERIFY(form.isVisible());
        // Nothing of the click reached the bar.
        QCOMPARE(u.desktop->protokoll, QStringList{});
    }
};

QTEST_MAIN(TestFensterSchliessen)
#include "tst_fensterschliessen.moc"
