#include "platform/drives/Laufwerke.h"
#include "platform/drives/Mounttabelle.h"
#include "platform/messages/PlatformError.h"

#include "Pruefhilfen.h"
#include "TestVerzeichnis.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

// Drives made of temp folders, C: = <tmp>/c, D: = <tmp>/d, and E: = <tmp>/c/mnt/usb,
// a drive mounted inside C:'s tree next to a plain folder "usb2" whose name
// starts the same. C: holds mixed-case names, including three folders that
// differ only in case.
struct Baum {
    TestVerzeichnis t;
    QList<Laufwerk> liste;

    Baum()
    {
        t.ordner("c/Programme/Spiele");
        t.ordner("c/daten");
        t.ordner("c/dAten");
        t.ordner("c/DATEN");
        t.datei("c/Texte/brief.txt", "Hallo");
        t.ordner("c/mnt/usb/Stick");
        t.ordner("c/mnt/usb2");
        t.ordner("d/Sub");
        liste = {
            {QChar(u'C'), t.pfad("c"), QString()},
            {QChar(u'D'), t.pfad("d"), QStringLiteral("d")},
            {QChar(u'E'), t.pfad("c/mnt/usb"), QStringLiteral("usb")},
        };
    }

    // Asks the list afresh on every call, so a test can take a drive away.
    Laufwerke::Quelle quelle()
    {
        return [this] { return liste; };
    }
};


}  // namespace

class TestLaufwerke : public QObject {
    Q_OBJECT

private slots:
    void zuNativ_data();
    void zuNativ();
    void wechsleVerzeichnis_data();
    void wechsleVerzeichnis();
    void wechsleVerzeichnisFehler_data();
    void wechsleVerzeichnisFehler();
    void wechsleLaufwerk_data();
    void wechsleLaufwerk();
    void jedesLaufwerkBehaeltSeinVerzeichnis();
    void verzeichnisPruefenAendertNichts();
    void laufwerkNichtBereit_data();
    void laufwerkNichtBereit();
    void verschwundenesVerzeichnisBleibtAktuell();
    void startverzeichnis_data();
    void startverzeichnis();
    void nativUndDos_data();
    void nativUndDos();
    void nativAufKeinemLaufwerk();
    void namenNichtUtf8_data();
    void namenNichtUtf8();
    void systemQuelle();
    void stabileBuchstaben();
    void stabileBuchstabenImPfad();
    void mountTabelle_data();
    void mountTabelle();
    void mountsKommenUndGehen();
};

// Resolution with C:\Programme as the current directory of the current drive
// C: and D:\Sub as the current directory of D:.
void TestLaufwerke::zuNativ_data()
{
    QTest::addColumn<QString>("dos");
    QTest::addColumn<QString>("nativ");  // below the temp folder

    QTest::newRow("Wurzel") << "C:\\" << "c";
    QTest::newRow("exakte Namen") << "C:\\Programme\\Spiele" << "c/Programme/Spiele";
    QTest::newRow("Gross/klein egal") << "c:\\PROGRAMME\\spiele" << "c/Programme/Spiele";
    QTest::newRow("Datei") << "C:\\texte\\BRIEF.TXT" << "c/Texte/brief.txt";
    QTest::newRow("exakt gewinnt klein") << "C:\\daten" << "c/daten";
    QTest::newRow("exakt gewinnt gemischt") << "C:\\dAten" << "c/dAten";
    QTest::newRow("Gleichstand: sortiert erster") << "C:\\DaTeN" << "c/DATEN";
    QTest::newRow("fehlt: wie geschrieben") << "C:\\programme\\Fehlt\\SPIELE" << "c/Programme/Fehlt/SPIELE";
    QTest::newRow("Schrägstriche, doppelt, am Ende") << "C:/programme//spiele\\\\" << "c/Programme/Spiele";
    QTest::newRow("Punkte") << "C:\\programme\\.\\spiele\\..\\..\\texte\\." << "c/Texte";
    QTest::newRow(".. an der Wurzel") << "C:\\..\\texte" << "c/Texte";
    QTest::newRow("relativ") << "spiele" << "c/Programme/Spiele";
    QTest::newRow("relativ leer") << "" << "c/Programme";
    QTest::newRow("relativ ..") << "..\\texte" << "c/Texte";
    QTest::newRow("gewurzelt") << "\\texte" << "c/Texte";
    QTest::newRow("laufwerksrelativ eigenes") << "C:spiele" << "c/Programme/Spiele";
    QTest::newRow("laufwerksrelativ anderes") << "d:" << "d/Sub";
    QTest::newRow("laufwerksrelativ anderes ..") << "D:..\\neu" << "d/neu";
    QTest::newRow("anderes absolut") << "d:\\SUB" << "d/Sub";
    QTest::newRow("eingehängt in C:") << "e:\\stick" << "c/mnt/usb/Stick";
}

