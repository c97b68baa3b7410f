#include "Desktophilfen.h"
#include "X11Fenster.h"

#include <QtTest>

using namespace Desktophilfen;

namespace {

QString xprop(const QString &fenster, const QString &eigenschaft)
{
    return X11::ausgabe(QStringLiteral("xprop"), {QStringLiteral("-id"), fenster, eigenschaft});
}

// The numbers of a property that holds some ("NAME(TYPE) = 0x3, 0x4, ...").
QList<uint> zahlen(const QString &eigenschaft)
{
    QList<uint> werte;
    const qsizetype gleich = eigenschaft.indexOf(u'=');
    if (gleich < 0)
        return werte;
    for (const QString &wert : eigenschaft.mid(gleich + 1).split(u','))
        werte << wert.trimmed().toUInt(nullptr, 0);
    return werte;
}

bool iconisch(const QString &fenster)
{
    return xprop(fenster, QStringLiteral("WM_STATE")).contains(QLatin1String("Iconic"));
}

}

// The settings dialog's frame and the bar's place, as a window manager
// handles them. The test command runs these with openbox, and again with
// xfwm4 and its panel along the top edge.
class TestWmRahmen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(anzeigeDa(), kOhneAnzeige);
        QVERIFY2(X11::fenstermanagerDa(), "needs a window manager (the test command starts openbox and xfwm4 for these)");
    }

    // The dialog asks for a border and a title bar, and to be moved and
    // nothing else: no window menu, no close, minimise, maximise or resize.
    // It still does after a return and a second opening. The window manager
    // offers no maximise; xfwm4 no minimise either (openbox offers it
    // whatever a window asks, and both offer a close, which the dialog
    // ignores).
    void dialogOhneKnoepfe()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        for (int oeffnung = 1; oeffnung <= 2; ++oeffnung) {
            const QString dialog = dialogOeffnen(leiste);
            QVERIFY2(!dialog.isEmpty(), "no settings dialog");
            const QList<uint> hinweise = zahlen(xprop(dialog, QStringLiteral("_MOTIF_WM_HINTS")));
            QCOMPARE(hinweise.size(), 5);
            QCOMPARE(hinweise[0], 0x3u);  // functions and decorations given
            QCOMPARE(hinweise[1], 0x4u);  // move
            QCOMPARE(hinweise[2], 0xAu);  // border, title
            const QString erlaubt = xprop(dialog, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
            QVERIFY2(!erlaubt.contains(QLatin1String("MAXIMIZE")), qPrintable(erlaubt));
            QVERIFY2(!erlaubt.contains(QLatin1String("RESIZE")), qPrintable(erlaubt));
            if (X11::ausgabe(QStringLiteral("wmctrl"), {QStringLiteral("-m")}).contains(QLatin1String("Name: Xfwm4")))
                QVERIFY2(!erlaubt.contains(QLatin1String("MINIMIZE")), qPrintable(erlaubt));
            klickIn(dialog, kZurueck);
            QTRY_VERIFY_WITH_TIMEOUT(X11::fensterMitTitel(kDialog).isEmpty(), 5000);
        }
        flinko.prozess().kill();
    }

    // Minimised all the same (a key of the window manager, a task bar), the
    // dialog leaves the bar disabled; a click on the bar brings it back to
    // the front, with the focus.
    void minimierterDialogKommtZurueck()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        const QString dialog = dialogOeffnen(leiste);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog");
        X11::xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), dialog});
        QTRY_VERIFY_WITH_TIMEOUT(iconisch(dialog), 5000);

        klickIn(leiste, kProgramm1);
        QTRY_VERIFY_WITH_TIMEOUT(!iconisch(dialog), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(X11::xdotool({QStringLiteral("getactivewindow")}), dialog, 3000);
        QCOMPARE(X11::fensterMitTitel(kDialog), QStringList{dialog});
        // The click started nothing: the bar stays disabled.
        QVERIFY(flinko.prozess().state() == QProcess::Running);
        klickIn(dialog, kZurueck);
        QTRY_VERIFY_WITH_TIMEOUT(X11::fensterMitTitel(kDialog).isEmpty(), 5000);
        flinko.prozess().kill();
    }

    // The bar stands where the window manager let it stand (with xfwm4's
    // panel along the top, below the panel), and stays there while the
    // dialog is open and after the return: placing it at the same place
    // again moves nothing.
    void leisteSpringtNicht()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        const QRect lage = X11::geometrie(leiste);
        QVERIFY(bleibtSo([&] { return X11::geometrie(leiste) == lage; }, 500));

        const QString dialog = dialogOeffnen(leiste);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog");
        // The open dialog places the bars twice a second.
        QVERIFY2(bleibtSo([&] { return X11::geometrie(leiste) == lage; }, 1500), "the bar moved while the dialog was open");
        klickIn(dialog, kZurueck);
        QTRY_VERIFY_WITH_TIMEOUT(X11::fensterMitTitel(kDialog).isEmpty(), 5000);
        QVERIFY2(bleibtSo([&] { return X11::geometrie(leiste) == lage; }, 1000), "the bar moved after the return");
        flinko.prozess().kill();
    }
};

QTEST_GUILESS_MAIN(TestWmRahmen)
#include "tst_wm_rahmen.moc"
