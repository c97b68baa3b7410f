#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "Schirmlage.h"
#include "X11Fenster.h"

#include <QtTest>

using namespace Desktophilfen;

class TestE2eAuswahl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(anzeigeDa(), kOhneAnzeige);
    }

    // With the dialog open, position and tool boxes change the bar within a
    // tick, and the bar takes no clicks until the dialog is left.
    void dialogSteuertDieLeiste()
    {
        Flinko flinko;
        // Slot 1 starts a script that leaves a marker; the rest are defaults.
        const QString leiste = starteMit(flinko, Einstellungstext::mit(markeAlsProgramm1(flinko)));
        QVERIFY2(!leiste.isEmpty(), "no bar");
        const QString dialog = dialogOeffnen(leiste);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog");
        const QRect d = X11::geometrie(dialog);

        // Type "Rechts oben" over the position list's text, selected whole
        // (a triple click may lose a click to a window manager's focusing).
        klickIn(d, 60, 234);
        // The keys go where the keyboard is: wait for the dialog to have it.
        QTRY_COMPARE_WITH_TIMEOUT(X11::xdotool({QStringLiteral("getwindowfocus")}), dialog, 3000);
        X11::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        X11::xdotool({QStringLiteral("type"), QStringLiteral("Rechts oben")});
        // No tools yet: the six-slot column at the top right; each tool
        // makes it longer.
        const Schirmlage::Schirm schirm = Schirmlage::gefunden();
        const auto spalte = [&](int werkzeuge) {
            return Schirmlage::leiste(schirm, 3, 0, Schirmlage::kSpalteBreite, Schirmlage::spaltenHoehe(werkzeuge));
        };
        QVERIFY2(warteAufLeiste(spalte(0)), "bar did not follow the position");

        // Typing moved the bar at once; the tool boxes are enabled by the next
        // tick. A click on a box that is still disabled does nothing, so click
        // again until the bar shows the tool (each tick takes half a second).
        const auto ankreuzen = [&](int x, const QRect &soll) {
            for (int versuch = 0; versuch < 4; ++versuch) {
                klickIn(d, x, 234);
                if (warteAufLeiste(soll, 1200))
                    return true;
            }
            return false;
        };
        QVERIFY2(ankreuzen(175, spalte(1)), "\"m. Explorer\" did not add a tool");
        QVERIFY2(ankreuzen(343, spalte(2)), "\"m. ScanDisk\" did not add a tool");
        // Programm1 at the top of the column: nothing happens while the dialog is open.
        const QPoint programm1 = spalte(2).topLeft() + QPoint(50, 12);
        X11::klick(programm1.x(), programm1.y());
        QVERIFY(bleibtSo([&] { return !markeDa(flinko); }, 1200));

        klickIn(d, kZurueck);
        QTRY_VERIFY_WITH_TIMEOUT(X11::fensterMitTitel(kDialog).isEmpty(), 5000);
        X11::klick(programm1.x(), programm1.y());
        QTRY_VERIFY_WITH_TIMEOUT(markeDa(flinko), 5000);

        QCOMPARE(zeile(flinko, 21), QByteArray("1"));  // Zusatz1Wert
        QCOMPARE(zeile(flinko, 23), QByteArray("1"));  // Zusatz3Wert
        QCOMPARE(zeile(flinko, 24), QByteArray("4"));  // LeistenNummer
        QCOMPARE(zeile(flinko, 29), QByteArray("3"));  // PositionsIndex
        flinko.prozess().kill();
    }
};

QTEST_GUILESS_MAIN(TestE2eAuswahl)
#include "tst_e2e_auswahl.moc"
