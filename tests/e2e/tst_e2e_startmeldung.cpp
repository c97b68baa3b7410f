#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "Startlauscher.h"
#include "X11Fenster.h"
#include "platform/launch/Startnachricht.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace Desktophilfen;

namespace {

// The top bar at "Topleiste" with slot 1 set to programm.
QByteArray einstellungen(const QByteArray &verzeichnis, const QByteArray &programm)
{
    return Einstellungstext::mit({{1, verzeichnis}, {7, programm}, {13, "Fenster"}});
}

// What the started program wrote: its startup id and its pid.
struct Kind {
    QByteArray id;
    qint64 pid = 0;
};

Kind leseKind(const QByteArray &text)
{
    Kind kind;
    for (const QByteArray &zeile : text.split('\n')) {
        if (zeile.startsWith("id="))
            kind.id = zeile.mid(3);
        else if (zeile.startsWith("pid="))
            kind.pid = zeile.mid(4).toLongLong();
    }
    return kind;
}

// The messages of one kind ("new", "remove") with that id.
QList<Startnachricht::Nachricht> mitId(Startlauscher &lauscher, const QByteArray &art, const QByteArray &id)
{
    QList<Startnachricht::Nachricht> gefunden;
    for (const Startlauscher::Empfangen &e : lauscher.nachrichten()) {
        const auto n = Startnachricht::Lesen(e.text);
        if (n && n->art == art && n->werte.value("ID") == id)
            gefunden << *n;
    }
    return gefunden;
}

bool irgendeinNeu(Startlauscher &lauscher)
{
    for (const Startlauscher::Empfangen &e : lauscher.nachrichten())
        if (e.text.startsWith("new:"))
            return true;
    return false;
}

}

class TestE2eStartmeldung : public QObject {
    Q_OBJECT

    // The bar in its temp folder with slot 1 set to the file named (in the
    // folder "Programme"), started; the pointer rests on slot 1, and the
    // shape it has there before any launch is kept in normal.
    struct Aufbau {
        Flinko flinko;
        QString leiste;
        QString ausgabe;  // what startfenster writes
        Zeigerform normal;

        bool starte(const QString &programmDatei)
        {
            QDir(flinko.verzeichnis()).mkpath(QStringLiteral("Arbeit"));
            flinko.datei(QStringLiteral("KtFlinko.ini"),
                         einstellungen(alsDosGross(QDir(flinko.verzeichnis()).filePath(QStringLiteral("Arbeit"))),
                                       alsDosGross(QDir(flinko.verzeichnis()).filePath(programmDatei))));
            leiste = flinko.starteBisFenster();
            if (leiste.isEmpty())
                return false;
            const QRect r = X11::geometrie(leiste);
            X11::zeiger(r.x() + kProgramm1.x(), r.y() + kProgramm1.y());
            normal = aktuellerZeiger();
            return true;
        }
        void klicke() { klickIn(leiste, kProgramm1); }
        Kind kind() const { return leseKind(flinko.lies(QStringLiteral("kind"))); }
        void zeigeFenster() { flinko.datei(QStringLiteral("kind.zeigen"), {}); }
        ~Aufbau() { flinko.datei(QStringLiteral("kind.ende"), {}); }
    };

    static QString startfenster() { return QStringLiteral(KTF_STARTFENSTER); }

    // An application entry in "Programme" that starts startfenster, or a
    // copy of it of that name in "Programme".
    static void eintrag(Flinko &flinko, const QByteArray &zeilen, const QByteArray &argument = {}, const QString &kopie = {})
    {
        QDir(flinko.verzeichnis()).mkpath(QStringLiteral("Programme"));
        QString programm = startfenster();
        if (!kopie.isEmpty()) {
            programm = QDir(flinko.verzeichnis()).filePath(QStringLiteral("Programme/") + kopie);
            QFile::copy(startfenster(), programm);
        }
        // Quoted for Exec (a backslash before '"', '`', '$' and '\'), then
        // each backslash doubled for the entry's string.
        QByteArray exec;
        for (const char z : QFile::encodeName(programm)) {
            if (z == '"' || z == '`' || z == '$' || z == '\\')
                exec += '\\';
            exec += z;
        }
        exec.replace("\\", "\\\\");
        flinko.datei(QStringLiteral("Programme/fenster.desktop"),
                     "[Desktop Entry]\nType=Application\nName=Fenster\nExec=\"" + exec + "\" \""
                         + QFile::encodeName(QDir(flinko.verzeichnis()).filePath(QStringLiteral("kind"))) + "\" " + argument + "\n"
                         + zeilen);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(anzeigeDa(), kOhneAnzeige);
    }

