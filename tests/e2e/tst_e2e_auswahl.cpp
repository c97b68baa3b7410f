#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "X11Fenster.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QtTest>

namespace {

const QString kLeiste = QStringLiteral("Flinko V1.0");
const QString kDialog = QStringLiteral("Einstellungen von KT-Flinko V1.0");

void KlickIn(const QRect &fenster, int x, int y)
{
    X11::Klick(fenster.x() + x, fenster.y() + y);
}

// Waits until the one visible bar has the geometry wanted.
bool WarteAufLeiste(const QRect &soll, int timeoutMs = 3000)
{
    QDeadlineTimer frist(timeoutMs);
    while (!frist.hasExpired()) {
        const QStringList leisten = X11::Fenster(kLeiste);
        if (leisten.size() == 1 && X11::Geometrie(leisten.first()) == soll)
            return true;
        QThread::msleep(50);
    }
    return false;
}

}

class TestE2eAuswahl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("needs an X display: scripts/test.sh runs these under Xvfb");
    }

    // With the dialog open, position and tool boxes change the bar within a
    // tick, and the bar takes no clicks until the dialog is left.
    void dialogSteuertDieLeiste()
    {
        Flinko flinko;
        // Slot 1 starts a script that leaves a marker; the rest are defaults.
        const QString skript = QDir(flinko.verzeichnis()).filePath(QStringLiteral("marke.sh"));
        flinko.datei(QStringLiteral("marke.sh"), "#!/bin/sh\ntouch '" + QFile::encodeName(flinko.verzeichnis()) + "/marker'\n");
        QFile::setPermissions(skript, QFile::permissions(skript) | QFile::ExeOwner);
        const QByteArray dos = "C:" + QFile::encodeName(QString(flinko.verzeichnis()).replace(u'/', u'\\'));
        flinko.datei(QStringLiteral("KtFlinko.ini"),
                     Einstellungstext::Mit({{1, dos}, {7, dos.toUpper() + "\\MARKE.SH"}, {13, "Marke"}}));

        const QString leiste = flinko.starteBisFenster();
        QVERIFY2(!leiste.isEmpty(), "no bar");
        KlickIn(X11::Geometrie(leiste), 510, 9);  // "Einstellungen"
        const QString dialog = X11::WarteAufFenster(kDialog);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog");
        const QRect d = X11::Geometrie(dialog);

        // Type "Rechts oben" over the position list's text, selected whole
        // (a triple click may lose a click to a window manager's focusing).
        KlickIn(d, 60, 234);
        // The keys go where the keyboard is: wait for the dialog to have it.
        QTRY_COMPARE_WITH_TIMEOUT(X11::Xdotool({QStringLiteral("getwindowfocus")}), dialog, 3000);
        X11::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        X11::Xdotool({QStringLiteral("type"), QStringLiteral("Rechts oben")});
        // No tools yet: the six-slot column at the top right (1280 - 104).
        QVERIFY2(WarteAufLeiste(QRect(1176, 0, 104, 194)), "bar did not follow the position");

        // Typing moved the bar at once; the tool boxes are enabled by the next
        // tick. A click on a box that is still disabled does nothing, so click
        // again until the bar shows the tool (each tick takes half a second).
        const auto ankreuzen = [&](int x, const QRect &soll) {
            for (int versuch = 0; versuch < 4; ++versuch) {
                KlickIn(d, x, 234);
                if (WarteAufLeiste(soll, 1200))
                    return true;
            }
            return false;
        };
        QVERIFY2(ankreuzen(175, QRect(1176, 0, 104, 218)), "\"m. Explorer\" did not add a tool");   // one tool
        QVERIFY2(ankreuzen(343, QRect(1176, 0, 104, 242)), "\"m. ScanDisk\" did not add a tool");   // two tools
        // Programm1 at the top of the column: nothing happens while the dialog is open.
        X11::Klick(1176 + 50, 12);
        const QString marker = QDir(flinko.verzeichnis()).filePath(QStringLiteral("marker"));
        QVERIFY(Desktophilfen::BleibtSo([&] { return !QFile::exists(marker); }, 1200));

        KlickIn(d, 354, 309);  // "Zurück zu KT-Flinko"
        QTRY_VERIFY_WITH_TIMEOUT(X11::Fenster(kDialog).isEmpty(), 5000);
        X11::Klick(1176 + 50, 12);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(flinko.verzeichnis()).filePath(QStringLiteral("marker"))), 5000);

        const QByteArray datei = flinko.lies(QStringLiteral("KtFlinko.ini"));
        const QList<QByteArray> zeilen = datei.split('\n');
        QCOMPARE(zeilen.value(20).trimmed(), QByteArray("1"));  // Zusatz1Wert
        QCOMPARE(zeilen.value(22).trimmed(), QByteArray("1"));  // Zusatz3Wert
        QCOMPARE(zeilen.value(23).trimmed(), QByteArray("4"));  // LeistenNummer
        QCOMPARE(zeilen.value(28).trimmed(), QByteArray("3"));  // PositionsIndex
        flinko.prozess().kill();
    }
};

QTEST_GUILESS_MAIN(TestE2eAuswahl)
#include "tst_e2e_auswahl.moc"
