#include "Desktophilfen.h"
#include "Einstellungstext.h"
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
