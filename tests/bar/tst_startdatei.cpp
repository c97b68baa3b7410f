#include "Arbeitsstand.h"
#include "TestVerzeichnis.h"

#include "bar/Leisten.h"
#include "bar/ProgrammAufrufen.h"
#include "platform/desktop/EchterDesktop.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>
#include <optional>

// What a slot button's tooltip names against what its click really starts:
// real scripts under a temp folder, started through the real desktop with
// C: = "/" as on the user's machine. Each script writes its own label into
// one marker file, so the label tells which file ran.
namespace {

constexpr int kWarten = 10000;

// The scripts, by label: where each lies below the temp folder, and the file
// a tooltip names for it (an application entry's own path for the script
// its Exec runs).
struct Skript {
    const char *label;
    const char *datei;
    const char *genannt;
};
constexpr Skript kSkripte[] = {
    {"werk", "Werk/edit.sh", "Werk/edit.sh"},
    {"anders", "Anders/edit.sh", "Anders/edit.sh"},
    {"unter", "Werk/Unter/tool.sh", "Werk/Unter/tool.sh"},
    {"Prog", "Zwei/Prog", "Zwei/Prog"},
    {"prog", "Zwei/prog", "Zwei/prog"},
    {"suchpfad", "bin/werkzeug", "bin/werkzeug"},
    // A relative folder on the search path: the one below the slot's
    // directory, where the program runs, not the one below the directory
    // current before the launch.
    {"relativ-werk", "Werk/relbin/relwort", "Werk/relbin/relwort"},
    {"relativ-anders", "Anders/relbin/relwort", "Anders/relbin/relwort"},
    {"eintrag", "Skripte/eintrag.sh", "Werk/Feuer.desktop"},
};

QString genannt(const TestVerzeichnis &t, const QString &label)
{
    for (const Skript &s : kSkripte)
        if (label == QLatin1String(s.label))
            return t.pfad(QString::fromUtf8(s.genannt));
    return {};
}

void anlegen(TestVerzeichnis &t)
{
    const QByteArray marke = QFile::encodeName(t.pfad(QStringLiteral("marke")));
    for (const Skript &s : kSkripte) {
        t.ausfuehrbar(QString::fromUtf8(s.datei), "#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '%s' '" + QByteArray(s.label) + "' > '"
                                                      + marke + ".neu' && mv '" + marke + ".neu' '" + marke + "'\n");
    }
    t.datei(QStringLiteral("Werk/Feuer.desktop"), "[Desktop Entry]\nType=Application\nName=Feuer\nExec=\""
                                                      + QFile::encodeName(t.pfad(QStringLiteral("Skripte/eintrag.sh")))
                                                      + "\"\n");
}

// The real desktop, its message boxes written down instead of shown.
class StummerDesktop : public EchterDesktop {
public:
    QStringList codes;
    void ShowMessage(const QString &text, Symbol) override
    {
        if (text.startsWith(QLatin1String("Fehlercode: ")))
            codes << text.mid(12);
    }
};

}

class TestStartDatei : public QObject {
    Q_OBJECT

    std::optional<Arbeitsstand> stand_;

private slots:
    void init() { stand_.emplace(); }
    void cleanup() { stand_.reset(); }

    // Slot 1 holds datei and verzeichnis (%T: the temp folder's upper-cased
    // DOS path, %N: its native path). Before the click the current directory
    // is %T\ANDERS, and the search path holds %N/bin and "relbin".
    void tooltipNenntWasStartet_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("verzeichnis");
        QTest::addColumn<QString>("gestartet");  // the label; "" for nothing
        QTest::addColumn<QString>("tooltip");    // where nothing starts
        QTest::addColumn<QStringList>("codes");  // of the launch's failed steps