void TestLaufwerke::zuNativ()
{
    QFETCH(QString, dos);
    QFETCH(QString, nativ);

    Baum b;
    Laufwerke l(b.quelle(), b.t.pfad("c/Programme"));
    l.WechsleVerzeichnis("D:\\Sub");

    QCOMPARE(l.ZuNativ(dos), b.t.pfad(nativ));
}

// The stored directory is the path with the names found on disk, whatever
// case was typed, and only the drive named in the path changes.
void TestLaufwerke::wechsleVerzeichnis_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("d");

    QTest::newRow("absolut, andere Schreibung") << "C:\\PROGRAMME\\SPIELE" << "C:\\Programme\\Spiele" << "D:\\";
    QTest::newRow("relativ, Backslash am Ende") << "spiele\\" << "C:\\Programme\\Spiele" << "D:\\";
    QTest::newRow("Wurzel") << "\\" << "C:\\" << "D:\\";
    QTest::newRow("zu viele ..") << "..\\.." << "C:\\" << "D:\\";
    QTest::newRow("Gleichstand") << "\\DaTeN\\." << "C:\\DATEN" << "D:\\";
    QTest::newRow("nur Laufwerk") << "c:" << "C:\\Programme" << "D:\\";
    QTest::newRow("anderes Laufwerk absolut") << "d:\\sub" << "C:\\Programme" << "D:\\Sub";
    QTest::newRow("anderes Laufwerk relativ") << "D:sub" << "C:\\Programme" << "D:\\Sub";
    QTest::newRow("anderes Laufwerk Schrägstriche") << "D:/Sub/" << "C:\\Programme" << "D:\\Sub";
}

void TestLaufwerke::wechsleVerzeichnis()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, c);
    QFETCH(QString, d);

    Baum b;
    Laufwerke l(b.quelle(), b.t.pfad("c/Programme"));
    l.WechsleVerzeichnis(eingabe);

    QCOMPARE(l.AktuellesLaufwerk(), QChar(u'C'));
    QCOMPARE(l.AktuellesVerzeichnis(), c);
    QCOMPARE(l.AktuellesVerzeichnis(QChar(u'C')), c);
    QCOMPARE(l.AktuellesVerzeichnis(QChar(u'D')), d);
}

void TestLaufwerke::wechsleVerzeichnisFehler_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<int>("code");

    QTest::newRow("fehlt absolut") << "C:\\fehlt" << ENOENT;
    QTest::newRow("fehlt relativ") << "fehlt\\spiele" << ENOENT;
    QTest::newRow("fehlt auf anderem Laufwerk") << "D:fehlt" << ENOENT;
    QTest::newRow("Datei") << "\\texte\\brief.txt\\" << ENOTDIR;
    QTest::newRow("unter einer Datei") << "C:\\texte\\brief.txt\\tiefer" << ENOTDIR;
    QTest::newRow("kein Laufwerk") << "F:\\" << Fehlercode::KeinLaufwerk;
    QTest::newRow("kein Laufwerk relativ") << "f:texte" << Fehlercode::KeinLaufwerk;
    QTest::newRow("kein Buchstabe") << "1:\\" << Fehlercode::KeinLaufwerk;
    // The system call would see "C:\\Programme" only.
    QTest::newRow("NUL im Namen") << QStringLiteral("C:\\Programme\\") + QChar(0) + QStringLiteral("x") << ENOENT;
    QTest::newRow("nur NUL") << QString(QChar(0)) << ENOENT;
}

