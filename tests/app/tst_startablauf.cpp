#include "AnwendungUmgebung.h"
#include "Einstellungstext.h"
#include "FakeDesktop.h"
#include "OrdnerSyncScheitert.h"
#include "Schreibsperren.h"
#include "SichtbareLeiste.h"
#include "TestVerzeichnis.h"
#include "Waechter.h"

#include "app/Anwendung.h"
#include "dialog/EinstellForm.h"
#include "dialog/PositionsListe.h"
#include "settings/EinstellDaten.h"

#include <QCheckBox>
#include <QTimer>

#include <QDir>
#include <QtTest>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNeu = QStringLiteral("KtFlinko.ini wurde neu angelegt!");

}

using Einstellungstext::mit;
using Einstellungstext::standard;

class TestStartablauf : public QObject {
    Q_OBJECT

    using Umgebung = AnwendungUmgebung;

private slots:
    void fehlerTabelle_data()
    {
        QTest::addColumn<bool>("dateiDa");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("meldungen");
        QTest::addColumn<bool>("neuGeschrieben");
        QTest::addColumn<int>("form");
        QTest::addColumn<QPointF>("linksOben");  // of the shown form, twips

        // Screen 9600 x 7200 twips.
        QTest::newRow("erster Start") << false << QByteArray() << 1 << true << 1 << QPointF(22.5, 0);
        QTest::newRow("zweiter Start") << true << standard() << 0 << false << 1 << QPointF(22.5, 0);
        QTest::newRow("29 Zeilen") << true << standard().chopped(5) << 1 << true << 1 << QPointF(22.5, 0);
        QTest::newRow("Position x") << true << mit({{29, "x"}}) << 1 << true << 1 << QPointF(22.5, 0);
        // The placement failed and is not repeated: the bar keeps its design place.
        QTest::newRow("Abstand keine Zahl bei 6") << true << mit({{24, "2"}, {29, "6"}, {30, "viel"}}) << 1 << true << 1 << QPointF(60, 345);
        QTest::newRow("Abstand keine Zahl bei 7") << true << mit({{24, "2"}, {29, "7"}, {30, ""}}) << 1 << true << 1 << QPointF(60, 345);
        QTest::newRow("Abstand keine Zahl, nicht gebraucht") << true << mit({{24, "2"}, {29, "3"}, {30, ""}}) << 0 << false << 2 << QPointF(8040, 0);
        QTest::newRow("gespeicherte Leiste 4 bei Mitte") << true << mit({{24, "4"}, {29, "8"}}) << 0 << false << 4 << QPointF(4020, 1785);
        QTest::newRow("gespeicherte Leiste 7: keine gezeigt") << true << mit({{24, "7"}}) << 0 << false << 0 << QPointF();
        // No list entry 9: the list is given "Topleiste".
        QTest::newRow("Position 9: Topleiste") << true << mit({{24, "2"}, {29, "9"}}) << 0 << false << 2 << QPointF(4020, 0);
        QTest::newRow("Position 2.5 rundet auf 2") << true << mit({{24, "2"}, {29, "2.5"}}) << 0 << false << 2 << QPointF(0, 0);
    }
    void fehlerTabelle()
    {
        QFETCH(bool, dateiDa);
        QFETCH(QByteArray, inhalt);
        QFETCH(int, meldungen);
        QFETCH(bool, neuGeschrieben);
        QFETCH(int, form);
        Umgebung u;
        if (dateiDa)
            u.schreibe(inhalt);
        // The message comes before any bar is shown.
        u.desktop->beiMeldung = [&](const FakeDesktop::Meldung &) { QCOMPARE(sichtbareLeiste(u.leisten()), 0); };

        u.anwendung->StartAblauf();

        QCOMPARE(u.desktop->meldungen.size(), meldungen);
        for (const auto &m : u.desktop->meldungen) {
            QCOMPARE(m.text, kNeu);
            QCOMPARE(m.symbol, Symbol::Keins);
        }
        QCOMPARE(u.datei(), neuGeschrieben ? standard() : inhalt);
        // The damaged file is kept beside the new one.
        QCOMPARE(u.tmp.lies(QStringLiteral("start/KtFlinko.ini.bak")), neuGeschrieben && dateiDa ? inhalt : QByteArray());
        QCOMPARE(sichtbareLeiste(u.leisten()), form);
        if (form > 0) {
            const HauptForm &f = u.leisten().Form(form);
            QTEST(QPointF(f.Left(), f.Top()), "linksOben");
            QCOMPARE(f.Programm(1)->text(), u.daten.TastenName[0]);
        }
        QCOMPARE(u.daten.StartVerzeichnis, QStringLiteral("C:\\start"));
    }

    void positionAusTextVonAnderemVerzeichnis()
    {
        // The file is that of the directory current at start, wherever the
        // program file lies.
        Umgebung u;
        u.schreibe(mit({{13, "Editor"}}));
        u.anwendung->StartAblauf();
        QCOMPARE(u.desktop->meldungen.size(), 0);
        QCOMPARE(u.leisten().Form(1).Programm(1)->text(), QStringLiteral("Editor"));
    }

