#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "X11Fenster.h"

#include <QRegularExpression>
#include <QtTest>

using namespace Desktophilfen;
using Einstellungstext::mit;

namespace {

QString xprop(const QStringList &argumente)
{
    return X11::ausgabe(QStringLiteral("xprop"), argumente);
}

// The window ids in a property that lists windows ("window id # 0x…, 0x…").
QList<quint64> fensterListe(const QString &eigenschaft)
{
    QList<quint64> ids;
    const QString aus = xprop({QStringLiteral("-root"), eigenschaft});
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(aus.mid(aus.indexOf(u'#'))); it.hasNext();)
        ids << it.next().captured().toULongLong(nullptr, 16);
    return ids;
}

QString aktivesFenster()
{
    return X11::xdotool({QStringLiteral("getactivewindow")});
}

// A program of someone else's that takes the keyboard: xterm, reading
// nothing but its keys, its corner at ecke.
struct FremdesProgramm {
    QProcess proc;
    QString fenster;
    explicit FremdesProgramm(const QPoint &ecke)
    {
        const QString geometrie = QStringLiteral("60x20+%1+%2").arg(ecke.x()).arg(ecke.y());
        proc.start(QStringLiteral("xterm"), {QStringLiteral("-geometry"), geometrie, QStringLiteral("-title"),
                                              QStringLiteral("Fremdes Programm"), QStringLiteral("-e"), QStringLiteral("cat")});
        fenster = X11::warteAufFenster(QStringLiteral("Fremdes Programm"));
    }
    ~FremdesProgramm()
    {
        proc.kill();
        proc.waitForFinished();
    }
};

}