        const QString nichts;
        QTest::newRow("absoluter DOS-Pfad") << "%T\\WERK\\EDIT.SH" << "%T\\WERK" << "werk" << nichts << QStringList{};
        QTest::newRow("relativ zum Slot-Verzeichnis") << ".\\EDIT.SH" << "%T\\WERK" << "werk" << nichts << QStringList{};
        QTest::newRow("relativ mit Unterordner") << "UNTER\\TOOL.SH" << "%T\\WERK" << "unter" << nichts << QStringList{};
        QTest::newRow("laufwerksrelativ") << "C:EDIT.SH" << "%T\\WERK" << "werk" << nichts << QStringList{};
        // The directory change fails and the launch goes on where it was.
        QTest::newRow("relativ, Slot-Verzeichnis fehlt") << ".\\EDIT.SH" << "%T\\FEHLT" << "anders" << nichts << QStringList{"2"};
        QTest::newRow("nativer Pfad") << "%N/Werk/edit.sh" << "%T\\ANDERS" << "werk" << nichts << QStringList{};
        QTest::newRow("nur Schreibung verschieden: erster in Sortierfolge")
            << "%T\\ZWEI\\PROG" << "%T\\ZWEI" << "Prog" << nichts << QStringList{};
        QTest::newRow("exakte Schreibung gewinnt") << "%T\\Zwei\\prog" << "%T\\ZWEI" << "prog" << nichts << QStringList{};
        QTest::newRow("Wort im Suchpfad, andere Schreibung") << "WERKZEUG" << "%T\\WERK" << "suchpfad" << nichts << QStringList{};
        QTest::newRow("Wort im relativen Ordner des Suchpfads") << "RELWORT" << "%T\\WERK" << "relativ-werk" << nichts << QStringList{};
        // Without a separator a name is a command word, never a file in the
        // slot's directory.
        QTest::newRow("Wort mit Punkt nicht im Suchpfad") << "EDIT.SH" << "%T\\WERK" << nichts << "EDIT.SH" << QStringList{"2"};
        QTest::newRow("Wort nicht gefunden") << "GIBTSNICHT" << "%T\\WERK" << nichts << "GIBTSNICHT" << QStringList{"2"};
        QTest::newRow("Anwendungseintrag") << "%T\\WERK\\FEUER.DESKTOP" << "%T\\WERK" << "eintrag" << nichts << QStringList{};
        QTest::newRow("Anwendungseintrag relativ") << ".\\FEUER.DESKTOP" << "%T\\WERK" << "eintrag" << nichts << QStringList{};
        QTest::newRow("Datei fehlt") << "%T\\WERK\\FEHLT.SH" << "%T\\WERK" << nichts << "%N/Werk/FEHLT.SH" << QStringList{"2"};
        // Drive, directory and start each fail with it.
        QTest::newRow("Laufwerk gibt es nicht") << "Q:\\PROG.SH" << "Q:\\" << nichts << "Q:\\PROG.SH"
                                                << QStringList{"1000", "1000", "1000"};
    }
    void tooltipNenntWasStartet()
    {
        QFETCH(QString, datei);
        QFETCH(QString, verzeichnis);
        QFETCH(QString, gestartet);
        QFETCH(QString, tooltip);
        TestVerzeichnis t;
        anlegen(t);
        const auto ersetzt = [&](QString text) {
            return text.replace(QStringLiteral("%T"), dosGross(t.pfad())).replace(QStringLiteral("%N"), t.pfad());
        };
        qputenv("PATH", QFile::encodeName(t.pfad(QStringLiteral("bin"))) + ":relbin");
        StummerDesktop desktop;
        desktop.ChangeDrive(QStringLiteral("C"));
        desktop.ChangeDirectory(ersetzt(QStringLiteral("%T\\ANDERS")));
        EinstellDaten daten;
        for (const DateiFeld &f : DateiFelder())
            f.feld(daten) = QString::fromLatin1(f.standard);
        daten.ProgrammDatei[0] = ersetzt(datei);
        daten.ProgrammVerzeichnis[0] = ersetzt(verzeichnis);
        daten.TastenName[0] = QStringLiteral("Werk");
        Leisten leisten;

        const QString hinweis = StartDatei(daten, desktop.Drives(), 1);
        ProgrammAufrufen(daten, desktop, 1, leisten.Form(1));

        QTEST(desktop.codes, "codes");
        if (gestartet.isEmpty()) {
            // A start that fails runs nothing.
            QVERIFY(!t.gibt(QStringLiteral("marke")));
            QCOMPARE(hinweis, ersetzt(tooltip));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(t.gibt(QStringLiteral("marke")), kWarten);
        QCOMPARE(QString::fromUtf8(t.lies(QStringLiteral("marke"))), gestartet);
        QCOMPARE(hinweis, genannt(t, gestartet));
    }
};

QTEST_MAIN(TestStartDatei)
#include "tst_startdatei.moc"