    void standardsNichtSchreibbar()
    {
        Umgebung u;
        u.schreibe(mit({{29, "x"}, {13, "Editor"}}));
        ::chmod(QFile::encodeName(u.tmp.pfad(QStringLiteral("start"))).constData(), 0555);
        {
            OhneDateiRechte gesperrt;
            u.anwendung->StartAblauf();
        }
        ::chmod(QFile::encodeName(u.tmp.pfad(QStringLiteral("start"))).constData(), 0755);
        // No claim that the file was written; the old file is untouched.
        QCOMPARE(u.desktop->meldungen.size(), 1);
        QVERIFY(u.desktop->meldungen[0].text.startsWith(QStringLiteral("KtFlinko.ini konnte nicht neu angelegt werden!\nFehlercode: 13")));
        QCOMPARE(u.datei(), mit({{29, "x"}, {13, "Editor"}}));
        QCOMPARE(sichtbareLeiste(u.leisten()), 1);
    }

    // The defaults took the damaged file's place, but the folder's sync
    // failed: the message says they were written, and that they are not
    // yet safe; the bar shows them.
    void standardsNichtSicher()
    {
        Umgebung u;
        u.schreibe(mit({{29, "x"}, {13, "Editor"}}));
        {
            OrdnerSyncScheitert scheitert;
            u.anwendung->StartAblauf();
        }
        QCOMPARE(u.desktop->meldungen.size(), 1);
        QCOMPARE(u.desktop->meldungen[0].text, QStringLiteral("KtFlinko.ini wurde neu angelegt!\nFehlercode: 5\nDie Datei "
                                                              "enthält die neuen Einstellungen, sie sind aber noch nicht sicher "
                                                              "auf dem Datenträger."));
        QCOMPARE(u.datei(), Einstellungstext::standard());
        QCOMPARE(u.leisten().Form(1).Programm(1)->text(), QStringLiteral("Frei"));
    }

    // The start directory is gone before the start-up looks at it: nothing
    // can be read or written, and still the bar comes, with the defaults.
    void startverzeichnisVerschwunden()
    {
        Umgebung u;
        QVERIFY(QDir(u.tmp.pfad(QStringLiteral("start"))).removeRecursively());
        u.anwendung->StartAblauf();
        QCOMPARE(u.desktop->meldungen.size(), 1);
        QCOMPARE(u.desktop->meldungen[0].text, QStringLiteral("KtFlinko.ini konnte nicht neu angelegt werden!\nFehlercode: 2"));
        QCOMPARE(sichtbareLeiste(u.leisten()), 1);
        QCOMPARE(u.leisten().Form(1).Programm(1)->text(), QStringLiteral("Frei"));
    }

    // A start directory whose DOS form names another place: its own file is
    // the one read, and the defaults go there when it has none.
    void startverzeichnisMitBackslash_data()
    {
        QTest::addColumn<bool>("dateiDa");
        QTest::newRow("Datei da") << true;
        QTest::newRow("erster Start") << false;
    }
    void startverzeichnisMitBackslash()
    {
        QFETCH(bool, dateiDa);
        TestVerzeichnis tmp;
        const QString start = tmp.ordner(QStringLiteral("a\\b"));
        if (dateiDa)
            tmp.datei(QStringLiteral("a\\b/KtFlinko.ini"), mit({{13, "Editor"}}));
        FakeDesktop desktop({{QLatin1Char('C'), tmp.pfad(), {}}}, start);
        EinstellDaten daten;
        Anwendung anwendung(desktop, daten);
        anwendung.StartAblauf();

        QCOMPARE(daten.StartVerzeichnis, QStringLiteral("C:\\a\\b"));
        QCOMPARE(desktop.meldungen.size(), dateiDa ? 0 : 1);
        if (!dateiDa)
            QCOMPARE(desktop.meldungen[0].text, kNeu);
        QCOMPARE(tmp.lies(QStringLiteral("a\\b/KtFlinko.ini")), dateiDa ? mit({{13, "Editor"}}) : standard());
        QCOMPARE(sichtbareLeiste(anwendung.LeistenFuerTests()), 1);
        QCOMPARE(anwendung.LeistenFuerTests().Form(1).Programm(1)->text(), dateiDa ? QStringLiteral("Editor") : QStringLiteral("Frei"));
    }

    // A pipe where the settings file should be: start-up does not wait for a
    // writer; the pipe counts as a damaged file.
    void einstellungsdateiIstPipe()
    {
        Umgebung u;
        const QByteArray pfad = QFile::encodeName(u.tmp.pfad(QStringLiteral("start/KtFlinko.ini")));
        QCOMPARE(::mkfifo(pfad.constData(), 0644), 0);
        // Should start-up wait for a writer after all, the watchdog gives it
        // one: and the test fails.
        bool gewartet = false;
        {
            Waechter waechter(std::chrono::seconds(5), [&] { return pipeFreigeben(pfad); });
            u.anwendung->StartAblauf();
            waechter.fertig();
            gewartet = waechter.eingegriffen();
        }
        QVERIFY2(!gewartet, "start-up waited for a writer");
        QCOMPARE(u.desktop->meldungen.size(), 1);
        QCOMPARE(u.desktop->meldungen[0].text, kNeu);
        QCOMPARE(u.datei(), standard());
        QCOMPARE(sichtbareLeiste(u.leisten()), 1);
    }

