#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "Warten.h"
#include "X11Fenster.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace Desktophilfen;

namespace {

const QString kEintrag = QStringLiteral("Schreibmaschine");     // slot 1: an entry with StartupWMClass
const QString kProgramm = QStringLiteral("Fensterprogramm");    // slot 2: a script the bar starts

// Slot 1 an application entry whose program's windows carry the class it
// names, slot 2 a plain script that becomes an xterm.
QByteArray einrichten(Flinko &flinko)
{
    const QString ordner = flinko.verzeichnis();
    flinko.datei(QStringLiteral("Schreibmaschine.desktop"),
                 "[Desktop Entry]\nType=Application\nName=Schreibmaschine\nStartupWMClass=Schreibmaschine\n"
                 "Exec=xterm -class Schreibmaschine -title Schreibmaschine\n");
    flinko.datei(QStringLiteral("fenster.sh"), "#!/bin/sh\nexec xterm -title Fensterprogramm\n");
    const QString skript = QDir(ordner).filePath(QStringLiteral("fenster.sh"));
    QFile::setPermissions(skript, QFile::permissions(skript) | QFile::ExeOwner);
    return Einstellungstext::mit({{1, alsDos(ordner)}, {7, alsDosGross(QDir(ordner).filePath(QStringLiteral("Schreibmaschine.desktop")))},
                                  {13, "Schreibmaschine"}, {2, alsDos(ordner)}, {8, alsDosGross(skript)}, {14, "Fenster"}});
}

// The windows the window manager keeps with that title, minimised ones too.
QStringList verwaltet(const QString &titel)
{
    QStringList gefunden;
    const QStringList zeilen = X11::ausgabe(QStringLiteral("wmctrl"), {QStringLiteral("-l")}).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &zeile : zeilen)
        if (zeile.endsWith(QLatin1Char(' ') + titel))
            gefunden << QString::number(zeile.section(u' ', 0, 0).toULongLong(nullptr, 16));
    return gefunden;
}

QString aktiv()
{
    return X11::xdotool({QStringLiteral("getactivewindow")});
}


// The slot's key, and the one window of that title it starts.
QString startePerTaste(const QString &taste, const QString &titel)
{
    X11::druecke(taste);
    if (!warteBis([&] { return verwaltet(titel).size() == 1; }, 10000))
        return {};
    const QString fenster = verwaltet(titel).first();
    X11::warteBisVerwaltet(fenster);
    return fenster;
}

// Ends the programs of the test's windows with the test.
struct Aufraeumen {
    ~Aufraeumen()
    {
        for (const QString &titel : {kEintrag, kProgramm, QStringLiteral("Aehnlich")})
            for (const QString &f : verwaltet(titel))
                X11::xdotool({QStringLiteral("windowkill"), f});
    }
};

}