void TestLaufwerke::wechsleVerzeichnisFehler()
{
    QFETCH(QString, eingabe);
    QFETCH(int, code);

    Baum b;
    Laufwerke l(b.quelle(), b.t.pfad("c/Programme"));
    l.WechsleVerzeichnis("D:\\Sub");

    QCOMPARE(codeVon([&] { l.WechsleVerzeichnis(eingabe); }), code);

    // A failed change leaves everything as it was.
    QCOMPARE(l.AktuellesLaufwerk(), QChar(u'C'));
    QCOMPARE(l.AktuellesVerzeichnis(), QStringLiteral("C:\\Programme"));
    QCOMPARE(l.AktuellesVerzeichnis(QChar(u'D')), QStringLiteral("D:\\Sub"));
}

void TestLaufwerke::wechsleLaufwerk_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QChar>("danach");

    QTest::newRow("klein") << "d" << 0 << QChar(u'D');
    QTest::newRow("mit Doppelpunkt") << "D:" << 0 << QChar(u'D');
    QTest::newRow("erster Buchstabe zählt") << "e:\\egal" << 0 << QChar(u'E');
    QTest::newRow("leer") << "" << Fehlercode::KeinLaufwerk << QChar(u'C');
    QTest::newRow("unbekannt") << "F:" << Fehlercode::KeinLaufwerk << QChar(u'C');
    QTest::newRow("kein Buchstabe") << "\\" << Fehlercode::KeinLaufwerk << QChar(u'C');
}

void TestLaufwerke::wechsleLaufwerk()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QChar, danach);

    Baum b;
    Laufwerke l(b.quelle(), b.t.pfad("c"));

    QCOMPARE(codeVon([&] { l.WechsleLaufwerk(text); }), code);
    QCOMPARE(l.AktuellesLaufwerk(), danach);
}

// The dialog's lists ask where a path leads without going there.
void TestLaufwerke::verzeichnisPruefenAendertNichts()
{
    Baum b;
    Laufwerke l(b.quelle(), b.t.pfad("c/Programme"));

    QCOMPARE(l.Verzeichnis("d:\\SUB"), QStringLiteral("D:\\Sub"));
    QCOMPARE(l.Verzeichnis("C:\\"), QStringLiteral("C:\\"));
    QCOMPARE(l.Verzeichnis("c:\\programme\\SPIELE\\"), QStringLiteral("C:\\Programme\\Spiele"));
    QCOMPARE(codeVon([&] { l.Verzeichnis("C:\\texte\\brief.txt"); }), ENOTDIR);
    QCOMPARE(codeVon([&] { l.Verzeichnis("F:\\"); }), Fehlercode::KeinLaufwerk);

    QCOMPARE(l.AktuellesLaufwerk(), QChar(u'C'));
    QCOMPARE(l.AktuellesVerzeichnis(), QStringLiteral("C:\\Programme"));
    QCOMPARE(l.AktuellesVerzeichnis(QChar(u'D')), QStringLiteral("D:\\"));
}

