#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "X11Fenster.h"

#include <QtTest>

using namespace Desktophilfen;

// Start directories whose DOS form leads nowhere: a name that is not UTF-8
// (an old Latin-1 "Müller"), a name with a "\" in it. The settings file is
// the one there all the same, and the bar comes.
class TestE2eStartverzeichnis : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(anzeigeDa(), kOhneAnzeige);
    }

    void ersterStartInLatin1Ordner()
    {
        Flinko flinko;
        flinko.inOrdner(QByteArray("M\xFCller"));

        const QString meldung = flinko.starteBisFenster(kMeldung);
        QVERIFY2(!meldung.isEmpty(), "no message box");
        QCOMPARE(flinko.lies(QStringLiteral("KtFlinko.ini")), Einstellungstext::standard());
        X11::taste(meldung, QStringLiteral("Return"));

        const QString leiste = X11::warteAufFenster(kLeiste);
        QVERIFY2(!leiste.isEmpty(), "no bar after the message");
        klickIn(leiste, kBeenden);
        QVERIFY(flinko.warteAufEnde());
        QCOMPARE(flinko.prozess().exitCode(), 0);
    }

    void gespeicherteDateiInOrdnerMitBackslash()
    {
        const QByteArray datei = Einstellungstext::mit({{13, "Editor"}, {24, "4"}, {29, "8"}});
        Flinko flinko;
        flinko.inOrdner(QByteArray("a\\b"));
        QVERIFY2(!starteMit(flinko, datei).isEmpty(), "no bar");
        QVERIFY(X11::fensterMitTitel(kMeldung).isEmpty());
        flinko.prozess().kill();
        flinko.warteAufEnde();
        QCOMPARE(flinko.lies(QStringLiteral("KtFlinko.ini")), datei);
    }
};

QTEST_GUILESS_MAIN(TestE2eStartverzeichnis)
#include "tst_e2e_startverzeichnis.moc"
