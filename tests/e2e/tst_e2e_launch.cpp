#include "Einstellungstext.h"
#include "X11Fenster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace {

const QString kMeldung = QStringLiteral("KT-Flinko V1.0");
const QString kLeiste = QStringLiteral("Flinko V1.0");

// The DOS path on C: = "/", upper-cased as the settings dialog stores it.
QByteArray DosGross(const QString &nativ)
{
    return "C:" + QFile::encodeName(QString(nativ).replace(QLatin1Char('/'), QLatin1Char('\\')).toUpper());
}

// The top bar at "Topleiste" with slot 1 set; every other slot unset.
QByteArray Einstellungen(const QByteArray &verzeichnis, const QByteArray &programm, const QByteArray &endCheck)
{
    return Einstellungstext::Mit({{1, verzeichnis}, {7, programm}, {13, "Schreiber"}, {25, endCheck}});
}

// Writes its working directory into "marker" beside the bar's settings, once
// the file "weiter" is there (or at once when told not to wait).
QByteArray Skript(const QString &verzeichnis, bool warten)
{
    const QByteArray d = QFile::encodeName(verzeichnis);
    QByteArray s = "#!/bin/sh\n";
    if (warten)
        s += "i=0\nwhile [ ! -e '" + d + "/weiter' ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done\n";
    s += "pwd -P > '" + d + "/marker.neu' && mv '" + d + "/marker.neu' '" + d + "/marker'\n";
    return s;
}

}

class TestE2eLaunch : public QObject {
    Q_OBJECT

    // Sets slot 1 up in the bar's own temp folder: the program in
    // "Programme", the directory to start it in "Arbeit Ordner".
    static QString Einrichten(Flinko &flinko, bool warten, const QByteArray &endCheck)
    {
        QDir wurzel(flinko.verzeichnis());
        wurzel.mkpath(QStringLiteral("Programme"));
        wurzel.mkpath(QStringLiteral("Arbeit Ordner"));
        const QString programm = wurzel.filePath(QStringLiteral("Programme/Schreiber.sh"));
        flinko.datei(QStringLiteral("Programme/Schreiber.sh"), Skript(flinko.verzeichnis(), warten));
        QFile::setPermissions(programm, QFile::permissions(programm) | QFile::ExeOwner);
        const QString arbeit = wurzel.filePath(QStringLiteral("Arbeit Ordner"));
        flinko.datei(QStringLiteral("KtFlinko.ini"), Einstellungen(DosGross(arbeit), DosGross(programm), endCheck));
        return QFileInfo(arbeit).canonicalFilePath();
    }

    // Starts the bar and clicks Programm1, the first 79 pixels of the top bar.
    static bool StarteUndKlickeProgramm1(Flinko &flinko)
    {
        const QString leiste = flinko.starteBisFenster();
        if (leiste.isEmpty())
            return false;
        const QRect g = X11::Geometrie(leiste);
        X11::Klick(g.x() + 40, g.y() + 9);
        return true;
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("needs an X display: scripts/test.sh runs these under Xvfb");
    }

    void programmStartetImVerzeichnis()
    {
        Flinko flinko;
        const QString arbeit = Einrichten(flinko, false, "0");
        QVERIFY2(StarteUndKlickeProgramm1(flinko), "no bar");

        QTRY_COMPARE_WITH_TIMEOUT(flinko.lies(QStringLiteral("marker")), QFile::encodeName(arbeit) + '\n', 10000);
        QVERIFY(X11::Fenster(kMeldung).isEmpty());
        QCOMPARE(flinko.prozess().state(), QProcess::Running);
    }

    // The bar ends right after the start; the program it started outlives it.
    void endCheckBeendetNachDemStart()
    {
        Flinko flinko;
        const QString arbeit = Einrichten(flinko, true, "1");
        QVERIFY2(StarteUndKlickeProgramm1(flinko), "no bar");

        QVERIFY(flinko.warteAufEnde());
        QCOMPARE(flinko.prozess().exitStatus(), QProcess::NormalExit);
        QCOMPARE(flinko.prozess().exitCode(), 0);
        QVERIFY(flinko.lies(QStringLiteral("marker")).isEmpty());

        flinko.datei(QStringLiteral("weiter"), {});
        QTRY_COMPARE_WITH_TIMEOUT(flinko.lies(QStringLiteral("marker")), QFile::encodeName(arbeit) + '\n', 10000);
    }
};

QTEST_GUILESS_MAIN(TestE2eLaunch)
#include "tst_e2e_launch.moc"