// What only a window manager shows: whose window is active and on top,
// the window manager's own close, the buttons it draws, the task bar's list
// and minimising. The test command runs these with openbox.
class TestWmDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(anzeigeDa(), kOhneAnzeige);
        QVERIFY2(X11::fenstermanagerDa(), "needs a window manager (the test command starts openbox for these)");
    }

    // The open dialog never takes the keyboard from, nor stands over, the
    // program the user switched to; keys typed there change nothing in it.
    void fokusBleibtBeimAnderenProgramm()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko, mit({{20, "1"}}));
        QVERIFY2(!leiste.isEmpty(), "no bar");
        const QString dialog = dialogOeffnen(leiste);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog");
        const QRect d = X11::geometrie(dialog);
        klickIn(d, 140, 234);  // "Flip": off now, and it has the keyboard focus
        QTRY_COMPARE_WITH_TIMEOUT(aktivesFenster(), dialog, 3000);

        // Left of the dialog and lower, over a good part of it.
        FremdesProgramm fremd(X11::rahmen(dialog).topLeft() + QPoint(-44, 40));
        QVERIFY2(!fremd.fenster.isEmpty(), "xterm did not come up");
        X11::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), fremd.fenster});
        QTRY_COMPARE_WITH_TIMEOUT(aktivesFenster(), fremd.fenster, 3000);
        QVERIFY2(bleibtSo([&] { return aktivesFenster() == fremd.fenster; }, 2000), "the dialog took the focus");
        // Still on top of the dialog, which it overlaps.
        const QList<quint64> stapel = fensterListe(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
        QVERIFY(stapel.indexOf(fremd.fenster.toULongLong()) > stapel.indexOf(dialog.toULongLong()));

        X11::xdotool({QStringLiteral("type"), QStringLiteral("a b")});
        QVERIFY(bleibtSo([&] { return aktivesFenster() == fremd.fenster; }, 600));

        klickIn(d, kZurueck);  // back to the dialog
        QTRY_VERIFY_WITH_TIMEOUT(X11::fensterMitTitel(kDialog).isEmpty(), 5000);
        // The blank did not reach "Flip".
        QCOMPARE(zeile(flinko, 20), QByteArray("0"));
    }

    // The window manager's close on the bar (what Alt+F4 and the task bar
    // do) ends the program.
    void schliessenDurchFenstermanager()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        X11::ausgabe(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), leiste});
        QVERIFY(flinko.warteAufEnde());
        QCOMPARE(flinko.prozess().exitCode(), 0);
    }

    // The dialog asks for a title bar with no close, minimise or maximise
    // (Motif hints: functions without them); openbox honours the maximise
    // part, as the dialog cannot be resized.
    void dialogOhneKnoepfe()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        const QString dialog = dialogOeffnen(leiste);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog");

        const QString hinweise = xprop({QStringLiteral("-id"), dialog, QStringLiteral("_MOTIF_WM_HINTS")});
        const QStringList werte = hinweise.mid(hinweise.indexOf(u'=') + 1).split(u',');
        QCOMPARE(werte.size(), 5);
        const uint flags = werte[0].trimmed().toUInt(nullptr, 16);
        const uint funktionen = werte[1].trimmed().toUInt(nullptr, 16);
        QVERIFY(flags & 0x1);              // functions given
        QCOMPARE(funktionen & 0x1, 0u);    // not "all but these"
        QCOMPARE(funktionen & 0x38, 0u);   // minimise 0x8, maximise 0x10, close 0x20
        const QString erlaubt = xprop({QStringLiteral("-id"), dialog, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
        QVERIFY2(!erlaubt.contains(QLatin1String("MAXIMIZE")), qPrintable(erlaubt));
        flinko.prozess().kill();
    }

    // The bar is in the task bar's list, with its title and the program's
    // 32 x 32 icon: that is how the user gets it back after "Flip".
    void taskleistenEintrag()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        QTRY_VERIFY_WITH_TIMEOUT(fensterListe(QStringLiteral("_NET_CLIENT_LIST")).contains(leiste.toULongLong()), 3000);
        QVERIFY(!xprop({QStringLiteral("-id"), leiste, QStringLiteral("_NET_WM_STATE")}).contains(QLatin1String("SKIP_TASKBAR")));
        QVERIFY(xprop({QStringLiteral("-id"), leiste, QStringLiteral("_NET_WM_ICON")}).contains(QLatin1String("Icon (32 x 32)")));
        QVERIFY(xprop({QStringLiteral("-id"), leiste, QStringLiteral("_NET_WM_NAME")}).contains(QLatin1String("\"Flinko V1.0\"")));
        flinko.prozess().kill();
    }

    // "Flip" sends the bar to the task bar on a launch; activating it there
    // brings it back where it was.
    void flipMinimiertUndKommtWieder()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko, mit(markeAlsProgramm1(flinko) << std::pair<int, QByteArray>{20, "1"}));  // Flip
        QVERIFY2(!leiste.isEmpty(), "no bar");
        const QRect lage = X11::geometrie(leiste);
        const auto zustand = [&] { return xprop({QStringLiteral("-id"), leiste, QStringLiteral("WM_STATE")}); };

        klickIn(lage, kProgramm1);
        QTRY_VERIFY_WITH_TIMEOUT(markeDa(flinko), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(zustand().contains(QLatin1String("Iconic")), 5000);
        QVERIFY(X11::fensterMitTitel(kLeiste).isEmpty());

        X11::ausgabe(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"), leiste});
        QTRY_VERIFY_WITH_TIMEOUT(zustand().contains(QLatin1String("Normal")), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(X11::geometrie(leiste), lage, 3000);
        flinko.prozess().kill();
    }

    // A second start in the bar's folder brings the bar back: in front of
    // the program that covers it, and out of the task bar when minimised.
    void zweiterStartHoltLeisteVor()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        FremdesProgramm fremd(X11::rahmen(leiste).topLeft());
        QVERIFY2(!fremd.fenster.isEmpty(), "xterm did not come up");
        const auto leisteVorn = [&] {
            const QList<quint64> stapel = fensterListe(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
            return stapel.indexOf(leiste.toULongLong()) > stapel.indexOf(fremd.fenster.toULongLong());
        };
        const auto zustand = [&] { return xprop({QStringLiteral("-id"), leiste, QStringLiteral("WM_STATE")}); };
        const auto zweiterStart = [&] {
            Flinko zweite;
            zweite.imPfad(flinko.verzeichnis());
            zweite.starte();
            return zweite.warteAufEnde() && zweite.prozess().exitStatus() == QProcess::NormalExit
                && zweite.prozess().exitCode() == 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!leisteVorn(), 3000);

        QVERIFY(zweiterStart());
        QTRY_VERIFY_WITH_TIMEOUT(leisteVorn(), 3000);

        X11::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), fremd.fenster});
        QTRY_VERIFY_WITH_TIMEOUT(!leisteVorn(), 3000);
        X11::xdotool({QStringLiteral("windowminimize"), leiste});
        QTRY_VERIFY_WITH_TIMEOUT(zustand().contains(QLatin1String("Iconic")), 5000);
        QVERIFY(zweiterStart());
        QTRY_VERIFY_WITH_TIMEOUT(zustand().contains(QLatin1String("Normal")), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(leisteVorn(), 3000);
        QCOMPARE(X11::fensterMitTitel(kLeiste), QStringList{leiste});
    }
};

QTEST_GUILESS_MAIN(TestWmDesktop)
#include "tst_wm_desktop.moc"
