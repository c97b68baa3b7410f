#include "AnwendungUmgebung.h"
#include "Einstellungstext.h"
#include "FakeDesktop.h"
#include "SichtbareLeiste.h"
#include "TestVerzeichnis.h"

#include "app/Anwendung.h"
#include "bar/Ablage.h"
#include "dialog/EinstellDialog.h"
#include "dialog/EinstellForm.h"
#include "dialog/PositionsListe.h"
#include "dialog/VerzeichnisListe.h"
#include "settings/EinstellDaten.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using Einstellungstext::mit;
using Einstellungstext::standard;

// A launcher sits on the screen all day: while its dialog is hidden it keeps
// no timer, and the refresh runs on the program's own events instead.
class TestRuhezustand : public QObject {
    Q_OBJECT

    // Another folder beside the start folder, to change to.
    struct Umgebung : AnwendungUmgebung {
        explicit Umgebung(const QByteArray &datei)
            : AnwendungUmgebung(datei)
        {
            tmp.ordner(QStringLiteral("anders"));
        }
    };

    // Every running QTimer the program owns: on the bars, the dialog and
    // the objects that wire them.
    static QStringList laufendeTimer(Umgebung &u)
    {
        QList<QTimer *> timer = u.anwendung->findChildren<QTimer *>();
        for (QWidget *w : QApplication::topLevelWidgets())
            timer += w->findChildren<QTimer *>();
        QStringList laufend;
        for (QTimer *t : timer)
            if (t->isActive())
                laufend << t->objectName();
        return laufend;
    }

private slots:
    // The first tick after start-up chooses the bar form from what the
    // dialog's controls hold, with no timer and no dialog window.
    void ersterTickNachStart_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("leiste");
        QTest::newRow("gespeicherte Leiste passt") << standard() << 1;
        QTest::newRow("Leiste 2 mit Explorer bei Links oben") << mit({{21, "1"}, {24, "2"}, {29, "2"}}) << 3;
        QTest::newRow("Leiste 7: keine beim Start") << mit({{24, "7"}}) << 1;
        QTest::newRow("drei Werkzeuge bei Topleiste") << mit({{21, "1"}, {22, "1"}, {23, "1"}, {24, "5"}}) << 1;
        QTest::newRow("zwei Werkzeuge bei Mitte") << mit({{22, "1"}, {23, "1"}, {24, "1"}, {29, "8"}}) << 4;
    }
    void ersterTickNachStart()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, leiste);
        Umgebung u(datei);
        u.anwendung->StartAblauf();

        QTRY_COMPARE(sichtbareLeiste(u.leisten()), leiste);
        QCOMPARE(u.daten.LeistenNummer, QString::number(leiste));
        QCOMPARE(u.leisten().Form(leiste).Programm(1)->text(), QStringLiteral("Frei"));
        QVERIFY(u.anwendung->DialogFuerTests().GeladenFuerTests());
        QVERIFY(!u.anwendung->DialogFuerTests().GebautFuerTests());
        QCOMPARE(laufendeTimer(u), QStringList());
    }

    // Open, the dialog ticks; hidden again by its return, the bar gets the
    // dialog's choice at once and no timer is left running.
    void timerNurBeiOffenemDialog()
    {
        Umgebung u(standard());
        u.starten();
        QCOMPARE(sichtbareLeiste(u.leisten()), 1);

        u.leisten().Form(1).TasteEinstellung()->click();
        const EinstellForm &dialog = u.anwendung->DialogFuerTests().Form();
        const Steuerelemente &c = dialog.Elemente();
        QVERIFY(dialog.isVisible());
        QCOMPARE(laufendeTimer(u), QStringList{QStringLiteral("Timer1")});
        // Locked at once: the timer's first tick is half a second away, and a
        // click on the bar before it would still launch or quit.
        for (int k = 1; k <= 5; ++k)
            QVERIFY2(!u.leisten().Form(k).isEnabled(), qPrintable(QString::number(k)));

        // Changed and returned before the timer ticked: only the return's own
        // tick can bring the bar in step.
        c.Combo1->SetzeText(QStringLiteral("Links oben"));
        c.Zusatz2->setChecked(true);
        c.TasteUebernahme->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(laufendeTimer(u), QStringList());
        QTRY_COMPARE(sichtbareLeiste(u.leisten()), 3);
        QCOMPARE(u.leisten().Form(3).Programm(7)->text(), QStringLiteral("Defrag"));
        QCOMPARE(u.daten.ZusatzAktiv, QStringLiteral("1"));
        QCOMPARE(laufendeTimer(u), QStringList());
    }

    // A bar that disappears without the tick choosing so (another program
    // unmapping it) is back at once, as the ticks always brought it back.
    void verschwundeneLeisteKommtWieder()
    {
        Umgebung u(standard());
        u.starten();
        QCOMPARE(sichtbareLeiste(u.leisten()), 1);
        u.leisten().Form(1).hide();
        QTRY_COMPARE(sichtbareLeiste(u.leisten()), 1);
        QCOMPARE(laufendeTimer(u), QStringList());
    }

    // A launch is one of the events after which the hidden dialog's tick
    // runs: what the tick alone sets (here the bar number, taken from the
    // dialog's choice) is set again after it.
    void tickNachAufruf()
    {
        Umgebung u(standard());
        u.starten();
        u.daten.LeistenNummer = QStringLiteral("2");
        // Without an event of ours no tick comes.
        QCoreApplication::processEvents();
        QCOMPARE(u.daten.LeistenNummer, QStringLiteral("2"));

        u.leisten().Form(1).Programm(1)->click();

        QCOMPARE(u.desktop->meldungen.size(), 1);
        QTRY_COMPARE(u.daten.LeistenNummer, QStringLiteral("1"));
        QCOMPARE(laufendeTimer(u), QStringList());
    }

    // The tool buttons and a drop are the other events of ours after which
    // the bar gets the dialog's choice again. Bar 3 with Explorer, at "Mitte".
    void wahlNachWerkzeugUndAblage_data()
    {
        QTest::addColumn<bool>("ablage");
        QTest::newRow("Werkzeug") << false;
        QTest::newRow("Ablage") << true;
    }
    void wahlNachWerkzeugUndAblage()
    {
        QFETCH(bool, ablage);
        Umgebung u(mit({{21, "1"}, {24, "3"}, {29, "8"}}));
        u.starten();
        HauptForm &drei = u.leisten().Form(3);
        QCOMPARE(sichtbareLeiste(u.leisten()), 3);
        u.daten.LeistenNummer = QStringLiteral("2");

        if (ablage)
            emit drei.ProgrammAbgelegt(1, Ablage{QStringLiteral("C:\\ANDERS\\P"), QStringLiteral("C:\\anders"), QStringLiteral("P")});
        else
            drei.Programm(7)->click();

        QCOMPARE(u.desktop->gestartet, ablage ? QStringList() : QStringList{QStringLiteral("Explorer")});
        QTRY_COMPARE(u.daten.LeistenNummer, QStringLiteral("3"));
        QCOMPARE(sichtbareLeiste(u.leisten()), 3);
        QCOMPARE(laufendeTimer(u), QStringList());
    }

    // What the tick derives from the position is in the record from the
    // start on, though no tick runs before the dialog opens: a drop saves
    // it. A hand-edited ZusatzAktiv is taken by the position as the list
    // shows it ("9" is no entry: the top bar).
    void zusatzAktivNachStart_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("zusatzAktiv");
        QTest::newRow("Topleiste, 1 gespeichert") << mit({{19, "1"}}) << "0";
        QTest::newRow("Links oben, 0 gespeichert") << mit({{19, "0"}, {29, "2"}}) << "1";
        QTest::newRow("Position 9, 1 gespeichert") << mit({{19, "1"}, {29, "9"}}) << "0";
    }
    void zusatzAktivNachStart()
    {
        QFETCH(QByteArray, datei);
        Umgebung u(datei);
        u.starten();
        QVERIFY(!u.anwendung->DialogFuerTests().GebautFuerTests());
        QTEST(u.daten.ZusatzAktiv, "zusatzAktiv");
    }

    // The window is built at the first opening, but as the load at start-up
    // left it: its boxes from the flags of then, its lists on the directory
    // of then, and opening it enters no directory.
    void ersteOeffnungWieBeimLaden()
    {
        // Position 6 needs a task bar gap: "viel" fails the placement after
        // the dialog was loaded, and the defaults replace the flags.
        Umgebung u(mit({{20, "1"}, {24, "2"}, {29, "6"}, {30, "viel"}}));
        u.anwendung->StartAblauf();
        QCOMPARE(u.desktop->meldungen.size(), 1);
        QCOMPARE(u.daten.FlipperWert, QStringLiteral("0"));
        QVERIFY(!u.anwendung->DialogFuerTests().GebautFuerTests());
        // A launch entered another directory meanwhile.
        u.desktop->ChangeDirectory(QStringLiteral("C:\\anders"));

        u.leisten().Form(1).TasteEinstellung()->click();

        const Steuerelemente &c = u.anwendung->DialogFuerTests().Form().Elemente();
        QVERIFY(c.Flipper->isChecked());
        QCOMPARE(c.Combo1->Text(), QStringLiteral("Links unten +"));
        QCOMPARE(c.Directory->Pfad(), QStringLiteral("C:\\start"));
        QCOMPARE(u.desktop->CurrentDirectory(), QStringLiteral("C:\\anders"));
        // Hidden ticks since the load set the tool boxes by the position.
        QVERIFY(!c.Zusatz1->isEnabled());
    }
};

QTEST_MAIN(TestRuhezustand)
#include "tst_ruhezustand.moc"
