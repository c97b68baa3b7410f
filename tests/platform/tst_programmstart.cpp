#include "Arbeitsstand.h"
#include "platform/desktop/EchterDesktop.h"
#include "platform/launch/ProgrammStart.h"
#include "platform/messages/PlatformError.h"

#include "Pruefhilfen.h"
#include "TestVerzeichnis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Real programs started through the real desktop, with C: = "/" as on the
// user's machine: the temp folders lie below /tmp, so they have DOS paths.
// No QProcess here: the desktop lets the kernel reap children, which QProcess
// does not expect.
namespace {

// A descriptor that a started program must not see. Opened without
// close-on-exec, as one inherited from whoever started the bar would be.
constexpr int kFremdesFd = 77;

// A script that reports on the process it runs in, one "key=value" a line,
// into bericht; written beside and moved into place, so the file is whole
// once it exists.
QByteArray berichtSkript(const QString &bericht)
{
    return "#!/bin/sh\n"
           // Some tests give the bar a search path of their own.
           "PATH=/usr/bin:/bin\n"
           "out='" + QFile::encodeName(bericht) + "'\n"
           "{\n"
           "  printf 'name=%s\\n' \"${0##*/}\"\n"
           "  printf 'args=%s\\n' \"$#\"\n"
           "  i=0\n"
           "  for a; do i=$((i+1)); printf 'arg%s=%s\\n' \"$i\" \"$a\"; done\n"
           "  printf 'cwd=%s\\n' \"$(pwd -P)\"\n"
           "  read -r stat < /proc/$$/stat\n"
           "  set -- ${stat##*) }\n"
           "  printf 'pid=%s\\npgrp=%s\\nsid=%s\\n' \"$$\" \"$3\" \"$4\"\n"
           "  printf 'stdin=%s\\n' \"$(readlink /proc/$$/fd/0)\"\n"
           "  printf 'startup=%s\\n' \"${DESKTOP_STARTUP_ID-unset}\"\n"
           "  printf 'autostart=%s\\n' \"${DESKTOP_AUTOSTART_ID-unset}\"\n"
           "  if [ -e /proc/$$/fd/" + QByteArray::number(kFremdesFd) + " ]; then echo fremd=open; else echo fremd=closed; fi\n"
           "} > \"$out.neu\" && mv \"$out.neu\" \"$out\"\n";
}

QHash<QString, QString> Lies(const QString &bericht)
{
    QHash<QString, QString> werte;
    QFile f(bericht);
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray &zeile : f.readAll().split('\n')) {
            const qsizetype gleich = zeile.indexOf('=');
            if (gleich > 0)
                werte.insert(QString::fromUtf8(zeile.left(gleich)), QFile::decodeName(zeile.mid(gleich + 1)));
        }
    }
    return werte;
}

QString echt(const QString &pfad)
{
    return QFileInfo(pfad).canonicalFilePath();
}


constexpr int kWarten = 10000;

}

class TestProgrammStart : public QObject {
    Q_OBJECT

    std::optional<Arbeitsstand> stand_;

private slots:
    void init() { stand_.emplace(); }
    void cleanup() { stand_.reset(); }

    // The launch's own order: drive, directory, program, all by upper-cased
    // DOS paths whose names on disk are mixed case and hold a blank.
    void dosPfadImProgrammVerzeichnis()
    {
        TestVerzeichnis t;
        const QString arbeit = t.ordner(QStringLiteral("Arbeit Ordner"));
        const QString skript = t.ausfuehrbar(QStringLiteral("Programme/Bericht.sh"), berichtSkript(t.pfad(QStringLiteral("bericht"))));
        EchterDesktop desktop;

        desktop.ChangeDrive(QStringLiteral("C"));
        desktop.ChangeDirectory(dosGross(arbeit));
        desktop.StartProgram(dosGross(skript));

        QTRY_VERIFY_WITH_TIMEOUT(t.gibt(QStringLiteral("bericht")), kWarten);
        const auto bericht = Lies(t.pfad(QStringLiteral("bericht")));
        QCOMPARE(bericht.value("name"), QStringLiteral("Bericht.sh"));
        QCOMPARE(bericht.value("cwd"), echt(arbeit));
        QCOMPARE(bericht.value("args"), QStringLiteral("0"));
    }

