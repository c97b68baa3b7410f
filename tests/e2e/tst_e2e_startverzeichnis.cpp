#include "Einstellungstext.h"
#include "X11Fenster.h"

#include <QtTest>

namespace {
const QString kMeldung = QStringLiteral("KT-Flinko V1.0");
const QString kLeiste = QStringLiteral("Flinko V1.0");
}

// Start directories whose DOS form leads nowhere: a name that is not UTF-8
// (an old Latin-1 "Müller"), a name with a "\" in it. The settings file is
// the one there all the same, and the bar comes.
class TestE2eStartverzeichnis : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("needs an X display: scripts/test.sh runs these under Xvfb");
    }

    void ersterStartInLatin1Ordner()
    {
        Flinko flinko;
        flinko.inOrdner(QByteArray("M\xFCller"));

        const QString meldung = flinko.starteBisFenster(kMeldung);
        QVERIFY2(!meldung.isEmpty(), "no message box");
        QCOMPARE(flinko.lies(QStringLiteral("KtFlinko.ini")), Einstellungstext::Standard());
        X11::Taste(meldung, QStringLiteral("Return"));

        const QString leiste = X11::WarteAufFenster(kLeiste);
        QVERIFY2(!leiste.isEmpty(), "no bar after the message");
        const QRect g = X11::Geometrie(leiste);
        // "Beenden" is the last 79 pixels of the top bar.
        X11::Klick(g.x() + 600, g.y() + 9);
        QVERIFY(flinko.warteAufEnde());
        QCOMPARE(flinko.prozess().exitCode(), 0);
    }

    void gespeicherteDateiInOrdnerMitBackslash()
    {
        const QByteArray datei = Einstellungstext::Mit({{13, "Editor"}, {24, "4"}, {29, "8"}});
        Flinko flinko;
        flinko.inOrdner(QByteArray("a\\b"));
        flinko.datei(QStringLiteral("KtFlinko.ini"), datei);

        QVERIFY2(!flinko.starteBisFenster().isEmpty(), "no bar");
        QVERIFY(X11::Fenster(kMeldung).isEmpty());
        flinko.prozess().kill();
        flinko.warteAufEnde();
        QCOMPARE(flinko.lies(QStringLiteral("KtFlinko.ini")), datei);
    }
};

QTEST_GUILESS_MAIN(TestE2eStartverzeichnis)
#include "tst_e2e_startverzeichnis.moc"
