#include "platform/launch/Startmeldung.h"
#include "platform/launch/Startnachricht.h"

#include <QRegularExpression>
#include <QtTest>

using Startnachricht::Werte;

namespace {

// 45 bytes: three client messages.
const QByteArray kEnde = "remove: ID=ktflinko/startfenster/42-1_TIME123";

// The nummer-th client message of the text with its zero byte.
QByteArray teil(const QByteArray &text, int nummer)
{
    QByteArray stueck = (text + '\0').mid(nummer * 20, 20);
    stueck.resize(20, '\0');
    return stueck;
}

}

class TestStartnachricht : public QObject {
    Q_OBJECT

private slots:
    // What goes over the wire for a value, and that a reader gets the
    // value back from it.
    void quoting_data()
    {
        QTest::addColumn<QByteArray>("wert");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("schlicht") << QByteArray("Schreiber") << QByteArray("NAME=Schreiber");
        QTest::newRow("Leerzeichen") << QByteArray("Mein Schreiber") << QByteArray("NAME=\"Mein Schreiber\"");
        QTest::newRow("Anführungszeichen") << QByteArray("Sagt \"Hallo\"") << QByteArray("NAME=\"Sagt \\\"Hallo\\\"\"");
        QTest::newRow("Backslash") << QByteArray("C:\\TOOLS") << QByteArray("NAME=\"C:\\\\TOOLS\"");
        QTest::newRow("Backslash am Ende") << QByteArray("a\\") << QByteArray("NAME=\"a\\\\\"");
        QTest::newRow("alles") << QByteArray("\"a b\\\" c") << QByteArray("NAME=\"\\\"a b\\\\\\\" c\"");
        QTest::newRow("Gleichheitszeichen") << QByteArray("a=b") << QByteArray("NAME=a=b");
        QTest::newRow("UTF-8") << QByteArray("Größe") << QByteArray("NAME=Größe");
        QTest::newRow("leer") << QByteArray() << QByteArray("NAME=");
        // Other readers end a bare value at any white space.
        QTest::newRow("Tabulator") << QByteArray("a\tb") << QByteArray("NAME=\"a\tb\"");
        QTest::newRow("Zeilenumbruch") << QByteArray("a\nb") << QByteArray("NAME=\"a\nb\"");
        QTest::newRow("Wagenrücklauf am Ende") << QByteArray("a\r") << QByteArray("NAME=\"a\r\"");
    }
    void quoting()
    {
        QFETCH(QByteArray, wert);
        QFETCH(QByteArray, text);
        const QByteArray nachricht = Startnachricht::Schreiben("new", {{"ID", "x_TIME1"}, {"NAME", wert}});
        QCOMPARE(nachricht, "new: ID=x_TIME1 " + text);
        const auto gelesen = Startnachricht::Lesen(nachricht);
        QVERIFY(gelesen);
        QCOMPARE(gelesen->art, QByteArray("new"));
        QCOMPARE(gelesen->werte.value("NAME"), wert);
        QCOMPARE(gelesen->werte.value("ID"), QByteArray("x_TIME1"));
    }

