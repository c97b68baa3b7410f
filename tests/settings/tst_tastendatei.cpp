/*
 * Tests how the keys of program slots 1 to 6 are read. tastentext checks single key texts through
 * a read and write round trip with Tastentext. text feeds raw bytes to TastenAusText and checks
 * the keys and messages that result. datei builds the start folder in a temporary directory in
 * various shapes, records it with StartVerzeichnisMerken and reads through TastenLesen. alsText
 * turns a Tastenwahl into one string to compare, and kStandard is what every slot keeps when
 * nothing changes it.
 */
#include "TestVerzeichnis.h"
#include "platform/screen/Tastentext.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"
#include "settings/Tastendatei.h"

#include <QFile>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The keys of slots 1 … 6 as the user reads them, "-" for none.
QString alsText(const Tastenwahl &wahl)
{
    QStringList teile;
    // Each slot's key is optional; an empty one becomes "-", so a slot without a key still holds
    // its place in the joined string.
    for (const auto &taste : wahl.tasten)
        teile << (taste ? Tastentext::Schreiben(*taste) : QStringLiteral("-"));
    return teile.join(u' ');
}

// Expected whenever the file is absent or every line of it is refused.
const QString kStandard = QStringLiteral("Super+1 Super+2 Super+3 Super+4 Super+5 Super+6");

}