void TestLaufwerke::jedesLaufwerkBehaeltSeinVerzeichnis()
{
    Baum b;
    Laufwerke l(b.quelle(), b.t.pfad("c/Programme"));
    QCOMPARE(l.AktuellesVerzeichnis(QChar(u'd')), QStringLiteral("D:\\"));

    l.WechsleVerzeichnis("d:\\SUB");
    QCOMPARE(l.AktuellesVerzeichnis(), QStringLiteral("C:\\Programme"));

    l.WechsleLaufwerk("d");
    QCOMPARE(l.AktuellesVerzeichnis(), QStringLiteral("D:\\Sub"));

    // Relative paths now start from D:'s directory, C: keeps its own.
    l.WechsleVerzeichnis("..");
    QCOMPARE(l.AktuellesVerzeichnis(), QStringLiteral("D:\\"));
    l.WechsleVerzeichnis("C:spiele");
    QCOMPARE(l.AktuellesVerzeichnis(), QStringLiteral("D:\\"));
    QCOMPARE(l.AktuellesVerzeichnis(QChar(u'C')), QStringLiteral("C:\\Programme\\Spiele"));
    QCOMPARE(l.ZuNativ("\\sub"), b.t.pfad("d/Sub"));

    l.WechsleLaufwerk("C");
    QCOMPARE(l.AktuellesVerzeichnis(), QStringLiteral("C:\\Programme\\Spiele"));
    QCOMPARE(l.ZuNativ(".."), b.t.pfad("c/Programme"));

    l.WechsleLaufwerk("E");
    QCOMPARE(l.AktuellesVerzeichnis(), QStringLiteral("E:\\"));
    l.WechsleLaufwerk("D");
    QCOMPARE(l.AktuellesVerzeichnis(), QStringLiteral("D:\\"));
}

// D: goes away after it was used: its folder removed, replaced by a file, or
// no longer listed by the source at all.
void TestLaufwerke::laufwerkNichtBereit_data()
{
    QTest::addColumn<QString>("wie");
    QTest::addColumn<int>("code");

    QTest::newRow("Ordner entfernt") << "entfernt" << Fehlercode::LaufwerkNichtBereit;
    QTest::newRow("Datei statt Ordner") << "Datei" << Fehlercode::LaufwerkNichtBereit;
    QTest::newRow("nicht mehr gelistet") << "Liste" << Fehlercode::KeinLaufwerk;
}

void TestLaufwerke::laufwerkNichtBereit()
{
    QFETCH(QString, wie);
    QFETCH(int, code);

    Baum b;
    Laufwerke l(b.quelle(), b.t.pfad("c"));
    l.WechsleVerzeichnis("D:\\Sub");
    l.WechsleLaufwerk("D");

    if (wie == u"Liste") {
        b.liste.removeAt(1);
    } else {
        QVERIFY(QDir(b.t.pfad("d")).removeRecursively());
        if (wie == u"Datei")
            b.t.datei("d", "kein Ordner");
    }

    // Where the user is stays readable without touching the drive.
    QCOMPARE(l.AktuellesVerzeichnis(), QStringLiteral("D:\\Sub"));

    QCOMPARE(codeVon([&] { l.AktuellesVerzeichnis(QChar(u'D')); }), code);
    QCOMPARE(codeVon([&] { l.WechsleVerzeichnis("D:\\"); }), code);
    QCOMPARE(codeVon([&] { l.WechsleVerzeichnis("C:\\Programme"); }), 0);
    l.WechsleLaufwerk("C");
    QCOMPARE(codeVon([&] { l.WechsleLaufwerk("d:"); }), code);
    QCOMPARE(l.AktuellesVerzeichnis(), QStringLiteral("C:\\Programme"));

    // Mapping a path on a drive that is only not ready still works; opening
    // the result is what fails.
    if (code == Fehlercode::LaufwerkNichtBereit)
        QCOMPARE(l.ZuNativ("D:\\Sub\\x.txt"), b.t.pfad("d/Sub/x.txt"));
    else
        QCOMPARE(codeVon([&] { l.ZuNativ("D:\\Sub\\x.txt"); }), code);
}

void TestLaufwerke::verschwundenesVerzeichnisBleibtAktuell()
{
    Baum b;
    Laufwerke l(b.quelle(), b.t.pfad("c"));
    l.WechsleVerzeichnis("programme\\spiele");
    QVERIFY(QDir(b.t.pfad("c/Programme/Spiele")).removeRecursively());

    QCOMPARE(l.AktuellesVerzeichnis(), QStringLiteral("C:\\Programme\\Spiele"));
    QCOMPARE(l.AktuellesVerzeichnis(QChar(u'C')), QStringLiteral("C:\\Programme\\Spiele"));
    QCOMPARE(codeVon([&] { l.WechsleVerzeichnis("."); }), ENOENT);
    l.WechsleVerzeichnis("..");
    QCOMPARE(l.AktuellesVerzeichnis(), QStringLiteral("C:\\Programme"));
}

