/*
 * Tests how Desktopeintrag turns a desktop entry's text into a program call, lists its actions,
 * takes launch feedback and the name from it, reads an entry file and recognises an entry's path.
 * Each *_data slot fills rows through the helpers below, which all fill the same six columns.
 * auswerten builds a temp folder of fixed programs for every row, puts its path where the row says
 * "@T", and compares the error code first, then the argument list and working folder. Reads that
 * could block are run under a Waechter, whose writer frees a waiting reader after five seconds.
 */
#include "platform/launch/Desktopeintrag.h"
#include "platform/messages/PlatformError.h"

#include "Pruefhilfen.h"
#include "TestVerzeichnis.h"
#include "Waechter.h"

#include <QFile>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What a menu would start for an entry's text, and how safely the text is
// read. The starts themselves are in tst_programmstart.
namespace {

// The entry's own path as Auswerten is told it; the text is passed directly, so nothing is read
// from here, and %k expands to exactly this string.
const QString kEintragPfad = QStringLiteral("/pfad/zum/Eintrag.desktop");

// Only prefixes the group header and Type, so a row gives just its keys; zeilen must end in a
// newline before any group is appended after it.
QByteArray anwendung(const QByteArray &zeilen)
{
    return "[Desktop Entry]\nType=Application\n" + zeilen;
}

// For a Waechter over a read from the pipe at pfad: a reader that waits on
// it is given a whole entry with a name, so that the test fails rather than
// hangs, and fails on what was read too.
std::function<bool()> pipeSchreiber(const QString &pfad)
{
    // The written entry names "Gewartet", so a Name() call that waited returns that name instead
    // of an empty string, and nameEinerPipe fails on the comparison as well as on the guard.
    return [pfad] { return pipeFreigeben(QFile::encodeName(pfad), anwendung("Name=Gewartet\nExec=x\n")); };
}

// A row that starts something: the program first, then its arguments. "@T"
// in the search path and the expectations is the test's temp folder, which
// holds bin/prog, bin/text (not executable), bin/ordner (a folder),
// bin2/text and term/x-terminal-emulator.
void startet(const char *name, const QByteArray &text, const QStringList &erwartet, const QString &verzeichnis = {},
             const QString &suchPfad = QStringLiteral("@T/bin"))
{
    // Code 0 and an empty action id, which means the entry's main Exec is expanded.
    QTest::newRow(name) << text << suchPfad << erwartet << verzeichnis << 0 << QString();
}

void scheitert(const char *name, const QByteArray &text, int code, const QString &suchPfad = QStringLiteral("@T/bin"))
{
    // Rows that fail carry an empty expectation; auswerten returns after comparing the code, so
    // neither the arguments nor the folder are checked. The code is KeinAnwendungseintrag or an
    // errno value such as ENOENT.
    QTest::newRow(name) << text << suchPfad << QStringList() << QString() << code << QString();
}

// The same for one of the entry's actions, by its id.
void aktionStartet(const char *name, const QByteArray &text, const QString &aktion, const QStringList &erwartet,
                   const QString &verzeichnis = {})
{
    // The search path always includes @T/term, so an entry with Terminal=true finds
    // x-terminal-emulator.
    QTest::newRow(name) << text << QStringLiteral("@T/bin:@T/term") << erwartet << verzeichnis << 0 << aktion;
}

void aktionScheitert(const char *name, const QByteArray &text, const QString &aktion, int code)
{
    QTest::newRow(name) << text << QStringLiteral("@T/bin") << QStringList() << QString() << code << aktion;
}

// An entry whose main command and actions all run bin/prog: Actions lists
// the ids given, and the groups follow as written.
QByteArray mitAktionen(const QByteArray &actions, const QByteArray &gruppen, const QByteArray &haupt = {})
{
    // haupt is written after Actions= and before the groups, so its lines belong to [Desktop
    // Entry]. The main command passes --haupt, so an expected --neues-fenster proves the action's
    // Exec was used and not the main one.
    return anwendung("Name=Writer\nName[de]=Schreiber\nExec=prog --haupt\nActions=" + actions + "\n" + haupt) + gruppen;
}

// Takes the list by value and replaces every "@T" in each string, because the temp folder is known
// only when the row runs.
QStringList mitOrdner(QStringList liste, const QString &ordner)
{
    for (QString &s : liste)
        s.replace(QStringLiteral("@T"), ordner);
    return liste;
}

}