    // Nothing of the bar goes along: not its session (a desktop that ends the
    // bar's session or process group would take the program with it), not its
    // terminal input, not its start-up notification, not its descriptors.
    void losgeloest()
    {
        TestVerzeichnis t;
        const QString skript = t.ausfuehrbar(QStringLiteral("bericht.sh"), berichtSkript(t.pfad(QStringLiteral("bericht"))));
        qputenv("DESKTOP_STARTUP_ID", "ktflinko-test_TIME0");
        qputenv("DESKTOP_AUTOSTART_ID", "ktflinko-test");
        const int fd = ::open("/dev/null", O_RDONLY);
        QVERIFY(fd >= 0);
        QCOMPARE(::dup2(fd, kFremdesFd), kFremdesFd);
        ::close(fd);
        // Our own input is a file here, so that /dev/null can only come from
        // the start itself.
        const int eingabe = ::open(QFile::encodeName(t.datei(QStringLiteral("eingabe"))).constData(), O_RDONLY);
        QVERIFY(eingabe >= 0);
        const int altesStdin = ::dup(STDIN_FILENO);
        ::dup2(eingabe, STDIN_FILENO);
        ::close(eingabe);

        ProgrammStart::StarteDatei(skript);

        ::dup2(altesStdin, STDIN_FILENO);
        ::close(altesStdin);
        ::close(kFremdesFd);
        qunsetenv("DESKTOP_STARTUP_ID");
        qunsetenv("DESKTOP_AUTOSTART_ID");
        QTRY_VERIFY_WITH_TIMEOUT(t.gibt(QStringLiteral("bericht")), kWarten);
        const auto bericht = Lies(t.pfad(QStringLiteral("bericht")));
        const QString pid = bericht.value("pid");
        QVERIFY(!pid.isEmpty());
        QVERIFY(pid != QString::number(::getpid()));
        QCOMPARE(bericht.value("sid"), pid);
        QCOMPARE(bericht.value("pgrp"), pid);
        QCOMPARE(bericht.value("stdin"), QStringLiteral("/dev/null"));
        QCOMPARE(bericht.value("startup"), QStringLiteral("unset"));
        QCOMPARE(bericht.value("autostart"), QStringLiteral("unset"));
        QCOMPARE(bericht.value("fremd"), QStringLiteral("closed"));
    }

    // The launch's own startup id replaces the bar's; a start by the
    // desktop carries the click's time in it, a start without a time none
    // ("_TIME0" would keep the window from the focus). Without an X display
    // nothing can be watched, and the bar is told at once that the program
    // is there.
    void startId_data()
    {
        QTest::addColumn<quint32>("zeit");
        QTest::addColumn<QString>("muster");
        QTest::newRow("Klickzeit") << quint32(4123456789u) << QStringLiteral("^ktflinko-\\d+-\\d+_TIME4123456789$");
        QTest::newRow("ohne Zeit") << quint32(0) << QStringLiteral("^unset$");
    }
    void startId()
    {
        QFETCH(quint32, zeit);
        QFETCH(QString, muster);
        TestVerzeichnis t;
        const QString skript = t.ausfuehrbar(QStringLiteral("bericht.sh"), berichtSkript(t.pfad(QStringLiteral("bericht"))));
        qputenv("DESKTOP_STARTUP_ID", "der-leiste-eigene_TIME7");
        EchterDesktop desktop;
        int fertig = 0;
        desktop.StartProgram(dosGross(skript), {zeit, [&] { ++fertig; }});
        qunsetenv("DESKTOP_STARTUP_ID");
        QCOMPARE(fertig, 1);
        QTRY_VERIFY_WITH_TIMEOUT(t.gibt(QStringLiteral("bericht")), kWarten);
        const QString id = Lies(t.pfad(QStringLiteral("bericht"))).value("startup");
        QVERIFY2(QRegularExpression(muster).match(id).hasMatch(), qPrintable(id));
    }

