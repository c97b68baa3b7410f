#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "X11Fenster.h"
#include "X11Nachricht.h"

#include <QtTest>

using namespace Desktophilfen;
using Einstellungstext::mit;

// The program as a good citizen of the desktop, with or without a window
// manager: closing, windows destroyed from outside, the keyboard, clicks on
// the dialog's options, and a primary screen that is not at the origin.
class TestE2eDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(anzeigeDa(), kOhneAnzeige);
    }

    // A close request on the bar ends the program, as "Beenden" does.
    void schliessenBeendet()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        QVERIFY(X11::schliessenAnfordern(leiste));
        QVERIFY(flinko.warteAufEnde());
        QCOMPARE(flinko.prozess().exitStatus(), QProcess::NormalExit);
        QCOMPARE(flinko.prozess().exitCode(), 0);
    }

    // While the dialog is open the bar takes no input, a close request
    // neither; the dialog refuses it as well. Nothing disappears, not even
    // for a moment.
    void schliessenBeiOffenemDialog()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        const QString dialog = dialogOeffnen(leiste);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog");

        QVERIFY(X11::schliessenAnfordern(leiste));
        QVERIFY(X11::schliessenAnfordern(dialog));
        QVERIFY(bleibtSo([&] {
            return flinko.prozess().state() == QProcess::Running && X11::fensterMitTitel(kLeiste) == QStringList{leiste}
                && X11::fensterMitTitel(kDialog) == QStringList{dialog};
        }, 1500));

        klickIn(dialog, kZurueck);
        QTRY_VERIFY_WITH_TIMEOUT(X11::fensterMitTitel(kDialog).isEmpty(), 5000);
        QVERIFY(X11::schliessenAnfordern(leiste));
        QVERIFY(flinko.warteAufEnde());
        QCOMPARE(flinko.prozess().exitCode(), 0);
    }

    // A window destroyed by another program comes back where it was: the
    // bar can be used, and the dialog can be left, after which the bar works.
    void zerstoerteFensterKommenWieder()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        const QRect lage = X11::geometrie(leiste);

        X11::xdotool({QStringLiteral("windowclose"), leiste});
        QString neu;
        QTRY_VERIFY_WITH_TIMEOUT(!(neu = X11::fensterMitTitel(kLeiste).value(0)).isEmpty() && neu != leiste, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(X11::geometrie(neu), lage, 5000);

        const QString dialog = dialogOeffnen(neu);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog");
        const QRect dialogLage = X11::geometrie(dialog);
        X11::xdotool({QStringLiteral("windowclose"), dialog});
        QString neuerDialog;
        QTRY_VERIFY_WITH_TIMEOUT(!(neuerDialog = X11::fensterMitTitel(kDialog).value(0)).isEmpty() && neuerDialog != dialog, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(X11::geometrie(neuerDialog), dialogLage, 5000);

        klickIn(dialogLage, kZurueck);
        QTRY_VERIFY_WITH_TIMEOUT(X11::fensterMitTitel(kDialog).isEmpty(), 5000);
        klickIn(lage, kBeenden);  // the bar takes clicks again
        QVERIFY(flinko.warteAufEnde());
        QCOMPARE(flinko.prozess().exitCode(), 0);
        QCOMPARE(flinko.lies(QStringLiteral("KtFlinko.ini")), Einstellungstext::standard());
    }

    // Return presses the focused button: in the dialog "Zurück zu
    // KT-Flinko", which has the focus first. (On the bars the focus a button
    // keeps depends on the window manager; the widget tests press them all.)
    void eingabeImDialog()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko, mit({{20, "1"}}));
        QVERIFY2(!leiste.isEmpty(), "no bar");
        const QString dialog = dialogOeffnen(leiste);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog");
        X11::taste(dialog, QStringLiteral("Return"));
        QTRY_VERIFY2_WITH_TIMEOUT(X11::fensterMitTitel(kDialog).isEmpty(), "Return left the dialog open", 5000);
        QVERIFY(flinko.prozess().state() == QProcess::Running);
        QCOMPARE(zeile(flinko, 20), QByteArray("1"));
    }

    // An option whose slot has no name has no caption to hit: a click at the
    // right end of its rectangle selects it all the same.
    void optionUeberallKlickbar()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko, mit({{13, ""}}));
        QVERIFY2(!leiste.isEmpty(), "no bar");
        const QString dialog = dialogOeffnen(leiste);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog");
        const QRect d = X11::geometrie(dialog);
        klickIn(d, 92, 20);   // EProgramm1 spans 6 … 96, 6 … 24
        klickIn(d, 130, 309); // the name box, holding "Undefiniert"
        QTRY_COMPARE_WITH_TIMEOUT(X11::xdotool({QStringLiteral("getwindowfocus")}), dialog, 3000);
        X11::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        X11::xdotool({QStringLiteral("type"), QStringLiteral("Neu")});
        klickIn(d, kZurueck);  // takes the name on its way
        QTRY_VERIFY_WITH_TIMEOUT(X11::fensterMitTitel(kDialog).isEmpty(), 5000);
        // No "Wählen Sie zuerst ein Programm aus!": a slot was selected.
        QVERIFY(X11::fensterMitTitel(kMeldung).isEmpty());
        QCOMPARE(zeile(flinko, 13), QByteArray("Neu"));
    }

    // One screen split into two monitors, the primary on the right and
    // shorter: positions, the task bar gap and the dialog count from the
    // primary's corner, and stay on it.
    void primaererBildschirmRechts_data()
    {
        QTest::addColumn<QByteArray>("position");
        QTest::addColumn<QByteArray>("abstand");
        QTest::addColumn<QRect>("leiste");
        // The primary: 640 x 768 pixels at 640, 0, that is 9600 x 11520 twips.
        QTest::newRow("Topleiste") << QByteArray("0") << QByteArray("450") << QRect(642, 0, 637, 19);
        QTest::newRow("Mitte") << QByteArray("8") << QByteArray("450") << QRect(908, 287, 104, 194);
        QTest::newRow("Links unten +") << QByteArray("6") << QByteArray("450") << QRect(640, 544, 104, 194);
        QTest::newRow("Rechts unten +, Abstand 1e5") << QByteArray("7") << QByteArray("1e5") << QRect(1176, 0, 104, 194);
        QTest::newRow("Rechts unten +, Abstand mit 20 Ziffern") << QByteArray("7") << QByteArray("99999999999999999999")
                                                          << QRect(1176, 0, 104, 194);
    }
    void primaererBildschirmRechts()
    {
        QFETCH(QByteArray, position);
        QFETCH(QByteArray, abstand);
        QFETCH(QRect, leiste);
        X11::Monitore monitore({QStringLiteral("links:0,0,640,1024"), QStringLiteral("*rechts:640,0,640,768")});
        QVERIFY2(monitore.ok(), "xrandr could not split the screen");
        Flinko flinko;
        const QByteArray nummer = position == "0" ? "1" : "2";
        const QString fenster = starteMit(flinko, mit({{24, nummer}, {29, position}, {30, abstand}}));
        QVERIFY2(!fenster.isEmpty(), "no bar");
        QTRY_COMPARE_WITH_TIMEOUT(X11::geometrie(fenster), leiste, 3000);
        if (position != "0")
            return;
        // The dialog: Top 300 twips, centred on the primary.
        const QString dialog = dialogOeffnen(fenster);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog");
        QCOMPARE(X11::rahmen(dialog).topLeft(), QPoint(744, 20));

        // The primary moves below the other monitor while the program runs:
        // the next placement (the open dialog places the bars every tick)
        // follows it.
        QVERIFY(monitore.setze({QStringLiteral("oben:0,0,1280,512"), QStringLiteral("*unten:0,512,1280,512")}));
        QTRY_COMPARE_WITH_TIMEOUT(X11::geometrie(fenster), QRect(322, 512, 637, 19), 5000);
    }
};

QTEST_GUILESS_MAIN(TestE2eDesktop)
#include "tst_e2e_desktop.moc"