// The working directory the process starts in picks the drive with the
// longest root containing it.
void TestLaufwerke::startverzeichnis_data()
{
    QTest::addColumn<QString>("cwd");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("Wurzel") << "c" << "C:\\";
    QTest::newRow("Unterordner, Schrägstrich am Ende") << "c/Programme/Spiele/" << "C:\\Programme\\Spiele";
    QTest::newRow("anderes Laufwerk") << "d/Sub" << "D:\\Sub";
    QTest::newRow("eingehängt in C:") << "c/mnt/usb/Stick" << "E:\\Stick";
    QTest::newRow("nur gleicher Namensanfang") << "c/mnt/usb2" << "C:\\mnt\\usb2";
    QTest::newRow("auf keinem Laufwerk") << "anderswo" << "C:\\";
}

void TestLaufwerke::startverzeichnis()
{
    QFETCH(QString, cwd);
    QFETCH(QString, erwartet);

    Baum b;
    Laufwerke l(b.quelle(), b.t.pfad() + '/' + cwd);

    QCOMPARE(l.AktuellesLaufwerk(), erwartet.at(0));
    QCOMPARE(l.AktuellesVerzeichnis(), erwartet);
}

void TestLaufwerke::nativUndDos_data()
{
    QTest::addColumn<QString>("nativ");  // below the temp folder
    QTest::addColumn<QString>("dos");

    QTest::newRow("Wurzel C:") << "c" << "C:\\";
    QTest::newRow("Ordner") << "c/Programme/Spiele" << "C:\\Programme\\Spiele";
    QTest::newRow("Datei") << "c/Texte/brief.txt" << "C:\\Texte\\brief.txt";
    QTest::newRow("Gleichstand") << "c/dAten" << "C:\\dAten";
    QTest::newRow("Wurzel D:") << "d" << "D:\\";
    QTest::newRow("Ordner D:") << "d/Sub" << "D:\\Sub";
    QTest::newRow("eingehängt: Wurzel") << "c/mnt/usb" << "E:\\";
    QTest::newRow("eingehängt: Ordner") << "c/mnt/usb/Stick" << "E:\\Stick";
    QTest::newRow("nur gleicher Namensanfang") << "c/mnt/usb2" << "C:\\mnt\\usb2";
}

void TestLaufwerke::nativUndDos()
{
    QFETCH(QString, nativ);
    QFETCH(QString, dos);

    Baum b;
    Laufwerke l(b.quelle(), b.t.pfad("c"));

    QCOMPARE(l.ZuDos(b.t.pfad(nativ)), dos);
    QCOMPARE(l.ZuNativ(dos), b.t.pfad(nativ));
}

void TestLaufwerke::nativAufKeinemLaufwerk()
{
    Baum b;
    Laufwerke l(b.quelle(), b.t.pfad("c"));

    QCOMPARE(codeVon([&] { l.ZuDos(b.t.pfad("anderswo")); }), Fehlercode::KeinLaufwerk);
}

// Names on disk that no QString spells as they are: bytes that are not
// UTF-8 ("\xe4rger" decodes to "\ufffdrger", which names another file) and a
// leading byte order mark. The first is never taken for a typed name; the
// second matches with its mark. And a name beyond ASCII that a name typed in
// ASCII matches all the same.
void TestLaufwerke::namenNichtUtf8_data()
{
    QTest::addColumn<QString>("dos");
    QTest::addColumn<QString>("nativ");  // below C:'s root
    const QString ersatz(QChar(0xFFFD));
    const QString marke(QChar(0xFEFF));
    QTest::newRow("nicht UTF-8 passt auf nichts") << "C:\\" + ersatz + "RGER\\X" << ersatz + "RGER/X";
    QTest::newRow("Ersatzzeichen im Namen auf der Platte") << "C:\\" + ersatz + "BER" << ersatz + "ber";
    QTest::newRow("Byte-Order-Mark bleibt im Namen") << "C:\\" + marke + "MARKE\\DRIN" << marke + "Marke/drin";
    QTest::newRow("ohne Byte-Order-Mark kein Treffer") << "C:\\MARKE" << "MARKE";
    // The Kelvin sign folds to "k": a name on disk beyond ASCII can match
    // one typed in ASCII, and ties still go by sorted order.
    const QString kelvin(QChar(0x212A));
    QTest::newRow("Kelvin-Zeichen wie k") << "C:\\KELVIN" << kelvin + "elvin";
    QTest::newRow("ASCII vor Kelvin-Zeichen") << "C:\\KALT" << "kalt";
}

