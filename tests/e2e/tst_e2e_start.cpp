#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "Rohdatei.h"
#include "Schirmlage.h"
#include "X11Fenster.h"

#include <QtTest>

using namespace Desktophilfen;

class TestE2eStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(anzeigeDa(), kOhneAnzeige);
    }

    void ersterUndZweiterStartUndBeenden()
    {
        Flinko flinko;

        // First start: the message comes before any bar.
        const QString meldung = flinko.starteBisFenster(kMeldung);
        QVERIFY2(!meldung.isEmpty(), "no message box");
        QVERIFY(X11::fensterMitTitel(kLeiste).isEmpty());
        QCOMPARE(flinko.lies(QStringLiteral("KtFlinko.ini")).size(), 458);
        X11::taste(meldung, QStringLiteral("Return"));

        const QString leiste = X11::warteAufFenster(kLeiste);
        QVERIFY2(!leiste.isEmpty(), "no bar after the message");
        const QRect g = X11::geometrie(leiste);
        const Schirmlage::Schirm schirm = Schirmlage::gefunden();
        QCOMPARE(g.size(), Schirmlage::groesse(schirm, Schirmlage::kLeisteBreite, Schirmlage::kLeisteHoehe));
        // Top centre of the screen: on 1280 pixels, (19200 - 9555) / 2 twips.
        QCOMPARE(g.topLeft(), Schirmlage::leiste(schirm, 0, 0, Schirmlage::kLeisteBreite, Schirmlage::kLeisteHoehe).topLeft());

        klickIn(g, kBeenden);
        QVERIFY(flinko.warteAufEnde());
        QCOMPARE(flinko.prozess().exitStatus(), QProcess::NormalExit);
        QCOMPARE(flinko.prozess().exitCode(), 0);

        // Second start with the file now there: no message.
        const QByteArray datei = flinko.lies(QStringLiteral("KtFlinko.ini"));
        QVERIFY(!flinko.starteBisFenster().isEmpty());
        QVERIFY(X11::fensterMitTitel(kMeldung).isEmpty());
        klickIn(g, kBeenden);
        QVERIFY(flinko.warteAufEnde());
        QCOMPARE(flinko.prozess().exitCode(), 0);
        QCOMPARE(flinko.lies(QStringLiteral("KtFlinko.ini")), datei);
    }

    // Started from a terminal or at log-in, the bar leaves the focus with
    // the program the user works in: a Return typed there reaches that
    // program, not "Beenden". When the user comes to the bar, "Beenden" has
    // its focus, and Return presses it.
    void startNimmtKeinenFokus_data()
    {
        QTest::addColumn<QByteArray>("einstellungen");
        QTest::newRow("gespeicherte Leiste") << Einstellungstext::standard();
        // No bar named: the first refresh tick shows the one it chooses.
        QTest::newRow("Leiste vom ersten Takt") << Einstellungstext::mit({{24, "7"}});
    }
    void startNimmtKeinenFokus()
    {
        QFETCH(QByteArray, einstellungen);
        Flinko flinko;
        const QString getippt = QDir(flinko.verzeichnis()).filePath(QStringLiteral("getippt"));
        FremdesProgramm fremd(X11::hauptbildschirm().center(), getippt);
        QVERIFY2(!fremd.fenster.isEmpty(), "xterm did not come up");
        QVERIFY(X11::fokussiere(fremd.fenster));

        const QString leiste = starteMit(flinko, einstellungen);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        QVERIFY2(bleibtSo([&] { return X11::hatFokus(fremd.fenster); }, 1000), "the bar took the focus");
        X11::xdotool({QStringLiteral("type"), QStringLiteral("weiter")});
        X11::xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QTRY_COMPARE_WITH_TIMEOUT(dateiLesen(QFile::encodeName(getippt)), QByteArray("weiter\n"), 3000);
        QCOMPARE(flinko.prozess().state(), QProcess::Running);
        QVERIFY(X11::hatFokus(fremd.fenster));

        X11::taste(leiste, QStringLiteral("Return"));
        QVERIFY2(flinko.warteAufEnde(), "Return on the bar did not press \"Beenden\"");
        QCOMPARE(flinko.prozess().exitCode(), 0);
    }

    // The notice of a new settings file must be answered: it comes to the
    // front and takes the focus from the program the user works in, so that
    // Return answers it.
    void meldungNimmtFokus()
    {
        Flinko flinko;
        const QString getippt = QDir(flinko.verzeichnis()).filePath(QStringLiteral("getippt"));
        FremdesProgramm fremd(X11::hauptbildschirm().center(), getippt);
        QVERIFY2(!fremd.fenster.isEmpty(), "xterm did not come up");
        QVERIFY(X11::fokussiere(fremd.fenster));

        const QString meldung = flinko.starteBisFenster(kMeldung);
        QVERIFY2(!meldung.isEmpty(), "no message box");
        QVERIFY2(warteBis([&] { return X11::hatFokus(meldung); }, 3000), "the message box did not take the focus");
        X11::xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QVERIFY2(!X11::warteAufFenster(kLeiste).isEmpty(), "no bar after the message");
        QVERIFY(X11::fensterMitTitel(kMeldung).isEmpty());
        QCOMPARE(dateiLesen(QFile::encodeName(getippt)), QByteArray());
        flinko.prozess().kill();
    }

    void gespeichertePositionUndLeiste()
    {
        // Bar 3 with Explorer at "Rechts unten +", the task bar gap above
        // the bottom: on a 1280 x 1024 screen, 19200 x 15360 twips, Top
        // 15360 - 3270 - 450, Left 19200 - 1560.
        const QByteArray datei = Einstellungstext::mit({{21, "1"}, {24, "3"}, {29, "7"}});
        Flinko flinko;
        const QString leiste = starteMit(flinko, datei);
        QVERIFY(!leiste.isEmpty());
        const QRect g = X11::geometrie(leiste);
        const double abstand = Einstellungstext::zeile(datei, 30).toDouble();
        QCOMPARE(g, Schirmlage::leiste(Schirmlage::gefunden(), 7, abstand, Schirmlage::kSpalteBreite, Schirmlage::spaltenHoehe(1)));
        flinko.prozess().kill();
        flinko.warteAufEnde();
        QCOMPARE(flinko.lies(QStringLiteral("KtFlinko.ini")), datei);
    }
};

QTEST_GUILESS_MAIN(TestE2eStart)
#include "tst_e2e_start.moc"