    // An entry that asks for it gets a sequence: "new:" with the click's
    // time before the program runs, the same id in the program's
    // environment, "remove:" once its window is there, and the busy pointer
    // over the bar in between.
    void eintragMitMeldung()
    {
        Startlauscher lauscher;
        QVERIFY(lauscher.ok());
        Aufbau a;
        eintrag(a.flinko, "Name[de]=Mein Fenster\nIcon=schreiber\nStartupNotify=true\nStartupWMClass=Startfenster\n");
        QVERIFY2(a.starte(QStringLiteral("Programme/fenster.desktop")), "no bar");

        const unsigned long vorher = lauscher.serverzeit();
        // Clicked without waiting for xdotool, which lingers after the click:
        // the server's time when "new:" is here, against the click's, is how
        // long the bar took.
        QProcess klick;
        const QRect leiste = X11::geometrie(a.leiste);
        klick.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(leiste.x() + kProgramm1.x()),
                                                QString::number(leiste.y() + kProgramm1.y()), QStringLiteral("click"), QStringLiteral("1")});
        for (int i = 0; i < 100 && !irgendeinNeu(lauscher); ++i)
            lauscher.warte(100);
        const unsigned long nachher = lauscher.serverzeit();
        QVERIFY(klick.waitForFinished(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!a.kind().id.isEmpty(), 10000);
        const Kind kind = a.kind();

        const auto neu = mitId(lauscher, "new", kind.id);
        QCOMPARE(neu.size(), 1);
        const auto &w = neu.first().werte;
        QCOMPARE(w.value("NAME"), QByteArray("Mein Fenster"));
        QCOMPARE(w.value("BIN"), QByteArray("startfenster"));
        QCOMPARE(w.value("ICON"), QByteArray("schreiber"));
        QCOMPARE(w.value("WMCLASS"), QByteArray("Startfenster"));
        QCOMPARE(w.value("SCREEN"), QByteArray("0"));
        const unsigned long zeit = w.value("TIMESTAMP").toULong();
        QVERIFY2(zeit >= vorher && zeit <= nachher && zeit != 0,
                 qPrintable(QStringLiteral("TIMESTAMP %1 not the click's (%2 … %3)").arg(zeit).arg(vorher).arg(nachher)));
        qInfo("click -> \"new:\" here: %lu ms (X server time)", nachher - zeit);

        // The window is not there yet: the sequence is open, the pointer busy.
        QVERIFY(mitId(lauscher, "remove", kind.id).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!(aktuellerZeiger() == a.normal), 5000);
        QVERIFY(mitId(lauscher, "remove", kind.id).isEmpty());

        a.zeigeFenster();
        QTRY_COMPARE_WITH_TIMEOUT(mitId(lauscher, "remove", kind.id).size(), 1, 10000);
        QVERIFY(!X11::fensterMitTitel(QStringLiteral("Startfenster")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(aktuellerZeiger() == a.normal, 5000);
        QVERIFY(X11::fensterMitTitel(kMeldung).isEmpty());
    }

    // A program that ends its sequence itself, without a window or just
    // after its first map, as toolkits do: the bar's pointer is normal
    // again, and the bar, which may see the map first, sends no second
    // "remove:". Also a program whose name has a blank and quotes, which
    // sends its id back without quotes, as it came.
    void programmBeendetSelbst_data()
    {
        QTest::addColumn<QByteArray>("art");
        QTest::addColumn<QString>("name");  // of the program; "" startfenster
        QTest::newRow("ohne Fenster") << QByteArray("meldet") << QString();
        QTest::newRow("nach der Karte") << QByteArray("zeigtUndMeldet") << QString();
        QTest::newRow("Name mit Leerzeichen und Anführungszeichen") << QByteArray("meldet") << QStringLiteral("Mein \"Fenster\"");
    }
    void programmBeendetSelbst()
    {
        QFETCH(QByteArray, art);
        QFETCH(QString, name);
        Startlauscher lauscher;
        QVERIFY(lauscher.ok());
        Aufbau a;
        eintrag(a.flinko, "StartupNotify=true\n", art, name);
        QVERIFY2(a.starte(QStringLiteral("Programme/fenster.desktop")), "no bar");
        a.klicke();
        QTRY_VERIFY_WITH_TIMEOUT(!a.kind().id.isEmpty(), 10000);
        const Kind kind = a.kind();
        QCOMPARE(mitId(lauscher, "new", kind.id).size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!(aktuellerZeiger() == a.normal), 5000);

        a.zeigeFenster();
        QTRY_COMPARE_WITH_TIMEOUT(mitId(lauscher, "remove", kind.id).size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(aktuellerZeiger() == a.normal, 5000);
        // Past the bar's wait for the program's own end: nothing follows.
        QTest::qWait(1000);
        lauscher.serverzeit();
        QCOMPARE(mitId(lauscher, "remove", kind.id).size(), 1);
    }

    // With "end after launch" the bar ends at once; its "new:" is out
    // before, and the sequence is the program's and the window manager's.
    void endeNachDemStart()
    {
        Startlauscher lauscher;
        QVERIFY(lauscher.ok());
        Aufbau a;
        eintrag(a.flinko, "StartupNotify=true\n");
        QDir(a.flinko.verzeichnis()).mkpath(QStringLiteral("Arbeit"));
        a.flinko.datei(QStringLiteral("KtFlinko.ini"),
                       Einstellungstext::mit({{1, alsDosGross(QDir(a.flinko.verzeichnis()).filePath(QStringLiteral("Arbeit")))},
                                              {7, alsDosGross(QDir(a.flinko.verzeichnis()).filePath(QStringLiteral("Programme/fenster.desktop")))},
                                              {13, "Fenster"},
                                              {25, "1"}}));
        a.leiste = a.flinko.starteBisFenster();
        QVERIFY2(!a.leiste.isEmpty(), "no bar");
        a.klicke();
        QVERIFY(a.flinko.warteAufEnde());
        QCOMPARE(a.flinko.prozess().exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!a.kind().id.isEmpty(), 10000);
        QCOMPARE(mitId(lauscher, "new", a.kind().id).size(), 1);
        QVERIFY(mitId(lauscher, "remove", a.kind().id).isEmpty());
    }

    // Everything else gets no sequence, only an id with the click's time;
    // the busy pointer still lasts until the program's window is there.
    void ohneMeldung_data()
    {
        QTest::addColumn<QByteArray>("eintragZeilen");  // "-": the program itself is the slot's
        QTest::newRow("Programm") << QByteArray("-");
        QTest::newRow("Eintrag mit StartupNotify=false") << QByteArray("StartupNotify=false\n");
        QTest::newRow("Eintrag ohne StartupNotify") << QByteArray();
    }
    void ohneMeldung()
    {
        QFETCH(QByteArray, eintragZeilen);
        Startlauscher lauscher;
        QVERIFY(lauscher.ok());
        Aufbau a;
        QString programm;
        if (eintragZeilen == "-") {
            // A program needs no argument here: it writes beside itself.
            QDir(a.flinko.verzeichnis()).mkpath(QStringLiteral("Programme"));
            QFile::copy(startfenster(), QDir(a.flinko.verzeichnis()).filePath(QStringLiteral("Programme/fenster")));
            a.flinko.datei(QStringLiteral("Programme/fenster.sh"),
                           "#!/bin/sh\nexec \"$(dirname \"$0\")/fenster\" '" + QFile::encodeName(QDir(a.flinko.verzeichnis()).filePath(QStringLiteral("kind"))) + "'\n");
            QFile::setPermissions(QDir(a.flinko.verzeichnis()).filePath(QStringLiteral("Programme/fenster.sh")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            programm = QStringLiteral("Programme/fenster.sh");
        } else {
            eintrag(a.flinko, eintragZeilen);
            programm = QStringLiteral("Programme/fenster.desktop");
        }
        QVERIFY2(a.starte(programm), "no bar");

        const unsigned long vorher = lauscher.serverzeit();
        a.klicke();
        const unsigned long nachher = lauscher.serverzeit();
        QTRY_VERIFY_WITH_TIMEOUT(!a.kind().id.isEmpty(), 10000);
        const Kind kind = a.kind();
        // A sequence would have been sent before the program ran.
        lauscher.serverzeit();
        QVERIFY2(!irgendeinNeu(lauscher), lauscher.nachrichten().isEmpty() ? "" : lauscher.nachrichten().first().text.constData());

        const qsizetype zeitAb = kind.id.lastIndexOf("_TIME");
        QVERIFY2(zeitAb > 0, kind.id.constData());
        bool zahl = false;
        const unsigned long zeit = kind.id.mid(zeitAb + 5).toULong(&zahl);
        QVERIFY2(zahl && zeit >= vorher && zeit <= nachher && zeit != 0,
                 qPrintable(QStringLiteral("%1 not the click's time (%2 … %3)").arg(QString::fromUtf8(kind.id)).arg(vorher).arg(nachher)));

        QTRY_VERIFY_WITH_TIMEOUT(!(aktuellerZeiger() == a.normal), 5000);
        a.zeigeFenster();
        QTRY_VERIFY_WITH_TIMEOUT(aktuellerZeiger() == a.normal, 5000);
        QVERIFY(!irgendeinNeu(lauscher));
    }

    // A program that never shows a window leaves the pointer busy for 10 s,
    // not longer.
    void zeigerHoechstensZehnSekunden()
    {
        Aufbau a;
        QDir(a.flinko.verzeichnis()).mkpath(QStringLiteral("Programme"));
        a.flinko.datei(QStringLiteral("Programme/still.sh"), "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(QDir(a.flinko.verzeichnis()).filePath(QStringLiteral("Programme/still.sh")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(a.starte(QStringLiteral("Programme/still.sh")), "no bar");
        QElapsedTimer uhr;
        uhr.start();
        a.klicke();
        QTRY_VERIFY_WITH_TIMEOUT(!(aktuellerZeiger() == a.normal), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(aktuellerZeiger() == a.normal, 14000);
        QVERIFY2(uhr.elapsed() >= 9500, qPrintable(QStringLiteral("busy for only %1 ms").arg(uhr.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestE2eStartmeldung)
#include "tst_e2e_startmeldung.moc"