    // Texts as other senders write them: a backslash outside quotes, several
    // blanks, a quote in the middle of a value.
    void lesen_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<QByteArray>("art");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("remove") << QByteArray("remove: ID=abc") << true << QByteArray("remove") << QByteArray("abc") << QByteArray();
        QTest::newRow("Backslash ohne Anführung") << QByteArray("new: ID=a NAME=Mein\\ Schreiber") << true << QByteArray("new")
                                                  << QByteArray("a") << QByteArray("Mein Schreiber");
        QTest::newRow("Anführung im Wort") << QByteArray("new: NAME=ab\"c d\"e ID=i") << true << QByteArray("new") << QByteArray("i")
                                           << QByteArray("abc de");
        QTest::newRow("viele Leerzeichen") << QByteArray("remove:   ID=x   ") << true << QByteArray("remove") << QByteArray("x") << QByteArray();
        QTest::newRow("offene Anführung") << QByteArray("new: ID=\"x") << false << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("ohne Doppelpunkt") << QByteArray("remove ID=x") << false << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("Paar ohne =") << QByteArray("remove: ID") << false << QByteArray() << QByteArray() << QByteArray();
    }
    void lesen()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, gueltig);
        const auto n = Startnachricht::Lesen(text);
        QCOMPARE(bool(n), gueltig);
        if (!n)
            return;
        QFETCH(QByteArray, art);
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, name);
        QCOMPARE(n->art, art);
        QCOMPARE(n->werte.value("ID"), id);
        QCOMPARE(n->werte.value("NAME"), name);
    }

    // The program gets the id and sends it back, often without quotes: the
    // part that names the program holds nothing that would end it early or
    // that a reader would take for its own.
    void startId_data()
    {
        QTest::addColumn<QByteArray>("programm");
        QTest::addColumn<QByteArray>("teil");
        QTest::newRow("schlicht") << QByteArray("gedit") << QByteArray("gedit");
        QTest::newRow("Punkt, Strich, Unterstrich") << QByteArray("org.x_y-2") << QByteArray("org.x_y-2");
        QTest::newRow("Leerzeichen und Anführungszeichen") << QByteArray("Mein \"Fenster\"") << QByteArray("Mein__Fenster_");
        QTest::newRow("Backslash, Gleichheitszeichen") << QByteArray("a\\b=c") << QByteArray("a_b_c");
        QTest::newRow("Steuerzeichen") << QByteArray("a\tb\nc\x7f") << QByteArray("a_b_c_");
        QTest::newRow("Schrägstrich, Doppelpunkt") << QByteArray("a/b:c") << QByteArray("a_b_c");
        QTest::newRow("UTF-8, Byte für Byte") << QByteArray("Größe") << QByteArray("Gr____e");
    }
    void startId()
    {
        QFETCH(QByteArray, programm);
        QFETCH(QByteArray, teil);
        const QByteArray id = Startmeldung::NeueId(programm, 4711);
        const QRegularExpression form(QStringLiteral("^ktflinko/(.*)/[0-9]+-[0-9]+_TIME4711$"));
        const auto treffer = form.match(QString::fromLatin1(id));
        QVERIFY2(treffer.hasMatch(), id.constData());
        QCOMPARE(treffer.captured(1).toLatin1(), teil);
        // Sent back bare, as many programs do, it reads as it was given.
        const auto gelesen = Startnachricht::Lesen("remove: ID=" + id);
        QVERIFY(gelesen);
        QCOMPARE(gelesen->werte.value("ID"), id);
    }

    // 20 bytes a client message, per sending window; a text whose beginning
    // was missed is not taken.
    void zusammensetzen()
    {
        const QByteArray text = kEnde;
        Startnachricht::Zusammensetzer z;
        QVERIFY(!z.Teil(7, true, teil(text, 0).constData()));
        QVERIFY(!z.Teil(9, false, teil("new: ID=fremd_und_lang_genug", 1).constData()));  // no beginning from 9
        QVERIFY(!z.Teil(9, true, teil("new: ID=abcdefghijklmnopqrstuvwxyz", 0).constData()));
        QVERIFY(!z.Teil(7, false, teil(text, 1).constData()));
        const auto fertig = z.Teil(7, false, teil(text, 2).constData());
        QVERIFY(fertig);
        QCOMPARE(*fertig, text);
        const auto anderes = z.Teil(9, false, teil("new: ID=abcdefghijklmnopqrstuvwxyz", 1).constData());
        QVERIFY(anderes);
        QCOMPARE(*anderes, QByteArray("new: ID=abcdefghijklmnopqrstuvwxyz"));
        // A new beginning drops what came before it.
        QVERIFY(!z.Teil(7, true, teil(text, 0).constData()));
        const auto kurz = z.Teil(7, true, teil("remove: ID=kurz", 0).constData());
        QVERIFY(kurz);
        QCOMPARE(*kurz, QByteArray("remove: ID=kurz"));
    }

    // Any client can send pieces under any window's name and never end its
    // text. What is held stays within the bound, the texts begun first go
    // first, and a message sent whole meanwhile still comes through.
    void fremdeSender_data()
    {
        QTest::addColumn<int>("sender");
        QTest::addColumn<int>("bytes");  // each, never ended
        QTest::newRow("20000 Sender zu 3 kB") << 20000 << 3000;
        QTest::newRow("ein Sender, 1 MB") << 1 << 1000000;
        QTest::newRow("viele kleine Anfänge") << 100000 << 20;
    }
    void fremdeSender()
    {
        QFETCH(int, sender);
        QFETCH(int, bytes);
        using Startnachricht::Zusammensetzer;
        Zusammensetzer z;
        const QByteArray stueck(20, 'x');
        qsizetype hoechstens = 0;
        bool fertigGemeldet = false;
        for (int s = 0; s < sender; ++s) {
            for (int ab = 0; ab < bytes; ab += 20) {
                fertigGemeldet |= bool(z.Teil(quint32(1000 + s), ab == 0, stueck.constData()));
                hoechstens = std::max(hoechstens, z.Gehalten());
            }
        }
        QVERIFY(!fertigGemeldet);
        QVERIFY2(hoechstens <= Zusammensetzer::GrenzeGesamt, QByteArray::number(hoechstens).constData());

        // The first sender's text went (with many senders: the oldest; with
        // one: too long); its end completes nothing.
        QVERIFY(!z.Teil(1000, false, teil("remove: ID=a", 0).constData()));
        // The last one's, begun last and not too long, is still held.
        if (qsizetype(bytes) <= Zusammensetzer::GrenzeNachricht) {
            const auto zuletzt = z.Teil(quint32(1000 + sender - 1), false, teil("", 0).constData());
            QVERIFY(zuletzt);
            QCOMPARE(zuletzt->size(), qsizetype((bytes + 19) / 20 * 20));
        }
        // A real message is whole within a moment.
        QVERIFY(!z.Teil(7, true, teil(kEnde, 0).constData()));
        QVERIFY(!z.Teil(7, false, teil(kEnde, 1).constData()));
        const auto echt = z.Teil(7, false, teil(kEnde, 2).constData());
        QVERIFY(echt);
        QCOMPARE(*echt, kEnde);

        z.Leeren();
        QCOMPARE(z.Gehalten(), qsizetype(0));
    }
};

QTEST_GUILESS_MAIN(TestStartnachricht)
#include "tst_startnachricht.moc"