    // Step 5 fills in the dialog's position list, which loads the dialog
    // hidden, with no timer running; the list's change derives the index.
    void positionsschrittLaedtDialog_data()
    {
        QTest::addColumn<QByteArray>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("index");
        QTest::newRow("0") << QByteArray("0") << "Topleiste" << "0";
        QTest::newRow("8") << QByteArray("8") << "Mitte" << "8";
        QTest::newRow("6") << QByteArray("6") << "Links unten +" << "6";
        // A fraction rounds half to even; a number beyond the list is the top bar.
        QTest::newRow("3.5 rundet auf 4") << QByteArray("3.5") << "Links unten" << "4";
        QTest::newRow("4.5 rundet auf 4") << QByteArray("4.5") << "Links unten" << "4";
        QTest::newRow("4.500001 rundet auf 5") << QByteArray("4.500001") << "Rechts unten" << "5";
        QTest::newRow("0.49999999999999994 rundet auf 0") << QByteArray("0.49999999999999994") << "Topleiste" << "0";
        QTest::newRow("8.5 rundet auf 8") << QByteArray("8.5") << "Mitte" << "8";
        QTest::newRow("8.6 ist keine Position") << QByteArray("8.6") << "Topleiste" << "0";
        QTest::newRow("-0.5 rundet auf 0") << QByteArray("-0.5") << "Topleiste" << "0";
        QTest::newRow("-3") << QByteArray("-3") << "Topleiste" << "0";
        QTest::newRow("1e300") << QByteArray("1e300") << "Topleiste" << "0";
        QTest::newRow("nan") << QByteArray("nan") << "Topleiste" << "0";
    }
    void positionsschrittLaedtDialog()
    {
        QFETCH(QByteArray, position);
        QFETCH(QString, text);
        Umgebung u;
        u.schreibe(mit({{29, position}, {20, "1"}}));
        u.anwendung->StartAblauf();

        QVERIFY(u.anwendung->DialogFuerTests().GeladenFuerTests());
        EinstellForm &dialog = u.anwendung->DialogFuerTests().Form();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.Elemente().Combo1->Text(), text);
        QTEST(u.daten.PositionsIndex, "index");
        QVERIFY(!dialog.Elemente().Timer1->isActive());
        QVERIFY(dialog.Elemente().Flipper->isChecked());
        QCOMPARE(u.desktop->meldungen.size(), 0);
    }

    // When step 5 fails the dialog stays unloaded until the user opens it.
    void einstellungLaedtDialogNachFehlschlag()
    {
        Umgebung u;
        u.schreibe(mit({{29, "x"}}));
        u.anwendung->StartAblauf();
        QVERIFY(!u.anwendung->DialogFuerTests().GeladenFuerTests());

        u.leisten().Form(1).TasteEinstellung()->click();

        QVERIFY(u.anwendung->DialogFuerTests().GeladenFuerTests());
        EinstellForm &dialog = u.anwendung->DialogFuerTests().Form();
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.Elemente().Timer1->isActive());
        // Centred at Top 300 on the 9600 twips wide screen: the load step ran.
        QCOMPARE(QPointF(dialog.Left(), dialog.Top()), QPointF(1552.5, 300));
        // Start-up never set the list; the opening's own tick runs the
        // position rule, which takes the empty list as the top bar.
        QCOMPARE(dialog.Elemente().Combo1->Text(), QStringLiteral("Topleiste"));
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("0"));
    }

    void jedeLeisteOeffnetDenDialog_data()
    {
        QTest::addColumn<int>("form");
        for (int k = 1; k <= 5; ++k)
            QTest::addRow("HauptForm%d", k) << k;
    }
    void jedeLeisteOeffnetDenDialog()
    {
        QFETCH(int, form);
        Umgebung u;
        u.schreibe(mit({{20, "1"}}));
        u.anwendung->StartAblauf();
        EinstellForm &dialog = u.anwendung->DialogFuerTests().Form();
        // Unticked by the user: a second opening must not load again.
        dialog.Elemente().Flipper->setChecked(false);

        u.leisten().Form(form).TasteEinstellung()->click();
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.isModal());
        QVERIFY(!dialog.Elemente().Flipper->isChecked());
        QCOMPARE(&u.anwendung->DialogFuerTests().Form(), &dialog);
    }

    void beendenEndetSofortOhneSpeichern()
    {
        Umgebung u;
        u.schreibe(standard());
        u.anwendung->StartAblauf();
        u.daten.TastenName[0] = QStringLiteral("geändert");
        for (int k = 1; k <= 5; ++k) {
            u.desktop->protokoll.clear();
            u.leisten().Form(k).TasteBeenden()->click();
            QCOMPARE(u.desktop->protokoll, QStringList{QStringLiteral("EndProgram")});
        }
        QCOMPARE(u.datei(), standard());
    }
};

QTEST_MAIN(TestStartablauf)
#include "tst_startablauf.moc"
