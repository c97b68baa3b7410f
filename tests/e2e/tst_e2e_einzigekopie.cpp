#include "Desktophilfen.h"
#include "X11Fenster.h"

#include "platform/screen/EinzigeKopie.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Desktophilfen;

namespace {

// Everything in a folder, name and bytes, so that nothing new and nothing
// changed escapes a comparison.
QMap<QString, QByteArray> inhalt(const QString &ordner)
{
    QMap<QString, QByteArray> dateien;
    const QDir dir(ordner);
    for (const QFileInfo &info : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile f(info.filePath());
        dateien.insert(info.fileName(), info.isFile() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(kein Dateiinhalt)"));
    }
    return dateien;
}

// The socket by which the copy of that folder is called, the lock file
// beside it, as the program finds them in this environment.
QString treffpunkt(const QString &ordner)
{
    return QFile::decodeName(Kopienort::Ort(Kopienort::Laufzeitordner([](const char *name) { return qgetenv(name); }),
                                            Kopienort::Ordnerschluessel(QFile::encodeName(ordner))));
}

int leisten()
{
    return int(X11::fensterMitTitel(kLeiste).size());
}

}

// One copy of the bar per start folder, with real copies: a second start in
// the folder ends at once and has the first copy show its bar; copies of
// other folders run beside it.
class TestE2eEinzigeKopie : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(anzeigeDa(), kOhneAnzeige);
    }

    // However the folder is written, the second start shows no bar, writes
    // nothing, and ends with 0; the first copy runs on.
    void zweiterStartImSelbenOrdner_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("derselbe Pfad") << "b";
        QTest::newRow("über eine Verknüpfung") << "l";
        QTest::newRow("über a/../b") << "a/../b";
    }
    void zweiterStartImSelbenOrdner()
    {
        QFETCH(QString, weg);
        Flinko erste;
        erste.inOrdner("b");
        QVERIFY(QDir(erste.verzeichnis()).mkdir(QStringLiteral("a")));
        QVERIFY(QFile::link(erste.verzeichnis() + QStringLiteral("/b"), erste.verzeichnis() + QStringLiteral("/l")));
        QVERIFY2(!starteMit(erste).isEmpty(), "no bar");
        // A copy in another folder runs beside it.
        Flinko andere;
        QVERIFY2(!starteMit(andere).isEmpty(), "no bar in the other folder");
        QTRY_COMPARE_WITH_TIMEOUT(leisten(), 2, 5000);

        const QString ordner = erste.verzeichnis() + QStringLiteral("/b");
        const QMap<QString, QByteArray> vorher = inhalt(ordner);
        Flinko zweite;
        zweite.imPfad(erste.verzeichnis() + QLatin1Char('/') + weg);
        zweite.starte();
        QVERIFY2(zweite.warteAufEnde(), "the second copy runs on");
        QCOMPARE(zweite.prozess().exitStatus(), QProcess::NormalExit);
        QCOMPARE(zweite.prozess().exitCode(), 0);
        QCOMPARE(leisten(), 2);
        QCOMPARE(inhalt(ordner), vorher);
        QCOMPARE(erste.prozess().state(), QProcess::Running);
        QCOMPARE(andere.prozess().state(), QProcess::Running);
    }

    // Started at the same moment, the copies show one bar between them:
    // one ends, the other runs. Each round ends the survivor with a kill, so
    // the next round begins with what it left behind.
    void zugleichGestartet()
    {
        Flinko ordner;
        ordner.datei(QStringLiteral("KtFlinko.ini"), Einstellungstext::standard());
        for (int runde = 1; runde <= 3; ++runde) {
            std::array<std::unique_ptr<Flinko>, 2> kopien;
            for (auto &kopie : kopien) {
                kopie = std::make_unique<Flinko>();
                kopie->imPfad(ordner.verzeichnis());
            }
            for (auto &kopie : kopien)
                kopie->starte();
            const auto beendet = [](Flinko &f) { return f.prozess().state() == QProcess::NotRunning; };
            QVERIFY2(warteBis([&] { return kopien[0]->warteAufEnde(0) || kopien[1]->warteAufEnde(0); }, 10000),
                     qPrintable(QStringLiteral("round %1: both copies run").arg(runde)));
            Flinko &ende = beendet(*kopien[0]) ? *kopien[0] : *kopien[1];
            Flinko &laeuft = beendet(*kopien[0]) ? *kopien[1] : *kopien[0];
            QCOMPARE(ende.prozess().exitCode(), 0);
            QVERIFY(!X11::warteAufFenster(kLeiste).isEmpty());
            QVERIFY(bleibtSo([] { return leisten() == 1; }, 1000));
            QCOMPARE(laeuft.prozess().state(), QProcess::Running);
            laeuft.prozess().kill();
            QVERIFY(laeuft.warteAufEnde());
            QTRY_COMPARE_WITH_TIMEOUT(leisten(), 0, 5000);
        }
    }

    // A copy killed with -9 leaves its lock file and socket behind; the next
    // start takes the folder over at once, as fast as a start without them.
    void nachKillSofortWieder()
    {
        Flinko erste;
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY2(!starteMit(erste).isEmpty(), "no bar");
        const qint64 normal = uhr.elapsed();
        erste.prozess().kill();
        QVERIFY(erste.warteAufEnde());
        QTRY_COMPARE_WITH_TIMEOUT(leisten(), 0, 5000);
        const QString ort = treffpunkt(erste.verzeichnis());
        QVERIFY2(QFileInfo::exists(ort + QStringLiteral(".lock")), "no lock file left behind");
        QVERIFY2(QFileInfo::exists(ort), "no socket left behind");

        uhr.restart();
        QVERIFY2(!erste.starteBisFenster().isEmpty(), "no bar after the kill");
        const qint64 danach = uhr.elapsed();
        QVERIFY2(danach < normal + 1500,
                 qPrintable(QStringLiteral("%1 ms after the kill, %2 ms before").arg(danach).arg(normal)));
        // The new copy holds the folder: a further start calls it.
        QFile sperre(ort + QStringLiteral(".lock"));
        QVERIFY(sperre.open(QIODevice::ReadOnly));
        QCOMPARE(sperre.readLine().trimmed().toLongLong(), erste.prozess().processId());
        Flinko dritte;
        dritte.imPfad(erste.verzeichnis());
        dritte.starte();
        QVERIFY(dritte.warteAufEnde());
        QCOMPARE(dritte.prozess().exitCode(), 0);
        QCOMPARE(leisten(), 1);
    }

    // Without a runtime folder of the session, and runtime-<user> in the
    // temp folder made first by another user, the copies meet in the
    // user's cache folder: a second start still shows no second bar.
    void laufzeitordnerEinesAnderen()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to give a folder to another user");
        QTemporaryDir umgebung;
        const QByteArray temp = QFile::encodeName(umgebung.path()) + "/tmp";
        const QByteArray heim = QFile::encodeName(umgebung.path()) + "/heim";
        QVERIFY(::mkdir(temp.constData(), 01777) == 0 && ::chmod(temp.constData(), 01777) == 0);
        QVERIFY(::mkdir(heim.constData(), 0700) == 0);
        const struct passwd *ich = ::getpwuid(::geteuid());
        QVERIFY(ich);
        const QByteArray besetzt = temp + "/runtime-" + ich->pw_name;
        QVERIFY(::mkdir(besetzt.constData(), 0700) == 0);
        QVERIFY(::lchown(besetzt.constData(), 65534, 65534) == 0);
        const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR"), tmpdir = qgetenv("TMPDIR"), home = qgetenv("HOME"),
                         cache = qgetenv("XDG_CACHE_HOME");
        const auto zurueck = qScopeGuard([&] {
            for (const auto &[name, wert] : {std::pair{"XDG_RUNTIME_DIR", xdg}, {"TMPDIR", tmpdir}, {"HOME", home}, {"XDG_CACHE_HOME", cache}})
                wert.isNull() ? qunsetenv(name) : qputenv(name, wert);
        });
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_CACHE_HOME");
        qputenv("TMPDIR", temp);
        qputenv("HOME", heim);

        Flinko erste;
        QVERIFY2(!starteMit(erste).isEmpty(), "no bar");
        Flinko zweite;
        zweite.imPfad(erste.verzeichnis());
        zweite.starte();
        QVERIFY2(zweite.warteAufEnde(), "the second copy runs on");
        QCOMPARE(zweite.prozess().exitCode(), 0);
        QCOMPARE(leisten(), 1);
        QVERIFY(QFileInfo::exists(QFile::decodeName(heim) + QStringLiteral("/.cache/ktflinko")));
        erste.prozess().kill();
        QVERIFY(erste.warteAufEnde());
        QTRY_COMPARE_WITH_TIMEOUT(leisten(), 0, 5000);
    }
};

QTEST_GUILESS_MAIN(TestE2eEinzigeKopie)
#include "tst_e2e_einzigekopie.moc"
