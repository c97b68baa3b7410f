#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "Rechenzeit.h"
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

}

// What only a window manager shows: whose window is active and on top,
// the window manager's own close, the task bar's list and minimising (the
// dialog's frame: tst_wm_rahmen). The test command runs these with openbox
// and again with xfwm4.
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

    // Resting the pointer on a slot shows its tooltip, also while another
    // program is active, which is how a user points at the bar. It stays,
    // one window, until the pointer leaves, and costs the bar nothing
    // meanwhile.
    void tooltipBleibtUndKostetNichts_data()
    {
        QTest::addColumn<bool>("leisteAktiv");
        QTest::addColumn<int>("sichtbarMs");
        // Once beyond the ten seconds after which Qt lets a tooltip go.
        QTest::newRow("anderes Programm aktiv") << false << 11000;
        QTest::newRow("Leiste aktiv") << true << 2000;
    }
    void tooltipBleibtUndKostetNichts()
    {
        QFETCH(bool, leisteAktiv);
        QFETCH(int, sichtbarMs);
        Flinko flinko;
        const QString leiste = starteMit(flinko, mit(markeAlsProgramm1(flinko)));
        QVERIFY2(!leiste.isEmpty(), "no bar");
        FremdesProgramm fremd(X11::hauptbildschirm().center());
        QVERIFY2(!fremd.fenster.isEmpty(), "xterm did not come up");
        QVERIFY(X11::fokussiere(leisteAktiv ? leiste : fremd.fenster));
        const qint64 pid = flinko.prozess().processId();

        const QRect lage = X11::geometrie(leiste);
        X11::zeiger(lage.x() + kProgramm1.x(), lage.y() + kProgramm1.y());
        QString tooltip;
        QVERIFY2(warteBis([&] { return !(tooltip = X11::tooltips(pid).value(0)).isEmpty(); }, 5000), "no tooltip");
        // Below the pointer, on the screen.
        const QRect tip = X11::geometrie(tooltip);
        QVERIFY2(tip.top() > lage.y() + kProgramm1.y() && tip.top() < lage.y() + kProgramm1.y() + 40
                     && qAbs(tip.left() - (lage.x() + kProgramm1.x())) < 40,
                 qPrintable(QStringLiteral("tooltip at %1, %2").arg(tip.x()).arg(tip.y())));

        // Watched for the first two seconds whatever happens, so that the
        // processor time always covers the same span.
        bool blieb = true;
        const auto beobachten = [&](int ms) {
            const QDeadlineTimer frist(ms);
            warteBis([&] {
                blieb = blieb && X11::tooltips(pid) == QStringList{tooltip};
                return frist.hasExpired();
            }, ms + 1000);
        };
        const qint64 vorher = rechenzeitMs(pid);
        beobachten(2000);
        const qint64 verbraucht = rechenzeitMs(pid) - vorher;
        QVERIFY2(vorher >= 0 && verbraucht < 100, qPrintable(QStringLiteral("%1 ms in 2 s with the tooltip shown").arg(verbraucht)));
        QVERIFY2(blieb, "the tooltip did not stay as it was");
        QVERIFY2(bleibtSo([&] { return X11::tooltips(pid) == QStringList{tooltip}; }, sichtbarMs - 2000),
                 "the tooltip went while the pointer rested on its button");
        QCOMPARE(aktivesFenster(), leisteAktiv ? leiste : fremd.fenster);

        // The pointer goes to the other program: the tooltip goes.
        const QRect anderes = X11::geometrie(fremd.fenster);
        X11::zeiger(anderes.center().x(), anderes.center().y());
        QTRY_VERIFY_WITH_TIMEOUT(X11::tooltips(pid).isEmpty(), 3000);
        flinko.prozess().kill();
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

    // A second start in the bar's folder brings the bar back, covered and
    // then minimised, while another program is active: that program keeps
    // the keys (a Return typed then goes to it, and the bar runs on), and
    // the bar is in front of it, or, where the window manager would make a
    // raised bar the active window, marked as asking for attention.
    void zweiterStartHoltLeisteVor()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        const QString protokoll = flinko.verzeichnis() + QStringLiteral("/getippt");
        FremdesProgramm fremd(X11::rahmen(leiste).topLeft(), protokoll);
        QVERIFY2(!fremd.fenster.isEmpty(), "xterm did not come up");
        const auto leisteVorn = [&] {
            const QList<quint64> stapel = fensterListe(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
            return stapel.indexOf(leiste.toULongLong()) > stapel.indexOf(fremd.fenster.toULongLong());
        };
        const auto aufmerksam = [&] {
            return xprop({QStringLiteral("-id"), leiste, QStringLiteral("_NET_WM_STATE")}).contains(QLatin1String("DEMANDS_ATTENTION"));
        };
        const auto zustand = [&] { return xprop({QStringLiteral("-id"), leiste, QStringLiteral("WM_STATE")}); };
        const auto zweiterStart = [&] {
            Flinko zweite;
            zweite.imPfad(flinko.verzeichnis());
            zweite.starte();
            return zweite.warteAufEnde() && zweite.prozess().exitStatus() == QProcess::NormalExit
                && zweite.prozess().exitCode() == 0;
        };
        const auto fremdAktiv = [&] { return aktivesFenster() == fremd.fenster; };
        // A line typed as the user types it, to whatever window has the keys.
        const auto tippen = [&](const QString &zeile) {
            X11::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), zeile});
            X11::xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        };
        const auto getippt = [&] {
            QFile f(protokoll);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!leisteVorn(), 3000);

        for (const char *fall : {"verdeckt", "minimiert"}) {
            // What the pass before asked for must not count for this one.
            X11::ausgabe(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), leiste, QStringLiteral("-b"),
                                                    QStringLiteral("remove,demands_attention")});
            QTRY_VERIFY_WITH_TIMEOUT(!aufmerksam(), 3000);
            X11::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), fremd.fenster});
            QTRY_VERIFY_WITH_TIMEOUT(fremdAktiv(), 3000);
            QTRY_VERIFY_WITH_TIMEOUT(!leisteVorn(), 3000);
            if (QByteArray(fall) == "minimiert") {
                X11::xdotool({QStringLiteral("windowminimize"), leiste});
                QTRY_VERIFY_WITH_TIMEOUT(zustand().contains(QLatin1String("Iconic")), 5000);
            }
            QVERIFY2(zweiterStart(), fall);
            QTRY_VERIFY2_WITH_TIMEOUT(leisteVorn() || aufmerksam(), fall, 3000);
            // Give a wrong focus the time to arrive before looking.
            QTest::qWait(300);
            QVERIFY2(fremdAktiv(), fall);
            tippen(QString::fromLatin1(fall));
            QTRY_VERIFY2_WITH_TIMEOUT(getippt().contains(QByteArray(fall) + '\n'), fall, 3000);
            QCOMPARE(flinko.prozess().state(), QProcess::Running);
            if (QByteArray(fall) == "minimiert")
                QTRY_VERIFY_WITH_TIMEOUT(zustand().contains(QLatin1String("Normal")) || aufmerksam(), 5000);
        }
        QCOMPARE(X11::fensterMitTitel(kLeiste), QStringList{leiste});
    }
};

QTEST_GUILESS_MAIN(TestWmDesktop)
#include "tst_wm_desktop.moc"
