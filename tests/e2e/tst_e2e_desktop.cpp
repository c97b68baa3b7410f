#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "Schirmlage.h"
#include "X11Fenster.h"
#include "X11Nachricht.h"

#include <QtTest>
#include <utility>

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
        // On a 1280 x 1024 screen the primary is 640 x 768 pixels at 640, 0,
        // that is 9600 x 11520 twips: the top bar at 642, 0, "Mitte" at
        // 908, 287, "Links unten +" at 640, 544, and a gap larger than the
        // monitor leaves the bar at its top.
        QTest::newRow("Topleiste") << QByteArray("0") << QByteArray("450");
        QTest::newRow("Mitte") << QByteArray("8") << QByteArray("450");
        QTest::newRow("Links unten +") << QByteArray("6") << QByteArray("450");
        QTest::newRow("Rechts unten +, Abstand 1e5") << QByteArray("7") << QByteArray("1e5");
        QTest::newRow("Rechts unten +, Abstand mit 20 Ziffern") << QByteArray("7") << QByteArray("99999999999999999999");
    }
    void primaererBildschirmRechts()
    {
        QFETCH(QByteArray, position);
        QFETCH(QByteArray, abstand);
        // Split what the server has: the left half full height, the right
        // half three quarters high and primary.
        const QRect ganz = X11::hauptbildschirm();
        QVERIFY2(!ganz.isEmpty(), "the X server lists no monitor");
        const auto [links, rechts] = haelften(ganz);
        X11::Monitore monitore({QStringLiteral("links:") + monitor(links), QStringLiteral("*rechts:") + monitor(rechts)});
        QVERIFY2(monitore.ok(), "xrandr could not split the screen");
        const Schirmlage::Schirm schirm = Schirmlage::gefunden();
        QCOMPARE(schirm.pixel, rechts);

        Flinko flinko;
        const bool oben = position == "0";
        const QString fenster = starteMit(flinko, mit({{24, oben ? "1" : "2"}, {29, position}, {30, abstand}}));
        QVERIFY2(!fenster.isEmpty(), "no bar");
        const QRect leiste = oben ? Schirmlage::leiste(schirm, 0, 0, Schirmlage::kLeisteBreite, Schirmlage::kLeisteHoehe)
                                  : Schirmlage::leiste(schirm, position.toInt(), abstand.toDouble(), Schirmlage::kSpalteBreite,
                                                       Schirmlage::spaltenHoehe(0));
        QTRY_COMPARE_WITH_TIMEOUT(X11::geometrie(fenster), leiste, 3000);
        if (!oben)
            return;
        // The dialog: Top 300 twips, centred on the primary.
        const QString dialog = dialogOeffnen(fenster);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog");
        QCOMPARE(X11::rahmen(dialog).topLeft(), Schirmlage::dialogEcke(schirm));

        // The primary moves below the other monitor while the program runs:
        // the bar and the open dialog follow it.
        const QRect obereHaelfte(ganz.x(), ganz.y(), ganz.width(), ganz.height() / 2);
        const QRect untereHaelfte(ganz.x(), ganz.y() + obereHaelfte.height(), ganz.width(), ganz.height() - obereHaelfte.height());
        QVERIFY(monitore.setze({QStringLiteral("oben:") + monitor(obereHaelfte), QStringLiteral("*unten:") + monitor(untereHaelfte)}));
        const Schirmlage::Schirm unten = Schirmlage::gefunden();
        QCOMPARE(unten.pixel, untereHaelfte);
        QTRY_COMPARE_WITH_TIMEOUT(X11::geometrie(fenster),
                                  Schirmlage::leiste(unten, 0, 0, Schirmlage::kLeisteBreite, Schirmlage::kLeisteHoehe), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(X11::rahmen(dialog).topLeft(), Schirmlage::dialogEcke(unten), 5000);
    }

    // The screen gets smaller while the program runs with the dialog closed
    // (a laptop leaves its dock, xrandr sets a smaller mode): the bar goes
    // where its position puts it on the smaller screen, wholly on it.
    void kleinererBildschirm()
    {
        const Schirmlage::Schirm vorher = Schirmlage::gefunden();
        QVERIFY2(!vorher.pixel.isEmpty(), "the X server lists no monitor");
        Flinko flinko;
        const QString fenster = starteMit(flinko, mit({{24, "2"}, {29, "5"}}));  // "Rechts unten"
        QVERIFY2(!fenster.isEmpty(), "no bar");
        const double hoehe = Schirmlage::spaltenHoehe(0);
        QTRY_COMPARE_WITH_TIMEOUT(X11::geometrie(fenster), Schirmlage::leiste(vorher, 5, 450, Schirmlage::kSpalteBreite, hoehe), 3000);

        X11::Modus modus(vorher.pixel.size() * 3 / 4);
        QVERIFY2(modus.ok(), "xrandr could not set a smaller mode");
        const Schirmlage::Schirm kleiner = Schirmlage::gefunden();
        QCOMPARE(kleiner.pixel.size(), vorher.pixel.size() * 3 / 4);
        const QRect soll = Schirmlage::leiste(kleiner, 5, 450, Schirmlage::kSpalteBreite, hoehe);
        QVERIFY(kleiner.pixel.contains(soll));
        QTRY_COMPARE_WITH_TIMEOUT(X11::geometrie(fenster), soll, 5000);
    }

    // The primary of two monitors is unplugged while the program runs with
    // the dialog closed: the bar goes to the monitor that is primary now,
    // where its position puts it there.
    void monitorEntfernt()
    {
        const QRect ganz = X11::hauptbildschirm();
        QVERIFY2(!ganz.isEmpty(), "the X server lists no monitor");
        const auto [links, rechts] = haelften(ganz);
        X11::Monitore monitore({QStringLiteral("links:") + monitor(links), QStringLiteral("*rechts:") + monitor(rechts)});
        QVERIFY2(monitore.ok(), "xrandr could not split the screen");
        Flinko flinko;
        const QString fenster = starteMit(flinko, mit({{24, "2"}, {29, "5"}}));  // "Rechts unten"
        QVERIFY2(!fenster.isEmpty(), "no bar");
        const double hoehe = Schirmlage::spaltenHoehe(0);
        QTRY_COMPARE_WITH_TIMEOUT(X11::geometrie(fenster),
                                  Schirmlage::leiste(Schirmlage::gefunden(), 5, 450, Schirmlage::kSpalteBreite, hoehe), 3000);

        QVERIFY(monitore.entferne(QStringLiteral("rechts")));
        const Schirmlage::Schirm danach = Schirmlage::gefunden();
        QCOMPARE(danach.pixel, links);
        const QRect soll = Schirmlage::leiste(danach, 5, 450, Schirmlage::kSpalteBreite, hoehe);
        QVERIFY(links.contains(soll));
        QTRY_COMPARE_WITH_TIMEOUT(X11::geometrie(fenster), soll, 5000);
    }

    // The only monitor goes (a lid closed, a dock unplugged) and comes back
    // while the program runs: the bar stands at its place again within a
    // second, wherever a window manager put it meanwhile. With a second
    // monitor made primary later, the bar goes there.
    void monitorWegUndWieder()
    {
        const Schirmlage::Schirm vorher = Schirmlage::gefunden();
        QVERIFY2(!vorher.pixel.isEmpty(), "the X server lists no monitor");
        Flinko flinko;
        // "Rechts unten", the bar with its three tools.
        const QString fenster = starteMit(flinko, mit({{21, "1"}, {22, "1"}, {23, "1"}, {24, "5"}, {29, "5"}}));
        QVERIFY2(!fenster.isEmpty(), "no bar");
        const double hoehe = Schirmlage::spaltenHoehe(3);
        const QRect soll = Schirmlage::leiste(vorher, 5, 450, Schirmlage::kSpalteBreite, hoehe);
        QTRY_COMPARE_WITH_TIMEOUT(X11::geometrie(fenster), soll, 3000);

        {
            X11::MonitorWeg weg;
            QVERIFY2(weg.ok(), "xrandr could not take the monitor away");
            QTest::qWait(1500);
            QVERIFY(weg.zurueck());
        }
        QCOMPARE(Schirmlage::gefunden().pixel, vorher.pixel);
        QTRY_COMPARE_WITH_TIMEOUT(X11::geometrie(fenster), soll, 1500);

        const auto [links, rechts] = haelften(vorher.pixel);
        X11::Monitore monitore({QStringLiteral("links:") + monitor(links), QStringLiteral("*rechts:") + monitor(rechts)});
        QVERIFY2(monitore.ok(), "xrandr could not split the screen");
        QTRY_COMPARE_WITH_TIMEOUT(X11::geometrie(fenster),
                                  Schirmlage::leiste(Schirmlage::gefunden(), 5, 450, Schirmlage::kSpalteBreite, hoehe), 1500);
    }

private:
    // The screen split in two monitors: the left half full height, the
    // right half three quarters high.
    static std::pair<QRect, QRect> haelften(const QRect &ganz)
    {
        const int halb = ganz.width() / 2;
        return {QRect(ganz.x(), ganz.y(), halb, ganz.height()),
                QRect(ganz.x() + halb, ganz.y(), ganz.width() - halb, ganz.height() * 3 / 4)};
    }
    // A monitor for X11::Monitore: "x,y,breite,hoehe".
    static QString monitor(const QRect &r)
    {
        return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
};

QTEST_GUILESS_MAIN(TestE2eDesktop)
#include "tst_e2e_desktop.moc"