class TestDesktopeintrag : public QObject {
    Q_OBJECT

private slots:
    void auswerten_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("suchPfad");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QString>("verzeichnis");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("aktion");
        // The code most failing rows expect, under a short name.
        const int ungueltig = Fehlercode::KeinAnwendungseintrag;

        // Quoting: GKeyFile's escapes are undone first, then the shell-like
        // quoting of Exec.
        startet("Wörter", anwendung("Exec=/bin/prog eins zwei\n"), {"/bin/prog", "eins", "zwei"});
        startet("doppelte Anführungszeichen", anwendung(R"(Exec=/bin/prog "ein Wort" zwei)" "\n"),
                {"/bin/prog", "ein Wort", "zwei"});
        startet("Leerzeichen im Programmpfad", anwendung(R"(Exec="/opt/Mein Programm/start" -x)" "\n"),
                {"/opt/Mein Programm/start", "-x"});
        startet("\\\" in Anführungszeichen", anwendung(R"(Exec=/bin/prog "sagt \\"hallo\\"")" "\n"),
                {"/bin/prog", "sagt \"hallo\""});
        // Four backslashes become two after the key-file step and one after the Exec step: a\\\\b
        // becomes a\\b and then a\b.
        startet("\\\\\\\\ ist ein Backslash", anwendung(R"(Exec=/bin/prog "a\\\\b")" "\n"), {"/bin/prog", "a\\b"});
        startet("\\$ und \\` bleiben Zeichen", anwendung(R"(Exec=/bin/prog "\\$HOME \\`id\\`")" "\n"),
                {"/bin/prog", "$HOME `id`"});
        // \s becomes a space in the key-file step, and only then are the words split, so it
        // separates prog from eins.
        startet("\\s trennt Wörter", anwendung(R"(Exec=/bin/prog\seins)" "\n"), {"/bin/prog", "eins"});
        startet("\\s in Anführungszeichen", anwendung(R"(Exec=/bin/prog "a\sb")" "\n"), {"/bin/prog", "a b"});
        startet("kein Shell-Zeichen wirkt", anwendung("Exec=/bin/prog ;touch x|y>z $(id)\n"),
                {"/bin/prog", ";touch", "x|y>z", "$(id)"});