    // What the caller hands on is the child's id, and nothing else of ours.
    void startIdDirekt()
    {
        TestVerzeichnis t;
        const QString skript = t.ausfuehrbar(QStringLiteral("bericht.sh"), berichtSkript(t.pfad(QStringLiteral("bericht"))));
        qputenv("DESKTOP_STARTUP_ID", "der-leiste-eigene_TIME7");
        qputenv("DESKTOP_AUTOSTART_ID", "ktflinko-test");
        const pid_t pid = ProgrammStart::StarteDatei(skript, {}, {}, "ktflinko/x/1-2_TIME99");
        qunsetenv("DESKTOP_STARTUP_ID");
        qunsetenv("DESKTOP_AUTOSTART_ID");
        QTRY_VERIFY_WITH_TIMEOUT(t.gibt(QStringLiteral("bericht")), kWarten);
        const auto bericht = Lies(t.pfad(QStringLiteral("bericht")));
        QCOMPARE(bericht.value("startup"), QStringLiteral("ktflinko/x/1-2_TIME99"));
        QCOMPARE(bericht.value("autostart"), QStringLiteral("unset"));
        QCOMPARE(bericht.value("pid"), QString::number(pid));
    }

    // A name is one file name, whatever a shell would make of it. The program
    // starts in the folder that holds it, so anything a shell ran would leave
    // its files there.
    void sonderzeichenImNamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Leerzeichen, ';', '$()', '&&'") << "a b;touch PWNED$(touch PWNED2)&&x";
        QTest::newRow("Anführungszeichen und Backticks") << "'q' \"q\" `touch PWNED`";
        QTest::newRow("Pipe und Umleitung") << "x|touch PWNED>y";
        QTest::newRow("Muster und Variable") << "* $HOME ?";
        QTest::newRow("Bindestrich vorn") << "-c touch PWNED";
    }
    void sonderzeichenImNamen()
    {
        QFETCH(QString, name);
        TestVerzeichnis t;
        t.ausfuehrbar(name, berichtSkript(t.pfad(QStringLiteral("bericht"))));
        EchterDesktop desktop;
        desktop.ChangeDirectory(dosGross(t.pfad()));

        desktop.StartProgram(dosGross(t.pfad(name)));

        QTRY_VERIFY_WITH_TIMEOUT(t.gibt(QStringLiteral("bericht")), kWarten);
        const auto bericht = Lies(t.pfad(QStringLiteral("bericht")));
        QCOMPARE(bericht.value("name"), name);
        QCOMPARE(bericht.value("args"), QStringLiteral("0"));
        QStringList da = QDir(t.pfad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QStringList erwartet{name, QStringLiteral("bericht")};
        da.sort();
        erwartet.sort();
        QCOMPARE(da, erwartet);
    }

    // %T is the temp folder as an upper-cased DOS path, %N as a native one.
    // The search path holds only an empty folder of ours, and /bin.
    void fehlschlag_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<int>("code");
        QTest::newRow("Datei fehlt") << "%T\\FEHLT" << ENOENT;
        QTest::newRow("Ordner auf dem Weg fehlt") << "%T\\FEHLT\\PROG" << ENOENT;
        QTest::newRow("nicht ausführbar") << "%T\\TEXT.TXT" << EACCES;
        QTest::newRow("ein Ordner") << "%T\\ORDNER" << EACCES;
        // A shell would run it as a script: the start would succeed.
        QTest::newRow("ausführbarer Text ohne #!") << "%T\\OHNEZEILE" << ENOEXEC;
        // sh is on the search path, but a full path names only itself.
        QTest::newRow("voller DOS-Pfad wird nicht gesucht") << "C:\\NIRGENDS\\SH" << ENOENT;
        QTest::newRow("nativer Pfad wird nicht gesucht") << "/nirgends/sh" << ENOENT;
        QTest::newRow("nativer Pfad, nicht ausführbar") << "%N/text.txt" << EACCES;
        QTest::newRow("laufwerksrelativer Pfad") << "C:FEHLT" << ENOENT;
        QTest::newRow("Laufwerksbuchstabe ohne Laufwerk") << "Q:\\PROG.EXE" << 1000;
        QTest::newRow("bloßes Wort nirgends gefunden") << "KeinProgrammDiesesNamens" << ENOENT;
        QTest::newRow("Defrag hat keinen Ersatz") << "Defrag" << ENOENT;
        QTest::newRow("SCANDSKW hat keinen Ersatz") << "SCANDSKW" << ENOENT;
        QTest::newRow("leerer Befehl") << "" << ENOENT;
        // A settings line may hold a NUL: the start would run /bin/sh.
        QTest::newRow("NUL nach einem Programm") << QStringLiteral("/bin/sh") + QChar(0) + QStringLiteral("x") << ENOENT;
    }
    void fehlschlag()
    {
        QFETCH(QString, befehl);
        TestVerzeichnis t;
        t.datei(QStringLiteral("text.txt"), "#!/bin/sh\n");
        t.ordner(QStringLiteral("Ordner"));
        t.ausfuehrbar(QStringLiteral("OhneZeile"), "touch PWNED\n");
        qputenv("PATH", QFile::encodeName(t.ordner(QStringLiteral("leer")) + QStringLiteral(":/bin")));
        befehl.replace(QStringLiteral("%T"), dosGross(t.pfad())).replace(QStringLiteral("%N"), t.pfad());
        EchterDesktop desktop;

        QTEST(codeVon([&] { desktop.StartProgram(befehl); }), "code");
    }

    // A bare word is looked up on the search path ignoring case, and runs in
    // the current directory.
    void nacktesWortImSuchPfad()
    {
        TestVerzeichnis t;
        t.ausfuehrbar(QStringLiteral("bin/scandskw"), berichtSkript(t.pfad(QStringLiteral("bericht"))));
        const QString hier = t.ordner(QStringLiteral("hier"));
        qputenv("PATH", QFile::encodeName(t.ordner(QStringLiteral("leer")) + u':' + t.pfad(QStringLiteral("bin"))));
        EchterDesktop desktop;
        desktop.ChangeDirectory(dosGross(hier));

        desktop.StartProgram(QStringLiteral("SCANDSKW"));

        QTRY_VERIFY_WITH_TIMEOUT(t.gibt(QStringLiteral("bericht")), kWarten);
        const auto bericht = Lies(t.pfad(QStringLiteral("bericht")));
        QCOMPARE(bericht.value("name"), QStringLiteral("scandskw"));
        QCOMPARE(bericht.value("cwd"), echt(hier));
    }

    // An application entry, chosen by its upper-cased DOS path, starts what
    // its Exec says: a script in a folder with a blank, with quoted arguments
    // and the German name for %c. It runs in the entry's Path, or else in the
    // current directory; the bar's own directory stays where it is.
    void anwendungseintrag_data()
    {
        QTest::addColumn<bool>("mitPath");
        QTest::newRow("mit Path") << true;
        QTest::newRow("ohne Path: im aktuellen Verzeichnis") << false;
    }
    void anwendungseintrag()
    {
        QFETCH(bool, mitPath);
        TestVerzeichnis t;
        const QString skript = t.ausfuehrbar(QStringLiteral("Mein Ordner/Bericht.sh"), berichtSkript(t.pfad(QStringLiteral("bericht"))));
        const QString hier = t.ordner(QStringLiteral("Hier Drin"));
        const QString dort = t.ordner(QStringLiteral("Dort Drüben"));
        QByteArray eintrag = "[Desktop Entry]\nType=Application\nName=Report\nName[de]=Bericht\n"
                             "Exec=\"" + QFile::encodeName(skript) + "\" \"erstes Argument\" \"mit \\\\\"Zitat\\\\\"\" %c %F\n";
        if (mitPath)
            eintrag += "Path=" + QFile::encodeName(dort) + "\n";
        const QString datei = t.datei(QStringLiteral("Einträge/Bericht.desktop"), eintrag);
        EchterDesktop desktop;
        desktop.ChangeDirectory(dosGross(hier));
        const QString eigenes = QDir::currentPath();

        desktop.StartProgram(dosGross(datei));

        QCOMPARE(QDir::currentPath(), eigenes);
        QTRY_VERIFY_WITH_TIMEOUT(t.gibt(QStringLiteral("bericht")), kWarten);
        const auto bericht = Lies(t.pfad(QStringLiteral("bericht")));
        QCOMPARE(bericht.value("name"), QStringLiteral("Bericht.sh"));
        QCOMPARE(bericht.value("args"), QStringLiteral("3"));
        QCOMPARE(bericht.value("arg1"), QStringLiteral("erstes Argument"));
        QCOMPARE(bericht.value("arg2"), QStringLiteral("mit \"Zitat\""));
        QCOMPARE(bericht.value("arg3"), QStringLiteral("Bericht"));
        QCOMPARE(bericht.value("cwd"), echt(mitPath ? dort : hier));
        QCOMPARE(bericht.value("sid"), bericht.value("pid"));
        QCOMPARE(bericht.value("stdin"), QStringLiteral("/dev/null"));
    }

    // Terminal=true: the terminal on the search path runs the program, found
    // there too, with its arguments after -e.
    void anwendungseintragImTerminal()
    {
        TestVerzeichnis t;
        t.ausfuehrbar(QStringLiteral("bin/x-terminal-emulator"), berichtSkript(t.pfad(QStringLiteral("bericht"))));
        t.ausfuehrbar(QStringLiteral("bin/werkzeug"), "#!/bin/sh\n");
        qputenv("PATH", QFile::encodeName(t.pfad(QStringLiteral("bin"))));
        const QString datei = t.datei(QStringLiteral("Werkzeug.desktop"),
                                      "[Desktop Entry]\nType=Application\nTerminal=true\nExec=werkzeug \"eine Datei\"\n");
        EchterDesktop desktop;

        desktop.StartProgram(dosGross(datei));

        QTRY_VERIFY_WITH_TIMEOUT(t.gibt(QStringLiteral("bericht")), kWarten);
        const auto bericht = Lies(t.pfad(QStringLiteral("bericht")));
        QCOMPARE(bericht.value("name"), QStringLiteral("x-terminal-emulator"));
        QCOMPARE(bericht.value("args"), QStringLiteral("3"));
        QCOMPARE(bericht.value("arg1"), QStringLiteral("-e"));
        QCOMPARE(bericht.value("arg2"), t.pfad(QStringLiteral("bin/werkzeug")));
        QCOMPARE(bericht.value("arg3"), QStringLiteral("eine Datei"));
    }

    // What the launch shows as the code when an entry cannot be started.
    // "@S" is a script that would leave a report.
    void anwendungseintragFehlschlag_data()
    {
        QTest::addColumn<QByteArray>("eintrag"); // "" makes the entry a pipe
        QTest::addColumn<int>("code");
        QTest::newRow("Type=Link") << QByteArray("[Desktop Entry]\nType=Link\nExec=@S\n") << int(Fehlercode::KeinAnwendungseintrag);
        QTest::newRow("unbekannter Code") << QByteArray("[Desktop Entry]\nType=Application\nExec=@S %z\n")
                                          << int(Fehlercode::KeinAnwendungseintrag);
        QTest::newRow("eine Pipe") << QByteArray() << int(Fehlercode::KeinAnwendungseintrag);
        QTest::newRow("Programm fehlt") << QByteArray("[Desktop Entry]\nType=Application\nExec=@S.fehlt\n") << ENOENT;
        QTest::newRow("Path fehlt") << QByteArray("[Desktop Entry]\nType=Application\nExec=@S\nPath=/nirgends/hier\n") << ENOENT;
    }
    void anwendungseintragFehlschlag()
    {
        QFETCH(QByteArray, eintrag);
        TestVerzeichnis t;
        const QString skript = t.ausfuehrbar(QStringLiteral("bericht.sh"), berichtSkript(t.pfad(QStringLiteral("bericht"))));
        const QString datei = t.pfad(QStringLiteral("Eintrag.desktop"));
        if (eintrag.isEmpty())
            QCOMPARE(::mkfifo(QFile::encodeName(datei).constData(), 0644), 0);
        else
            t.datei(QStringLiteral("Eintrag.desktop"), eintrag.replace("@S", QFile::encodeName(skript)));
        EchterDesktop desktop;

        QTEST(codeVon([&] { desktop.StartProgram(dosGross(datei)); }), "code");
    }

    // "Explorer" runs a program of that name where there is one; otherwise
    // the desktop's file manager opens the current directory.
    void explorer_data()
    {
        QTest::addColumn<QStringList>("programme");  // on the search path
        QTest::addColumn<QString>("laeuft");
        QTest::addColumn<bool>("mitVerzeichnis");
        QTest::newRow("ein Programm namens explorer") << QStringList{"explorer", "xdg-open"} << "explorer" << false;
        QTest::newRow("keines: der Dateimanager") << QStringList{"xdg-open"} << "xdg-open" << true;
    }
    void explorer()
    {
        QFETCH(QStringList, programme);
        QFETCH(QString, laeuft);
        QFETCH(bool, mitVerzeichnis);
        TestVerzeichnis t;
        for (const QString &p : programme)
            t.ausfuehrbar(QStringLiteral("bin/") + p, berichtSkript(t.pfad(QStringLiteral("bericht"))));
        const QString hier = t.ordner(QStringLiteral("Hier Drin"));
        qputenv("PATH", QFile::encodeName(t.pfad(QStringLiteral("bin"))));
        EchterDesktop desktop;
        desktop.ChangeDirectory(dosGross(hier));

        desktop.StartProgram(QStringLiteral("Explorer"));

        QTRY_VERIFY_WITH_TIMEOUT(t.gibt(QStringLiteral("bericht")), kWarten);
        const auto bericht = Lies(t.pfad(QStringLiteral("bericht")));
        QCOMPARE(bericht.value("name"), laeuft);
        QCOMPARE(bericht.value("args"), mitVerzeichnis ? QStringLiteral("1") : QStringLiteral("0"));
        if (mitVerzeichnis)
            QCOMPARE(echt(bericht.value("arg1")), echt(hier));
    }

    // "Ordner öffnen" opens a folder as the Explorer tool opens the current
    // one (a program of that name, started in it, or the file manager on
    // it), and enters nothing: the next tool starts where the last did.
    void ordnerOeffnen_data() { explorer_data(); }
    void ordnerOeffnen()
    {
        QFETCH(QStringList, programme);
        QFETCH(QString, laeuft);
        QFETCH(bool, mitVerzeichnis);
        TestVerzeichnis t;
        for (const QString &p : programme)
            t.ausfuehrbar(QStringLiteral("bin/") + p, berichtSkript(t.pfad(QStringLiteral("bericht"))));
        const QString hier = t.ordner(QStringLiteral("Hier Drin"));
        const QString ordner = t.ordner(QStringLiteral("Programm Ordner"));
        qputenv("PATH", QFile::encodeName(t.pfad(QStringLiteral("bin"))));
        EchterDesktop desktop;
        desktop.ChangeDirectory(dosGross(hier));
        const QString dos = desktop.CurrentDirectory();
        const QString eigenes = QDir::currentPath();

        desktop.OpenFolder(dosGross(ordner));

        QCOMPARE(desktop.CurrentDirectory(), dos);
        QCOMPARE(QDir::currentPath(), eigenes);
        QTRY_VERIFY_WITH_TIMEOUT(t.gibt(QStringLiteral("bericht")), kWarten);
        const auto bericht = Lies(t.pfad(QStringLiteral("bericht")));
        QCOMPARE(bericht.value("name"), laeuft);
        QCOMPARE(bericht.value("args"), mitVerzeichnis ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(echt(mitVerzeichnis ? bericht.value("arg1") : bericht.value("cwd")), echt(ordner));
    }

    // A folder that is not there is not opened, nor the current one instead.
    void ordnerNichtDa_data()
    {
        QTest::addColumn<QString>("ordner"); // "@" is the test's temp folder, in DOS form
        QTest::addColumn<int>("code");
        QTest::newRow("fehlt") << "@\\FEHLT" << ENOENT;
        QTest::newRow("eine Datei") << "@\\DATEI.TXT" << ENOTDIR;
        QTest::newRow("leer") << "" << ENOENT;
        QTest::newRow("kein Laufwerk") << "Q:\\" << int(Fehlercode::KeinLaufwerk);
    }
    void ordnerNichtDa()
    {
        QFETCH(QString, ordner);
        TestVerzeichnis t;
        t.ausfuehrbar(QStringLiteral("bin/xdg-open"), berichtSkript(t.pfad(QStringLiteral("bericht"))));
        t.datei(QStringLiteral("datei.txt"), "x");
        qputenv("PATH", QFile::encodeName(t.pfad(QStringLiteral("bin"))));
        EchterDesktop desktop;

        QTEST(codeVon([&] { desktop.OpenFolder(ordner.replace(u'@', dosGross(t.pfad()))); }), "code");
        QTest::qWait(200);
        QVERIFY(!t.gibt(QStringLiteral("bericht")));
    }

    void ordnerOhneDateimanager()
    {
        TestVerzeichnis t;
        const QString ordner = t.ordner(QStringLiteral("Ordner"));
        qputenv("PATH", QFile::encodeName(t.ordner(QStringLiteral("bin"))));
        EchterDesktop desktop;
        QCOMPARE(codeVon([&] { desktop.OpenFolder(dosGross(ordner)); }), ENOENT);
    }

    // An entry's action starts as the entry does: the action's command line,
    // in the entry's Path or the current directory, detached.
    void aktion()
    {
        TestVerzeichnis t;
        const QString skript = t.ausfuehrbar(QStringLiteral("Mein Ordner/Bericht.sh"), berichtSkript(t.pfad(QStringLiteral("bericht"))));
        const QString hier = t.ordner(QStringLiteral("Hier Drin"));
        const QString datei = t.datei(QStringLiteral("Einträge/Bericht.desktop"),
                                      "[Desktop Entry]\nType=Application\nName=Bericht\nExec=\"" + QFile::encodeName(skript)
                                          + "\" --haupt\nActions=neu;\n[Desktop Action neu]\nName=Neu\nExec=\""
                                          + QFile::encodeName(skript) + "\" --neues-fenster \"zwei Worte\" %U\n");
        EchterDesktop desktop;
        desktop.ChangeDirectory(dosGross(hier));

        desktop.StartAction(dosGross(datei), QStringLiteral("neu"));

        QTRY_VERIFY_WITH_TIMEOUT(t.gibt(QStringLiteral("bericht")), kWarten);
        const auto bericht = Lies(t.pfad(QStringLiteral("bericht")));
        QCOMPARE(bericht.value("args"), QStringLiteral("2"));
        QCOMPARE(bericht.value("arg1"), QStringLiteral("--neues-fenster"));
        QCOMPARE(bericht.value("arg2"), QStringLiteral("zwei Worte"));
        QCOMPARE(bericht.value("cwd"), echt(hier));
        QCOMPARE(bericht.value("sid"), bericht.value("pid"));
    }

    // Only an entry has actions: anything else, or an action it does not
    // offer, starts nothing.
    void aktionScheitert_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QString>("aktion");
        QTest::newRow("Aktion nicht angeboten") << "Bericht.desktop" << "privat";
        QTest::newRow("ein Skript hat keine Aktionen") << "Bericht.sh" << "neu";
        QTest::newRow("Eintrag fehlt") << "Fehlt.desktop" << "neu";
    }
    void aktionScheitert()
    {
        QFETCH(QString, programm);
        QFETCH(QString, aktion);
        TestVerzeichnis t;
        const QString skript = t.ausfuehrbar(QStringLiteral("Bericht.sh"), berichtSkript(t.pfad(QStringLiteral("bericht"))));
        t.datei(QStringLiteral("Bericht.desktop"), "[Desktop Entry]\nType=Application\nExec=\"" + QFile::encodeName(skript)
                                                       + "\"\nActions=neu;\n[Desktop Action neu]\nName=Neu\nExec=\""
                                                       + QFile::encodeName(skript) + "\" --neu\n");
        EchterDesktop desktop;

        QCOMPARE(codeVon([&] { desktop.StartAction(dosGross(t.pfad(programm)), aktion); }), int(Fehlercode::KeinAnwendungseintrag));
        QTest::qWait(200);
        QVERIFY(!t.gibt(QStringLiteral("bericht")));
    }

    void explorerOhneDateimanager()
    {
        TestVerzeichnis t;
        qputenv("PATH", QFile::encodeName(t.ordner(QStringLiteral("bin"))));
        EchterDesktop desktop;
        QCOMPARE(codeVon([&] { desktop.StartProgram(QStringLiteral("Explorer")); }), ENOENT);
    }

    // Folders a, b, c on the search path, as relative names.
    void suchPfad_data()
    {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QString>("suchPfad");
        QTest::addColumn<QString>("gefunden");
        QTest::newRow("Schreibung egal") << "SCANDSKW" << "a" << "a/scandskw";
        QTest::newRow("exakter Name gewinnt") << "Edit" << "c" << "c/Edit";
        QTest::newRow("Ähnliche: erstes in Sortierfolge") << "eDiT" << "c" << "c/EDIT";
        // As on a case-blind disk: the search path's order counts first.
        QTest::newRow("früherer Ordner gewinnt vor exakter Schreibung") << "explorer" << "a:b" << "a/EXPLORER";
        QTest::newRow("nicht ausführbar wird übergangen") << "tool" << "a:b" << "b/TOOL";
        QTest::newRow("ein Ordner wird übergangen") << "ordner" << "a:b" << "";
        QTest::newRow("leere Einträge übergangen") << "tool" << "::b:" << "b/TOOL";
        QTest::newRow("nicht da") << "Defrag" << "a:b:c" << "";
        QTest::newRow("ein Pfad ist kein Wort") << "a/scandskw" << "a:." << "";
        QTest::newRow("leeres Wort") << "" << "a:b:c" << "";
        // a/ holds "\xe4rger", not UTF-8: its text "\ufffdrger" would name
        // another file, so the program found is b/'s, whose name on disk is
        // that text.
        QTest::newRow("Name nicht UTF-8 wird übergangen") << QString(QChar(0xFFFD)) + "rger" << "a:b" << "b/" + QString(QChar(0xFFFD)) + "RGER";
        QTest::newRow("Byte-Order-Mark gehört zum Namen") << QString(QChar(0xFEFF)) + "MARKE" << "a" << "a/" + QString(QChar(0xFEFF)) + "marke";
        QTest::newRow("ohne Byte-Order-Mark kein Treffer") << "marke" << "a" << "";
    }
    void suchPfad()
    {
        QFETCH(QString, wort);
        QFETCH(QString, suchPfad);
        TestVerzeichnis t;
        for (const char *p : {"a/scandskw", "a/EXPLORER", "b/explorer", "b/TOOL", "c/EDIT", "c/Edit", "c/edit"})
            t.ausfuehrbar(QString::fromLatin1(p), "#!/bin/sh\n");
        t.datei(QStringLiteral("a/Tool"), "#!/bin/sh\n");
        t.ordner(QStringLiteral("b/Ordner"));
        for (const QByteArray &name : {QByteArray("a/\xe4rger"), QByteArray("b/\xef\xbf\xbd" "RGER"), QByteArray("a/\xef\xbb\xbf" "marke")}) {
            const QByteArray pfad = QFile::encodeName(t.pfad()) + '/' + name;
            const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_EXCL, 0755);
            QVERIFY(fd >= 0 && ::write(fd, "#!/bin/sh\n", 10) == 10 && ::close(fd) == 0);
        }
        QDir::setCurrent(t.pfad());

        const QString gefunden = ProgrammStart::SucheImPfad(wort, suchPfad);

        QTEST(gefunden.isEmpty() ? QString() : QDir(t.pfad()).relativeFilePath(gefunden), "gefunden");
    }
};

QTEST_GUILESS_MAIN(TestProgrammStart)
#include "tst_programmstart.moc"