void TestLaufwerke::namenNichtUtf8()
{
    QFETCH(QString, dos);
    QFETCH(QString, nativ);
    TestVerzeichnis t;
    const QByteArray c = QFile::encodeName(t.ordner("c"));
    for (const QByteArray &name : {QByteArray("\xe4rger"), QByteArray("\xef\xbf\xbd" "ber"), QByteArray("\xef\xbb\xbf" "Marke"),
                                   QByteArray("\xef\xbb\xbf" "Marke/drin"), QByteArray("\xe2\x84\xaa" "elvin"),
                                   QByteArray("\xe2\x84\xaa" "alt"), QByteArray("kalt")})
        QVERIFY(::mkdir((c + '/' + name).constData(), 0755) == 0);
    Laufwerke l([&] { return QList<Laufwerk>{{QChar(u'C'), t.pfad("c"), QString()}}; }, t.pfad("c"));

    QCOMPARE(l.ZuNativ(dos), t.pfad("c") + u'/' + nativ);
}

void TestLaufwerke::systemQuelle()
{
    const QList<Laufwerk> liste = Laufwerke::SystemQuelle()();

    QVERIFY(!liste.isEmpty());
    QCOMPARE(liste.first().buchstabe, QChar(u'C'));
    QCOMPARE(liste.first().wurzel, QStringLiteral("/"));
    QCOMPARE(liste.first().bezeichnung, QString());
    QVERIFY(liste.size() <= 24);

    // Whatever is mounted on this machine: the extra drives follow from D: on,
    // one letter each, in the order of their mount points.
    for (qsizetype i = 1; i < liste.size(); ++i) {
        const Laufwerk &lw = liste.at(i);
        QCOMPARE(lw.buchstabe, QChar(char16_t(u'C' + i)));
        QVERIFY2(lw.wurzel.startsWith("/media/") || lw.wurzel.startsWith("/run/media/") || lw.wurzel.startsWith("/mnt/"),
                 qPrintable(lw.wurzel));
        QCOMPARE(lw.bezeichnung, QFileInfo(lw.wurzel).fileName());
        if (i > 1)
            QVERIFY(liste.at(i - 1).wurzel < lw.wurzel);
    }

    Laufwerke l(Laufwerke::SystemQuelle(), QStringLiteral("/tmp"));
    QCOMPARE(l.AktuellesVerzeichnis(), QStringLiteral("C:\\tmp"));
    QCOMPARE(l.ZuNativ("C:\\TMP"), QStringLiteral("/tmp"));
}