// Super+N brings a slot's running program back instead of starting it twice,
// under a real window manager; Shift+Super+N starts, as the click does.
class TestWmZurueckholen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(anzeigeDa(), kOhneAnzeige);
        QVERIFY2(X11::fenstermanagerDa(), "needs a window manager (scripts/mit-openbox.sh, scripts/mit-xfwm4.sh)");
    }

    // Minimised and covered by another program's window: the key makes it
    // the active window again and starts nothing.
    void minimiertUndVerdeckt_data()
    {
        QTest::addColumn<QString>("taste");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("vonDerLeiste");
        // Started by the user, not the bar: only its class tells it.
        QTest::newRow("Eintrag mit StartupWMClass") << "super+1" << kEintrag << false;
        // A plain xterm: only the process the bar started tells it.
        QTest::newRow("Programm, das die Leiste startete") << "super+2" << kProgramm << true;
    }
    void minimiertUndVerdeckt()
    {
        QFETCH(QString, taste);
        QFETCH(QString, titel);
        QFETCH(bool, vonDerLeiste);
        Aufraeumen aufraeumen;
        QProcess selbst;
        if (!vonDerLeiste)
            selbst.start(QStringLiteral("xterm"), {QStringLiteral("-class"), kEintrag, QStringLiteral("-title"), kEintrag});
        Flinko flinko;
        QVERIFY2(!starteMit(flinko, einrichten(flinko)).isEmpty(), "no bar");
        QVERIFY(X11::warteBisGehalten(QStringLiteral("super+1")));
        const QString fenster = vonDerLeiste ? startePerTaste(taste, titel) : [&] {
            return warteBis([&] { return verwaltet(titel).size() == 1; }, 10000) ? verwaltet(titel).first() : QString();
        }();
        QVERIFY2(!fenster.isEmpty(), "the slot's program did not start");
        X11::warteBisVerwaltet(fenster);
        X11::xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), fenster});
        FremdesProgramm fremd(X11::hauptbildschirm().center());
        QVERIFY(X11::fokussiere(fremd.fenster));

        X11::druecke(taste);
        QVERIFY2(warteBis([&] { return aktiv() == fenster; }, 5000), qPrintable(aktiv()));
        QTest::qWait(1000);
        QCOMPARE(verwaltet(titel), QStringList{fenster});
        QVERIFY(X11::fensterMitTitel(kMeldung).isEmpty());
    }

    // On another desktop: the key shows that desktop.
    void andererDesktop()
    {
        Aufraeumen aufraeumen;
        Flinko flinko;
        QVERIFY2(!starteMit(flinko, einrichten(flinko)).isEmpty(), "no bar");
        QVERIFY(X11::warteBisGehalten(QStringLiteral("super+1")));
        const QString fenster = startePerTaste(QStringLiteral("super+1"), kEintrag);
        QVERIFY2(!fenster.isEmpty(), "the slot's program did not start");
        X11::xdotool({QStringLiteral("set_desktop_for_window"), fenster, QStringLiteral("2")});
        X11::xdotool({QStringLiteral("set_desktop"), QStringLiteral("0")});
        QVERIFY(warteBis([] { return X11::xdotool({QStringLiteral("get_desktop")}) == u"0"; }, 3000));

        X11::druecke(QStringLiteral("super+1"));
        QVERIFY(warteBis([] { return X11::xdotool({QStringLiteral("get_desktop")}) == u"2"; }, 5000));
        QVERIFY2(warteBis([&] { return aktiv() == fenster; }, 5000), qPrintable(aktiv()));
        QCOMPARE(verwaltet(kEintrag), QStringList{fenster});
        X11::xdotool({QStringLiteral("set_desktop"), QStringLiteral("0")});
    }

    // With Shift the key starts a second one, as a click does.
    void mitShiftEinZweites()
    {
        Aufraeumen aufraeumen;
        Flinko flinko;
        QVERIFY2(!starteMit(flinko, einrichten(flinko)).isEmpty(), "no bar");
        QVERIFY(X11::warteBisGehalten(QStringLiteral("super+1")));
        QVERIFY2(!startePerTaste(QStringLiteral("super+2"), kProgramm).isEmpty(), "the slot's program did not start");
        X11::druecke(QStringLiteral("shift+super+2"));
        QVERIFY(warteBis([] { return verwaltet(kProgramm).size() == 2; }, 10000));
    }

    // Windows of another program whose class only looks like the entry's
    // are never taken for it: the key starts the slot's own program.
    void aehnlicheKlasseNie()
    {
        Aufraeumen aufraeumen;
        QList<QProcess *> andere;
        for (const QString &name : {QStringLiteral("schreibmaschine"), QStringLiteral("Schreibmaschine2"), QStringLiteral("Schreib")}) {
            auto *p = new QProcess(this);
            p->start(QStringLiteral("xmessage"), {QStringLiteral("-name"), name, QStringLiteral("-title"), QStringLiteral("Aehnlich"),
                                                 QStringLiteral("Aehnlich")});
            andere << p;
        }
        const auto ende = qScopeGuard([&] {
            for (QProcess *p : andere) {
                p->kill();
                p->waitForFinished();
            }
        });
        QVERIFY(warteBis([] { return verwaltet(QStringLiteral("Aehnlich")).size() == 3; }, 10000));
        // The program behind the entry, as itself: an entry that names its
        // windows' class is taken at its word.
        auto *xterm = new QProcess(this);
        xterm->start(QStringLiteral("xterm"), {QStringLiteral("-title"), QStringLiteral("Aehnlich")});
        andere << xterm;
        QVERIFY(warteBis([] { return verwaltet(QStringLiteral("Aehnlich")).size() == 4; }, 10000));
        const QStringList aehnlich = verwaltet(QStringLiteral("Aehnlich"));
        Flinko flinko;
        QVERIFY2(!starteMit(flinko, einrichten(flinko)).isEmpty(), "no bar");
        QVERIFY(X11::warteBisGehalten(QStringLiteral("super+1")));
        const QString fenster = startePerTaste(QStringLiteral("super+1"), kEintrag);
        QVERIFY2(!fenster.isEmpty(), "the slot's program did not start");
        QVERIFY(!aehnlich.contains(aktiv()));
    }
};

QTEST_GUILESS_MAIN(TestWmZurueckholen)
#include "tst_wm_zurueckholen.moc"