        // Field codes: no file is handed over.
        startet("%f allein verschwindet", anwendung("Exec=/bin/prog %f x\n"), {"/bin/prog", "x"});
        startet("%F %u %U allein verschwinden", anwendung("Exec=/bin/prog %F %u %U\n"), {"/bin/prog"});
        // A quoted argument that is only %f is dropped entirely, unlike the literal "" kept in the
        // row "leeres Argument bleibt".
        startet("%f in Anführungszeichen verschwindet", anwendung("Exec=/bin/prog \"%f\"\n"), {"/bin/prog"});
        // Inside a word a file code expands to nothing and the rest of the word stays.
        startet("%f im Wort gibt nichts", anwendung("Exec=/bin/prog --datei=%f\n"), {"/bin/prog", "--datei="});
        startet("%U mitten im Wort", anwendung("Exec=/bin/prog a%Ub\n"), {"/bin/prog", "ab"});
        startet("leeres Argument bleibt", anwendung("Exec=/bin/prog \"\" x\n"), {"/bin/prog", "", "x"});
        // %i gives two arguments, --icon and the Icon value, and only when Icon is set and not
        // empty.
        startet("%i mit Icon", anwendung("Icon=schreiber\nExec=/bin/prog %i x\n"), {"/bin/prog", "--icon", "schreiber", "x"});
        startet("%i ohne Icon", anwendung("Exec=/bin/prog %i x\n"), {"/bin/prog", "x"});
        startet("%i mit leerem Icon", anwendung("Icon=\nExec=/bin/prog %i\n"), {"/bin/prog"});
        // Unlike %f, %i inside a word makes the whole entry invalid.
        scheitert("%i im Wort", anwendung("Icon=schreiber\nExec=/bin/prog --%i\n"), ungueltig);
        startet("%c mit Name[de]", anwendung("Name=Writer\nName[de]=Schreiber\nName[fr]=Écrivain\nExec=/bin/prog %c\n"),
                {"/bin/prog", "Schreiber"});
        startet("%c nur mit Name", anwendung("Name=Writer\nName[fr]=Écrivain\nExec=/bin/prog %c\n"), {"/bin/prog", "Writer"});
        // %c always yields an argument, here an empty one, where a file code yields none.
        startet("%c ohne Name bleibt leer", anwendung("Exec=/bin/prog %c\n"), {"/bin/prog", ""});
        scheitert("%c mit unlesbarem Name", anwendung("Name=a\\q\nExec=/bin/prog %c\n"), ungueltig);
        startet("%c im Wort", anwendung("Name=Mein Schreiber\nExec=/bin/prog --titel=%c\n"), {"/bin/prog", "--titel=Mein Schreiber"});
        // The name is inserted as it is; the %f in it is not expanded again.
        startet("Name mit % wird nicht erweitert", anwendung("Name=100%f\nExec=/bin/prog %c\n"), {"/bin/prog", "100%f"});
        startet("%k", anwendung("Exec=/bin/prog %k\n"), {"/bin/prog", kEintragPfad});
        startet("%%", anwendung("Exec=/bin/prog 100%%\n"), {"/bin/prog", "100%"});
        startet("%%f ist kein Code", anwendung("Exec=/bin/prog %%f\n"), {"/bin/prog", "%f"});
        startet("veraltete Codes geben nichts", anwendung("Exec=/bin/prog %d %D %n %N %v %m a%db\n"), {"/bin/prog", "ab"});
        scheitert("unbekannter Code", anwendung("Exec=/bin/prog %x\n"), ungueltig);
        scheitert("% am Ende", anwendung("Exec=/bin/prog 100%\n"), ungueltig);
        // After the codes are removed no program word is left, so nothing can be started.
        scheitert("nur Codes, kein Programm", anwendung("Exec=%f %U\n"), ungueltig);

