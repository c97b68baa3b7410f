#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "X11Fenster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace Desktophilfen;

namespace {

// The top bar at "Topleiste" with slot 1 set; every other slot unset.
QByteArray einstellungen(const QByteArray &verzeichnis, const QByteArray &programm, const QByteArray &endCheck)
{
    return Einstellungstext::mit({{1, verzeichnis}, {7, programm}, {13, "Schreiber"}, {25, endCheck}});
}

// Writes its working directory into "marker" beside the bar's settings, once
// the file "weiter" is there (or at once when told not to wait).
QByteArray skript(const QString &verzeichnis, bool warten)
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
    static QString einrichten(Flinko &flinko, bool warten, const QByteArray &endCheck)
    {
        QDir wurzel(flinko.verzeichnis());
        wurzel.mkpath(QStringLiteral("Programme"));
        wurzel.mkpath(QStringLiteral("Arbeit Ordner"));
        const QString programm = wurzel.filePath(QStringLiteral("Programme/Schreiber.sh"));
        flinko.datei(QStringLiteral("Programme/Schreiber.sh"), skript(flinko.verzeichnis(), warten));
        QFile::setPermissions(programm, QFile::permissions(programm) | QFile::ExeOwner);
        const QString arbeit = wurzel.filePath(QStringLiteral("Arbeit Ordner"));
        flinko.datei(QStringLiteral("KtFlinko.ini"), einstellungen(alsDosGross(arbeit), alsDosGross(programm), endCheck));
        return QFileInfo(arbeit).canonicalFilePath();
    }

    // Starts the bar and clicks Programm1.
    static bool starteUndKlickeProgramm1(Flinko &flinko)
    {
        const QString leiste = flinko.starteBisFenster();
        if (leiste.isEmpty())
            return false;
        klickIn(leiste, kProgramm1);
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(anzeigeDa(), kOhneAnzeige);
    }

    void programmStartetImVerzeichnis()
    {
        Flinko flinko;
        const QString arbeit = einrichten(flinko, false, "0");
        QVERIFY2(starteUndKlickeProgramm1(flinko), "no bar");

        QTRY_COMPARE_WITH_TIMEOUT(flinko.lies(QStringLiteral("marker")), QFile::encodeName(arbeit) + '\n', 10000);
        QVERIFY(X11::fensterMitTitel(kMeldung).isEmpty());
        QCOMPARE(flinko.prozess().state(), QProcess::Running);
    }

    // Slot 1's program is an application entry, stored upper-cased like any
    // program: the bar starts what its Exec names, a script in a folder with
    // a blank, with the quoted arguments, in the slot's directory.
    void anwendungseintragStartet()
    {
        Flinko flinko;
        QDir wurzel(flinko.verzeichnis());
        wurzel.mkpath(QStringLiteral("Mein Programm"));
        wurzel.mkpath(QStringLiteral("Arbeit Ordner"));
        wurzel.mkpath(QStringLiteral("Anwendungen"));
        const QByteArray d = QFile::encodeName(flinko.verzeichnis());
        const QString programm = wurzel.filePath(QStringLiteral("Mein Programm/Schreiber.sh"));
        flinko.datei(QStringLiteral("Mein Programm/Schreiber.sh"),
                     "#!/bin/sh\n{ pwd -P; for a; do printf '%s\\n' \"$a\"; done; } > '" + d + "/marker.neu' && mv '" + d
                         + "/marker.neu' '" + d + "/marker'\n");
        QFile::setPermissions(programm, QFile::permissions(programm) | QFile::ExeOwner);
        flinko.datei(QStringLiteral("Anwendungen/Schreiber.desktop"),
                     "[Desktop Entry]\nType=Application\nName=Schreiber\nExec=\"" + QFile::encodeName(programm)
                         + "\" \"erstes Argument\" \"sagt \\\\\"hallo\\\\\"\" %U\n");
        const QString arbeit = wurzel.filePath(QStringLiteral("Arbeit Ordner"));
        flinko.datei(QStringLiteral("KtFlinko.ini"),
                     einstellungen(alsDosGross(arbeit), alsDosGross(wurzel.filePath(QStringLiteral("Anwendungen/Schreiber.desktop"))), "0"));
        QVERIFY2(starteUndKlickeProgramm1(flinko), "no bar");

        QTRY_COMPARE_WITH_TIMEOUT(flinko.lies(QStringLiteral("marker")),
                                  QFile::encodeName(QFileInfo(arbeit).canonicalFilePath()) + "\nerstes Argument\nsagt \"hallo\"\n", 10000);
        QVERIFY(X11::fensterMitTitel(kMeldung).isEmpty());
    }

    // The bar ends right after the start; the program it started outlives it.
    void endCheckBeendetNachDemStart()
    {
        Flinko flinko;
        const QString arbeit = einrichten(flinko, true, "1");
        QVERIFY2(starteUndKlickeProgramm1(flinko), "no bar");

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