// A mount keeps its letter for as long as it is mounted; a new one takes the
// first free letter.
void TestLaufwerke::stabileBuchstaben()
{
    QStringList gemountet{QStringLiteral("/media/b")};
    const Laufwerke::Quelle quelle = Laufwerke::StabileBuchstaben([&] { return gemountet; });
    const auto buchstaben = [&] {
        QStringList aus;
        for (const Laufwerk &l : quelle())
            aus << QString(l.buchstabe) + u'=' + l.wurzel;
        return aus;
    };

    QCOMPARE(buchstaben(), (QStringList{"C=/", "D=/media/b"}));
    // A stick whose name sorts first does not push /media/b to E:.
    gemountet = QStringList{QStringLiteral("/media/a"), QStringLiteral("/media/b")};
    QCOMPARE(buchstaben(), (QStringList{"C=/", "D=/media/b", "E=/media/a"}));
    // /media/b goes: its letter is free, and /media/a stays on E:.
    gemountet = QStringList{QStringLiteral("/media/a")};
    QCOMPARE(buchstaben(), (QStringList{"C=/", "E=/media/a"}));
    gemountet = QStringList{QStringLiteral("/media/a"), QStringLiteral("/media/c"), QStringLiteral("/mnt/d")};
    QCOMPARE(buchstaben(), (QStringList{"C=/", "D=/media/c", "E=/media/a", "F=/mnt/d"}));

    // The first look hands the letters out by name, as the list is sorted;
    // beyond Z: there are none.
    QStringList viele;
    for (int i = 0; i < 30; ++i)
        viele << QStringLiteral("/mnt/m%1").arg(i, 2, 10, QLatin1Char('0'));
    const QList<Laufwerk> alle = Laufwerke::StabileBuchstaben([&] { return viele; })();
    QCOMPARE(alle.size(), 24);
    QCOMPARE(alle.at(1).wurzel, QStringLiteral("/mnt/m00"));
    QCOMPARE(alle.last().buchstabe, QChar(u'Z'));
    QCOMPARE(alle.last().wurzel, QStringLiteral("/mnt/m22"));
}

// A path that the settings hold keeps leading to the same stick when another
// one is plugged in.
void TestLaufwerke::stabileBuchstabenImPfad()
{
    TestVerzeichnis t;
    t.ordner("media/zstick/Tools");
    t.ordner("media/astick/Tools");
    QStringList gemountet{t.pfad("media/zstick")};
    Laufwerke l(Laufwerke::StabileBuchstaben([&] { return gemountet; }), t.pfad());
    QCOMPARE(l.ZuNativ("D:\\Tools"), t.pfad("media/zstick/Tools"));
    gemountet.prepend(t.pfad("media/astick"));
    QCOMPARE(l.ZuNativ("D:\\Tools"), t.pfad("media/zstick/Tools"));
    QCOMPARE(l.ZuNativ("E:\\Tools"), t.pfad("media/astick/Tools"));
}

void TestLaufwerke::mountTabelle_data()
{
    QTest::addColumn<QByteArray>("tabelle");
    QTest::addColumn<QStringList>("punkte");

    QTest::newRow("leer") << QByteArray() << QStringList();
    QTest::newRow("nur System") << QByteArray("/dev/vda / ext4 rw 0 0\nproc /proc proc rw 0 0\n") << QStringList();
    QTest::newRow("sortiert, einmal") << QByteArray("/dev/sdc1 /mnt/z vfat rw 0 0\n/dev/sdb1 /media/anna/STICK vfat rw 0 0\n"
                                                  "/dev/sdc1 /mnt/z vfat rw 0 0\n/dev/sr0 /run/media/anna/CD iso9660 ro 0 0")
                                      << QStringList{"/media/anna/STICK", "/mnt/z", "/run/media/anna/CD"};
    QTest::newRow("Blank und Backslash") << QByteArray("/dev/sdb1 /media/Mein\\040Stick\\134x vfat rw 0 0\n")
                                         << QStringList{"/media/Mein Stick\\x"};
    QTest::newRow("der Ort selbst zählt nicht") << QByteArray("tmpfs /mnt tmpfs rw 0 0\ntmpfs /media2/x tmpfs rw 0 0\n") << QStringList();
    // mount -t tmpfs "" /media/leer: the kernel writes an empty source.
    QTest::newRow("leere Quelle") << QByteArray(" /media/leer tmpfs rw 0 0\n/dev/sdb1 /media/stick vfat rw 0 0\n")
                                  << QStringList{"/media/leer", "/media/stick"};
    QTest::newRow("kaputte Zeilen") << QByteArray("\n \nx\n/dev/a /mnt/\\04 y\n/dev/b /mnt/ende") << QStringList{"/mnt/\\04", "/mnt/ende"};
}

void TestLaufwerke::mountTabelle()
{
    QFETCH(QByteArray, tabelle);
    QTEST(Laufwerke::ZusatzMountpunkte(tabelle), "punkte");
}