// The slots' keys: Super+1 … Super+6 unless the key file beside the
// settings says otherwise; a line it cannot take costs only that line.
class TestTastendatei : public QObject {
    Q_OBJECT

private slots:
    void tastentext_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gelesen");  // "" for no key
        QTest::newRow("Super") << "Super+1" << "Super+1";
        // Meta and Super name the same modifier; the written form always says Super.
        QTest::newRow("Meta, wie Qt es schreibt") << "Meta+1" << "Super+1";
        // Lower case is accepted and written back capitalised.
        QTest::newRow("klein geschrieben") << "super+f5" << "Super+F5";
        QTest::newRow("mehrere Modifikatoren") << "Ctrl+Alt+1" << "Ctrl+Alt+1";
        QTest::newRow("Umlaut") << "Super+ä" << "Super+Ä";
        // The last plus is the key itself, not a separator.
        QTest::newRow("Plus als Taste") << "Super++" << "Super++";
        QTest::newRow("Taste allein") << "F9" << "F9";
        // From here on every row gives no key: a German modifier name, a list, a bare modifier, a
        // trailing plus, spaces around the plus and a media key are all refused.
        QTest::newRow("deutscher Name") << "Strg+1" << "";
        QTest::newRow("zwei Tasten") << "Super+1, Super+2" << "";
        QTest::newRow("Modifikator allein") << "Super" << "";
        QTest::newRow("ohne Taste") << "Super+" << "";
        QTest::newRow("Leerzeichen im Namen") << "Super + 1" << "";
        QTest::newRow("Medientaste") << "Super+VolumeUp" << "";
    }
    void tastentext()
    {
        QFETCH(QString, text);
        QFETCH(QString, gelesen);
        const auto taste = Tastentext::Lesen(text);
        // An empty QString stands for "no key", matching the "" rows above.
        QCOMPARE(taste ? Tastentext::Schreiben(*taste) : QString(), gelesen);
    }

    void text_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QStringList>("meldungen");  // the start of each message, in order

        // An empty file changes nothing and says nothing.
        QTest::newRow("leer") << QByteArray() << kStandard << QStringList{};
        // CR LF endings, lines starting with ";" or "#", blank lines, a lower-case name and spaces
        // around "=" and the value are all taken; "Taste2=" with nothing after it clears slot 2
        // without a message.
        QTest::newRow("andere Tasten, CR LF, Kommentare")
            << QByteArray("; meine Tasten\r\n# Programm 2 ohne\r\nTaste1=Ctrl+Alt+1\r\nTaste2=\r\n\r\n  taste6 = Super+F6  \r\n")
            << "Ctrl+Alt+1 - Super+3 Super+4 Super+5 Super+F6" << QStringList{};
        // Two lines for one slot give no message; the later one wins.
        QTest::newRow("die letzte Zeile eines Slots gilt") << QByteArray("Taste1=F1\nTaste1=F2\n")
            << "F2 Super+2 Super+3 Super+4 Super+5 Super+6" << QStringList{};
        // Slot 1 takes slot 2's key; slot 2 is left without one, as asked.
        QTest::newRow("Taste eines anderen Slots") << QByteArray("Taste1=Super+2\n")
            << "Super+2 - Super+3 Super+4 Super+5 Super+6" << QStringList{};
        QTest::newRow("Tausch") << QByteArray("Taste1=Super+2\nTaste2=Super+1\n")
            << "Super+2 Super+1 Super+3 Super+4 Super+5 Super+6" << QStringList{};

        // An unreadable key leaves that slot's own key, and the message names it.
        QTest::newRow("falsche Taste behält die eigene") << QByteArray("Taste3=Strg+3\n") << kStandard
            << QStringList{"KtFlinko-Tasten.ini, Zeile 1: „Taste3=Strg+3“ wurde nicht verstanden. Für Programm 3 gilt weiter Super+3."};
        // Line numbers count the blank first line; a slot number 7, a name not of the form TasteN
        // and a line without "=" each end their message with a newline and name no slot.
        QTest::newRow("unbekannter Slot") << QByteArray("\nTaste7=Super+7\nTasten=1\nohne Gleichheitszeichen\n") << kStandard
            << QStringList{"KtFlinko-Tasten.ini, Zeile 2: „Taste7=Super+7“ wurde nicht verstanden.\n",
                           "KtFlinko-Tasten.ini, Zeile 3: „Tasten=1“ wurde nicht verstanden.\n",
                           "KtFlinko-Tasten.ini, Zeile 4: „ohne Gleichheitszeichen“ wurde nicht verstanden.\n"};
        QTest::newRow("zweimal dieselbe Taste") << QByteArray("Taste1=F1\nTaste2=F1\n")
            << "F1 Super+2 Super+3 Super+4 Super+5 Super+6"
            << QStringList{"KtFlinko-Tasten.ini, Zeile 2: „Taste2=F1“ nennt eine Taste, die KT-Flinko schon für etwas anderes nimmt. Für Programm 2 gilt weiter Super+2."};
        // Super+0 takes the keyboard to the bar; no slot gets it.
        QTest::newRow("die Taste der Leiste") << QByteArray("Taste4=Super+0\n") << kStandard
            << QStringList{"KtFlinko-Tasten.ini, Zeile 1: „Taste4=Super+0“ nennt eine Taste, die KT-Flinko schon für etwas anderes nimmt. Für Programm 4 gilt weiter Super+4."};
        // The refused line's own key went to slot 1: slot 2 has none.
        QTest::newRow("eigene Taste schon vergeben") << QByteArray("Taste1=Super+2\nTaste2=Super+2\n")
            << "Super+2 - Super+3 Super+4 Super+5 Super+6"
            << QStringList{"KtFlinko-Tasten.ini, Zeile 2: „Taste2=Super+2“ nennt eine Taste, die KT-Flinko schon für etwas anderes nimmt. Programm 2 hat keine Taste."};
        // The lone byte 0xE4 is not valid UTF-8; the message shows it as U+FFFD.
        QTest::newRow("kein UTF-8, keine Taste") << QByteArray("Taste5=Super+\xe4\n") << kStandard
            << QStringList{"KtFlinko-Tasten.ini, Zeile 1: „Taste5=Super+\uFFFD“ wurde nicht verstanden. Für Programm 5 gilt weiter Super+5."};
        // The quoted line stops after 60 characters, "Taste1=" and 53 x's, then an ellipsis; only
        // this prefix is checked.
        QTest::newRow("lange Zeile gekürzt") << QByteArray("Taste1=") + QByteArray(200, 'x') + '\n' << kStandard
            << QStringList{QStringLiteral("KtFlinko-Tasten.ini, Zeile 1: „Taste1=") + QString(53, u'x') + QStringLiteral("…“ wurde")};
    }
    void text()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, tasten);
        QFETCH(QStringList, meldungen);
        const Tastenwahl wahl = TastenAusText(text);
        QCOMPARE(alsText(wahl), tasten);
        // The number of messages must match exactly, while each text is checked only by its start.
        QCOMPARE(wahl.meldungen.size(), meldungen.size());
        for (qsizetype i = 0; i < meldungen.size(); ++i)
            QVERIFY2(wahl.meldungen[i].text.startsWith(meldungen[i]), qPrintable(wahl.meldungen[i].text));
    }

    // The file as it stands in the start folder.
    void datei_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<int>("code");  // the message's code, 0 for none
        // No file is normal: standard keys, no message.
        QTest::newRow("keine Datei") << "fehlt" << kStandard << 0;
        QTest::newRow("Datei") << "datei" << "F1 Super+2 Super+3 Super+4 Super+5 Super+6" << 0;
        // A link owned by the same user is followed.
        QTest::newRow("eigene Verknüpfung") << "verknuepfung" << "F1 Super+2 Super+3 Super+4 Super+5 Super+6" << 0;
        // Another user's link in a shared start folder: never followed.
        QTest::newRow("fremde Verknüpfung") << "fremd" << kStandard << int(Fehlercode::KeineDatei);
        // A folder or a FIFO under the file's name is reported with KeineDatei and the keys stay
        // standard.
        QTest::newRow("Ordner") << "ordner" << kStandard << int(Fehlercode::KeineDatei);
        QTest::newRow("FIFO") << "fifo" << kStandard << int(Fehlercode::KeineDatei);
        // Even the Taste1=F1 at its start is ignored once the file is too large.
        QTest::newRow("zu groß") << "gross" << kStandard << int(Fehlercode::DateiZuGross);
        // The start folder renamed, another in its place: not read, and
        // nothing said of a file that is optional.
        QTest::newRow("Startordner ersetzt") << "ersetzt" << kStandard << 0;
        // The folder moved away with nothing in its place gives no message either.
        QTest::newRow("Startordner fort") << "fort" << kStandard << 0;
    }
    void datei()
    {
        QFETCH(QString, art);
        QFETCH(QString, tasten);
        QFETCH(int, code);
        TestVerzeichnis tmp;
        // The byte-encoded path for the POSIX calls below.
        const QByteArray ziel = QFile::encodeName(tmp.pfad(QStringLiteral("start/KtFlinko-Tasten.ini")));
        // The start folder exists in every case before the file's shape is set up.
        tmp.ordner(QStringLiteral("start"));
        if (art == u"datei")
            tmp.datei(QStringLiteral("start/KtFlinko-Tasten.ini"), "Taste1=F1\n");
        else if (art == u"verknuepfung")
            QVERIFY(::symlink(QFile::encodeName(tmp.datei(QStringLiteral("woanders.ini"), "Taste1=F1\n")).constData(), ziel.constData()) == 0);
        else if (art == u"fremd") {
            // Only root may give a link to another user.
            if (::geteuid() != 0)
                QSKIP("a link of another user's needs root to make");
            QVERIFY(::symlink(QFile::encodeName(tmp.datei(QStringLiteral("privat.ini"), "Taste1=F1\n")).constData(), ziel.constData()) == 0);
            // lchown changes the owner of the link itself, not its target, to user and group
            // 65534.
            QVERIFY(::lchown(ziel.constData(), 65534, 65534) == 0);
        } else if (art == u"ordner")
            tmp.ordner(QStringLiteral("start/KtFlinko-Tasten.ini"));
        else if (art == u"fifo")
            QVERIFY(::mkfifo(ziel.constData(), 0600) == 0);
        else if (art == u"gross")
            tmp.datei(QStringLiteral("start/KtFlinko-Tasten.ini"), "Taste1=F1\n" + QByteArray(8192, '\n'));

        EinstellDaten daten;
        // A Windows-style name and the real host path are remembered; from here on the test
        // reaches the folder only through daten.
        StartVerzeichnisMerken(daten, QStringLiteral("C:\\START"), QFile::encodeName(tmp.pfad(QStringLiteral("start"))));
        // The file is written only after the folder was remembered, then the folder is renamed.
        // The standard keys expected show that neither the moved file (F1) nor a new one at the
        // old path (F2) is read.
        if (art == u"ersetzt" || art == u"fort") {
            tmp.datei(QStringLiteral("start/KtFlinko-Tasten.ini"), "Taste1=F1\n");
            QVERIFY(QDir().rename(tmp.pfad(QStringLiteral("start")), tmp.pfad(QStringLiteral("alt"))));
            if (art == u"ersetzt")
                tmp.datei(QStringLiteral("start/KtFlinko-Tasten.ini"), "Taste1=F2\n");
        }
        const Tastenwahl wahl = TastenLesen(daten);
        QCOMPARE(alsText(wahl), tasten);
        // At most one message is expected, and only where a code is given.
        QCOMPARE(wahl.meldungen.size(), code ? 1 : 0);
        if (code)
            QVERIFY2(wahl.meldungen[0].text.endsWith(QStringLiteral("Fehlercode: %1").arg(code)), qPrintable(wahl.meldungen[0].text));
    }
};

// The tests need no GUI application object.
QTEST_GUILESS_MAIN(TestTastendatei)
#include "tst_tastendatei.moc"