        // Entries that no menu starts.
        scheitert("Type=Link", "[Desktop Entry]\nType=Link\nURL=https://example.org\nExec=/bin/prog\n", ungueltig);
        scheitert("ohne Type", "[Desktop Entry]\nExec=/bin/prog\n", ungueltig);
        scheitert("Hidden=true", anwendung("Hidden=true\nExec=/bin/prog\n"), ungueltig);
        startet("Hidden=false", anwendung("Hidden=false\nExec=/bin/prog\n"), {"/bin/prog"});
        // Hidden must be a key-file boolean; a value that is not one rejects the entry instead of
        // being treated as false.
        scheitert("Hidden kein Wahrheitswert", anwendung("Hidden=vielleicht\nExec=/bin/prog\n"), ungueltig);
        scheitert("ohne Exec", anwendung("Name=Leer\n"), ungueltig);
        scheitert("leeres Exec", anwendung("Exec=\n"), ungueltig);
        scheitert("Exec nur Leerzeichen", anwendung("Exec=   \n"), ungueltig);
        scheitert("offene Anführungszeichen", anwendung("Exec=/bin/prog \"a b\n"), ungueltig);
        scheitert("unbekanntes Escape", anwendung("Exec=/bin/prog \\q\n"), ungueltig);
        scheitert("Exec kein UTF-8", anwendung("Exec=/bin/prog \xff\xfe\n"), ungueltig);
        scheitert("Zeile ohne =", anwendung("Exec=/bin/prog\nUnsinn\n"), ungueltig);
        scheitert("leere Datei", "", ungueltig);
        scheitert("Binärdaten", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10), ungueltig);
        scheitert("andere Gruppe", "[Desktop Action neu]\nType=Application\nExec=/bin/prog\n", ungueltig);
        // A group before [Desktop Entry] rejects the text, while comment and blank lines before it
        // are accepted.
        scheitert("andere Gruppe davor", "[Vorher]\na=b\n[Desktop Entry]\nType=Application\nExec=/bin/prog\n", ungueltig);
        startet("Kommentar davor", "# Schreiber\n\n" + anwendung("Exec=/bin/prog\n"), {"/bin/prog"});
        startet("Aktion dahinter", anwendung("Exec=/bin/prog\n") + "[Desktop Action neu]\nExec=/bin/anderes\n", {"/bin/prog"});

        // TryExec: is the program there at all?
        startet("TryExec absolut da", anwendung("TryExec=@T/bin/prog\nExec=/bin/prog\n"), {"/bin/prog"});
        scheitert("TryExec absolut fehlt", anwendung("TryExec=@T/bin/fehlt\nExec=/bin/prog\n"), ungueltig);
        scheitert("TryExec absolut nicht ausführbar", anwendung("TryExec=@T/bin/text\nExec=/bin/prog\n"), ungueltig);
        scheitert("TryExec absolut ein Ordner", anwendung("TryExec=@T/bin/ordner\nExec=/bin/prog\n"), ungueltig);
        // A bare TryExec name is looked up in the given search path, not in the process's PATH.
        startet("TryExec im Suchpfad", anwendung("TryExec=prog\nExec=/bin/prog\n"), {"/bin/prog"});
        scheitert("TryExec nicht im Suchpfad", anwendung("TryExec=fehlt\nExec=/bin/prog\n"), ungueltig);
        startet("leeres TryExec", anwendung("TryExec=\nExec=/bin/prog\n"), {"/bin/prog"});

        // Path
        startet("Path", anwendung("Path=/srv/Mein\\sOrdner\nExec=/bin/prog\n"), {"/bin/prog"}, "/srv/Mein Ordner");
        startet("leeres Path", anwendung("Path=\nExec=/bin/prog\n"), {"/bin/prog"}, "");

        // Terminal
        startet("Terminal=true", anwendung("Terminal=true\nExec=/bin/prog \"a b\" c\n"),
                {"@T/term/x-terminal-emulator", "-e", "/bin/prog", "a b", "c"}, {}, "@T/bin:@T/term");
        // The bare word prog is resolved through the search path before it is handed to the
        // terminal.
        startet("Terminal mit Wort aus dem Suchpfad", anwendung("Terminal=true\nPath=/srv\nExec=prog\n"),
                {"@T/term/x-terminal-emulator", "-e", "@T/bin/prog"}, "/srv", "@T/bin:@T/term");
        // @T/bin alone holds no terminal, so the row fails with ENOENT instead of
        // KeinAnwendungseintrag.
        scheitert("Terminal=true ohne Terminal", anwendung("Terminal=true\nExec=/bin/prog\n"), ENOENT);
        startet("Terminal=false", anwendung("Terminal=false\nExec=/bin/prog\n"), {"/bin/prog"}, {}, "@T/bin:@T/term");

        // A bare program name is found as execvp finds it.
        startet("Wort im Suchpfad", anwendung("Exec=prog x\n"), {"@T/bin/prog", "x"});
        scheitert("Schreibung zählt", anwendung("Exec=PROG\n"), ENOENT);
        // bin/text is not executable and is passed over; the executable bin2/text from the second
        // entry of the path is taken.
        startet("erste ausführbare Datei", anwendung("Exec=text\n"), {"@T/bin2/text"}, {}, "@T/bin:@T/bin2");
        scheitert("Ordner wird übergangen", anwendung("Exec=ordner\n"), ENOENT);
        scheitert("Wort nicht im Suchpfad", anwendung("Exec=fehlt\n"), ENOENT);
        // With an empty search path nothing is found, not even prog in the current folder.
        scheitert("leerer Suchpfad", anwendung("Exec=prog\n"), ENOENT, QString());
        // A word containing a slash stays as written and relative; it is neither searched nor made
        // absolute.
        startet("Pfad mit / wird nicht gesucht", anwendung("Exec=bin/prog\n"), {"bin/prog"});

        // An action: its own command line, expanded by the same rules; the
        // rest is the entry's (%c its name, Path, Terminal, Hidden, TryExec).
        const QByteArray neu = "[Desktop Action neu]\nName=New Window\nName[de]=Neues Fenster\n"
                               "Exec=prog --neues-fenster \"zwei Worte\" %U %c\n";
        aktionStartet("Aktion: ihr Exec", mitAktionen("neu;", neu), "neu",
                      {"@T/bin/prog", "--neues-fenster", "zwei Worte", "Schreiber"});
        aktionStartet("Aktion: Path und Terminal des Eintrags", mitAktionen("neu;", neu, "Path=/tmp\nTerminal=true\n"), "neu",
                      {"@T/term/x-terminal-emulator", "-e", "@T/bin/prog", "--neues-fenster", "zwei Worte", "Schreiber"}, "/tmp");
        // The group alone does not make an action; its id must also appear in Actions.
        aktionScheitert("Aktion nicht in Actions", mitAktionen("", neu), "neu", ungueltig);
        aktionScheitert("Aktion ohne Gruppe", mitAktionen("neu;", ""), "neu", ungueltig);
        aktionScheitert("Aktion ohne Exec", mitAktionen("neu;", "[Desktop Action neu]\nName=Neu\n"), "neu", ungueltig);
        aktionScheitert("Aktion eines versteckten Eintrags", mitAktionen("neu;", neu, "Hidden=true\n"), "neu", ungueltig);
        aktionScheitert("Aktion eines Eintrags ohne TryExec-Programm", mitAktionen("neu;", neu, "TryExec=fehlt\n"), "neu", ungueltig);
        aktionScheitert("Aktion mit unbekanntem Feldcode", mitAktionen("neu;", "[Desktop Action neu]\nName=Neu\nExec=prog %x\n"),
                        "neu", ungueltig);
        aktionScheitert("Programm der Aktion nicht da", mitAktionen("neu;", "[Desktop Action neu]\nName=Neu\nExec=fehlt\n"),
                        "neu", ENOENT);
    }
    void auswerten()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, suchPfad);
        QFETCH(QStringList, erwartet);
        QFETCH(QString, verzeichnis);
        QFETCH(int, code);
        QFETCH(QString, aktion);
        TestVerzeichnis t;
        t.ausfuehrbar(QStringLiteral("bin/prog"), "#!/bin/sh\n");
        t.datei(QStringLiteral("bin/text"), "#!/bin/sh\n");
        t.ordner(QStringLiteral("bin/ordner"));
        t.ausfuehrbar(QStringLiteral("bin2/text"), "#!/bin/sh\n");
        t.ausfuehrbar(QStringLiteral("term/x-terminal-emulator"), "#!/bin/sh\n");
        text.replace("@T", QFile::encodeName(t.pfad()));
        suchPfad.replace(QStringLiteral("@T"), t.pfad());

        Desktopeintrag::Aufruf aufruf;
        // Any code the call fails with is compared here, so a row that should start fails when the
        // call fails, and the reverse.
        QCOMPARE(codeVon([&] { aufruf = Desktopeintrag::Auswerten(text, kEintragPfad, suchPfad, aktion); }), code);
        if (code != 0)
            return;
        // The program is put before the arguments, so one comparison checks both together.
        QCOMPARE(QStringList{aufruf.programm} + aufruf.argumente, mitOrdner(erwartet, t.pfad()));
        QCOMPARE(aufruf.arbeitsverzeichnis, verzeichnis);
    }

    // What a slot's menu offers: the actions Actions lists, in its order,
    // each once, with its German name; only those a menu can start.
    void aktionen_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("erwartet"); // "id=Name"
        const QByteArray neu = "[Desktop Action neu]\nName=New Window\nName[de]=Neues Fenster\nExec=prog --neu\n";
        const QByteArray privat = "[Desktop Action privat]\nName=New Private Window\nExec=prog --privat\n";
        QTest::newRow("Reihenfolge von Actions, Name[de] vor Name")
            << mitAktionen("privat;neu;", neu + privat) << QStringList{"privat=New Private Window", "neu=Neues Fenster"};
        QTest::newRow("ohne Actions keine") << mitAktionen("", neu + privat) << QStringList{};
        QTest::newRow("doppelt genannt einmal") << mitAktionen("neu;neu;", neu) << QStringList{"neu=Neues Fenster"};
        // The last id needs no closing semicolon: "fehlt;neu" still lists neu.
        QTest::newRow("ohne Gruppe übergangen") << mitAktionen("fehlt;neu", neu) << QStringList{"neu=Neues Fenster"};
        QTest::newRow("ohne Exec übergangen")
            << mitAktionen("leer;neu;", "[Desktop Action leer]\nName=Leer\n" + neu) << QStringList{"neu=Neues Fenster"};
        QTest::newRow("ohne Name übergangen")
            << mitAktionen("stumm;neu;", "[Desktop Action stumm]\nExec=prog\n" + neu) << QStringList{"neu=Neues Fenster"};
        QTest::newRow("Name mit unbekanntem Escape übergangen")
            << mitAktionen("kaputt;neu;", "[Desktop Action kaputt]\nName=a\\q\nExec=prog\n" + neu) << QStringList{"neu=Neues Fenster"};
        // Actions in another group does not count; without [Desktop Entry] there are no actions.
        QTest::newRow("kein Eintrag") << QByteArray("[Anders]\nActions=neu;\n" + neu) << QStringList{};
    }
    void aktionen()
    {
        QFETCH(QByteArray, text);
        QStringList aktionen;
        for (const Desktopeintrag::Aktion &a : Desktopeintrag::Aktionen(text))
            aktionen << a.id + u'=' + a.name;
        QTEST(aktionen, "erwartet");
    }

    // What the desktop's launch feedback takes from the entry: a sequence
    // only where the program says when it is ready or its window can be told
    // by its class; a value of StartupNotify no menu understands means no
    // feedback, never an entry that does not start.
    void rueckmeldung_data()
    {
        QTest::addColumn<QByteArray>("zeilen");
        QTest::addColumn<bool>("startmeldung");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("klasse");
        QTest::newRow("StartupNotify=true") << QByteArray("StartupNotify=true\nName=Writer\nName[de]=Schreiber\nIcon=schreiber\n")
                                            << true << "Schreiber" << "schreiber" << "";
        QTest::newRow("StartupWMClass allein") << QByteArray("StartupWMClass=Schreiber\nName=Writer\n") << true << "Writer" << "" << "Schreiber";
        // StartupWMClass turns the feedback on even when StartupNotify=false.
        QTest::newRow("StartupNotify=false mit Klasse") << QByteArray("StartupNotify=false\nStartupWMClass=S\n") << true << "" << "" << "S";
        QTest::newRow("StartupNotify=false") << QByteArray("StartupNotify=false\nIcon=x\n") << false << "" << "x" << "";
        QTest::newRow("ohne beides") << QByteArray("Name=Writer\n") << false << "Writer" << "" << "";
        // An unknown value means no feedback, yet the entry still starts; rueckmeldung requires
        // code 0 for every row.
        QTest::newRow("StartupNotify=ja") << QByteArray("StartupNotify=ja\n") << false << "" << "" << "";
        // 1 is read as a true value.
        QTest::newRow("StartupNotify=1") << QByteArray("StartupNotify=1\n") << true << "" << "" << "";
    }
    void rueckmeldung()
    {
        QFETCH(QByteArray, zeilen);
        Desktopeintrag::Aufruf aufruf;
        // No search path is needed, since /bin/prog is absolute, and no action id is passed.
        QCOMPARE(codeVon([&] { aufruf = Desktopeintrag::Auswerten(anwendung("Exec=/bin/prog\n" + zeilen), kEintragPfad, {}); }), 0);
        QTEST(aufruf.startmeldung, "startmeldung");
        QTEST(aufruf.name, "name");
        QTEST(aufruf.symbol, "symbol");
        QTEST(aufruf.fensterklasse, "klasse");
    }

    // Whatever stands at the path, the read neither blocks nor reads without
    // end: only a regular file of at most 64 KiB, or a link to one, is an entry.
    void lesen_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("gelesen");
        QTest::newRow("Datei") << "datei" << true;
        QTest::newRow("Verknüpfung auf eine Datei") << "verknuepfung" << true;
        QTest::newRow("genau 64 KiB") << "64k" << true;
        QTest::newRow("ein Byte über 64 KiB") << "64k+1" << false;
        QTest::newRow("Pipe") << "pipe" << false;
        QTest::newRow("Ordner") << "ordner" << false;
        QTest::newRow("Gerät") << "geraet" << false;
        QTest::newRow("Verknüpfung ins Leere") << "insLeere" << false;
        QTest::newRow("fehlt") << "fehlt" << false;
    }
    void lesen()
    {
        QFETCH(QString, art);
        QFETCH(bool, gelesen);
        TestVerzeichnis t;
        const QString pfad = t.pfad(QStringLiteral("x.desktop"));
        const QByteArray klein = anwendung("Exec=/bin/prog\n");
        QByteArray inhalt = klein;
        if (art == QLatin1String("datei")) {
            t.datei(QStringLiteral("x.desktop"), klein);
        } else if (art == QLatin1String("verknuepfung")) {
            QVERIFY(QFile::link(t.datei(QStringLiteral("ziel"), klein), pfad));
        } else if (art.startsWith(QLatin1String("64k"))) {
            // Worked sizes: klein, one "#", 65536 − klein − 2 times x and one newline add up to
            // exactly 65536 bytes; "+1" adds one more newline, 65537.
            inhalt = klein + "#" + QByteArray(64 * 1024 - klein.size() - 2, 'x') + "\n";
            if (art.endsWith(QLatin1String("+1")))
                inhalt += "\n";
            t.datei(QStringLiteral("x.desktop"), inhalt);
        } else if (art == QLatin1String("pipe")) {
            // A FIFO with no writer would make an open for reading wait; the Waechter's writer
            // frees it if it does.
            QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0644), 0);
        } else if (art == QLatin1String("ordner")) {
            t.ordner(QStringLiteral("x.desktop"));
        } else if (art == QLatin1String("geraet")) {
            // A device reached through a link, whose read would never come to an end.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
        } else if (art == QLatin1String("insLeere")) {
            // A link whose target does not exist.
            QVERIFY(QFile::link(t.pfad(QStringLiteral("nirgends")), pfad));
        }
        // Started after the path has been set up, so its writer only ever meets the FIFO prepared
        // for this row.
        Waechter waechter(std::chrono::seconds(5), pipeSchreiber(pfad));

        QByteArray ergebnis;
        const int code = codeVon([&] { ergebnis = Desktopeintrag::Lesen(QFile::encodeName(pfad)); });

        // Stops the guard before the checks; eingegriffen tells whether it had to write to free
        // the read.
        waechter.fertig();
        QVERIFY2(!waechter.eingegriffen(), "the read waited");
        QCOMPARE(code, gelesen ? 0 : Fehlercode::KeinAnwendungseintrag);
        if (gelesen)
            QCOMPARE(ergebnis, inhalt);
    }

    void name_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("Name[de] vor Name") << anwendung("Name=Writer\nName[de]=Schreiber\nName[en]=Writer\n") << "Schreiber";
        QTest::newRow("nur Name") << anwendung("Name=Writer\nName[fr]=Écrivain\n") << "Writer";
        // A name for a region is not taken for plain de.
        QTest::newRow("Name[de_DE] ist nicht Name[de]") << anwendung("Name=Writer\nName[de_DE]=Schreiber\n") << "Writer";
        QTest::newRow("Escapes aufgelöst") << anwendung("Name[de]=\\sMein\\tSchreiber\n") << " Mein\tSchreiber";
        QTest::newRow("Name mit unbekanntem Escape") << anwendung("Name=a\\q\n") << "";
        QTest::newRow("ohne Name") << anwendung("Exec=/bin/prog\n") << "";
        // Name only needs the group; unlike Auswerten it also answers for a Link entry.
        QTest::newRow("auch ein Link hat einen Namen") << QByteArray("[Desktop Entry]\nType=Link\nName=Seite\n") << "Seite";
        QTest::newRow("andere Gruppe") << QByteArray("[Anders]\nName=Falsch\n") << "";
        // Text without a group header gives no name.
        QTest::newRow("nicht zu lesen") << QByteArray("Name=Falsch\n") << "";
        // The file is over the 64 KiB limit, so it is not read and the name is empty.
        QTest::newRow("über 64 KiB") << anwendung("Name=Gross\n#" + QByteArray(64 * 1024, 'x') + "\n") << "";
    }
    void name()
    {
        QFETCH(QByteArray, text);
        TestVerzeichnis t;
        const QString pfad = t.datei(QStringLiteral("Schreiber.desktop"), text);

        QTEST(Desktopeintrag::Name(QFile::encodeName(pfad)), "name");
    }

    void nameEinerPipe()
    {
        TestVerzeichnis t;
        const QString pfad = t.pfad(QStringLiteral("x.desktop"));
        QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0644), 0);
        Waechter waechter(std::chrono::seconds(5), pipeSchreiber(pfad));

        // An empty name is expected even if the guard had to free the read, so a waiting read
        // fails twice.
        QCOMPARE(Desktopeintrag::Name(QFile::encodeName(pfad)), QString());
        waechter.fertig();
        QVERIFY2(!waechter.eingegriffen(), "the read waited");
    }

    void istEintrag_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("eintrag");
        QTest::newRow("klein") << "/a/x.desktop" << true;
        QTest::newRow("groß, wie die Einstellungen") << "/A/X.DESKTOP" << true;
        QTest::newRow("gemischt") << "/a/Schreiber.DeskTop" << true;
        QTest::newRow("andere Endung") << "/a/x.desktop.bak" << false;
        // The ending must be ".desktop" with its dot; a name that merely ends in "desktop" is not
        // an entry.
        QTest::newRow("ohne Punkt") << "/a/xdesktop" << false;
        // Only the last part of the path counts; a folder named .desktop does not make its content
        // an entry.
        QTest::newRow("Ordner davor") << "/a.desktop/x" << false;
        // Letters outside ASCII that Unicode folds to 'k' and 's'.
        QTest::newRow("Kelvin-Zeichen") << QStringLiteral("/a/x.des\u212Atop") << false;
        QTest::newRow("langes s") << QStringLiteral("/a/x.de\u017Fktop") << false;
        // An empty path is never an entry.
        QTest::newRow("leer") << "" << false;
    }
    void istEintrag()
    {
        QFETCH(QString, pfad);
        QTEST(Desktopeintrag::IstEintrag(pfad), "eintrag");
    }
};

QTEST_GUILESS_MAIN(TestDesktopeintrag)
#include "tst_desktopeintrag.moc"