// The system's drives while mounts come and go, in a mount namespace of the
// test's own with an empty /mnt: the table is read again after each change
// and only then, the first look after a mount sees it (no event loop runs
// here), and a mount keeps its letter while others come and go.
void TestLaufwerke::mountsKommenUndGehen()
{
    if (::unshare(CLONE_NEWNS) != 0)
        QSKIP("no mount namespace of our own (needs CAP_SYS_ADMIN)");
    // Nothing mounted here reaches the namespace the test was started in.
    QVERIFY(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0);
    if (::mount("ktf", "/mnt", "tmpfs", 0, nullptr) != 0)
        QSKIP("no tmpfs to mount on /mnt");
    const auto aufraeumen = qScopeGuard([] { ::umount2("/mnt", MNT_DETACH); });
    for (const char *ort : {"/mnt/alpha", "/mnt/beta"})
        QVERIFY(::mkdir(ort, 0755) == 0);
    const auto einhaengen = [](const char *ort) { return ::mount("ktf", ort, "tmpfs", 0, nullptr) == 0; };
    const auto aushaengen = [](const char *ort) { return ::umount2(ort, MNT_DETACH) == 0; };
    // Only our two places: the machine's own mounts below /mnt stay listed
    // in the table, hidden under the empty /mnt.
    const auto unsere = [](const QStringList &punkte) {
        return punkte.filter(QRegularExpression(QStringLiteral("^/mnt/(alpha|beta)$")));
    };

    Mounttabelle tabelle;
    QCOMPARE(unsere(tabelle.Mountpunkte()), QStringList());
    QCOMPARE(tabelle.Lesungen(), 1);
    tabelle.Mountpunkte();
    tabelle.Mountpunkte();
    QCOMPARE(tabelle.Lesungen(), 1);

    QVERIFY(einhaengen("/mnt/beta"));
    QCOMPARE(unsere(tabelle.Mountpunkte()), QStringList{"/mnt/beta"});
    QCOMPARE(tabelle.Lesungen(), 2);
    QCOMPARE(unsere(tabelle.Mountpunkte()), QStringList{"/mnt/beta"});
    QCOMPARE(tabelle.Lesungen(), 2);

    // The program's own source: beta takes the first free letter, alpha,
    // sorted before it, the next one, and a path on beta stays on beta.
    Laufwerke l(Laufwerke::SystemQuelle(), QStringLiteral("/"));
    const auto buchstabe = [&](const QString &wurzel) {
        for (const Laufwerk &lw : l.Liste())
            if (lw.wurzel == wurzel)
                return lw.buchstabe;
        return QChar();
    };
    const QChar beta = buchstabe(QStringLiteral("/mnt/beta"));
    QVERIFY(!beta.isNull());
    const QString aufBeta = QString(beta) + QStringLiteral(":\\");
    QCOMPARE(l.ZuNativ(aufBeta), QStringLiteral("/mnt/beta"));
    QVERIFY(einhaengen("/mnt/alpha"));
    QCOMPARE(buchstabe(QStringLiteral("/mnt/beta")), beta);
    const QChar alpha = buchstabe(QStringLiteral("/mnt/alpha"));
    QVERIFY(!alpha.isNull() && alpha > beta);
    QCOMPARE(l.ZuNativ(aufBeta), QStringLiteral("/mnt/beta"));

    // beta goes: its letter names no drive, alpha keeps its own.
    QVERIFY(aushaengen("/mnt/beta"));
    QCOMPARE(buchstabe(QStringLiteral("/mnt/beta")), QChar());
    QCOMPARE(codeVon([&] { l.ZuNativ(aufBeta); }), Fehlercode::KeinLaufwerk);
    QCOMPARE(buchstabe(QStringLiteral("/mnt/alpha")), alpha);
    QCOMPARE(unsere(tabelle.Mountpunkte()), QStringList{"/mnt/alpha"});
    QCOMPARE(tabelle.Lesungen(), 3);
}

QTEST_GUILESS_MAIN(TestLaufwerke)
#include "tst_laufwerke.moc"
