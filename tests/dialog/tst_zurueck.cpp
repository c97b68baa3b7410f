#include "DialogUmgebung.h"
#include "OrdnerSyncScheitert.h"
#include "Schreibsperren.h"

#include <QDir>
#include <sys/stat.h>

using namespace Einstellungstext;

namespace {

// Runs f when the widget is hidden, before hide() returns.
class BeimVerstecken : public QObject {
public:
    BeimVerstecken(QWidget *w, std::function<void()> f) : f_(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide)
            f_();
        return false;
    }

private:
    std::function<void()> f_;
};

enum class Sperre { OrdnerWeg, OrdnerErsetzt, NurLesbar, PlatteVoll };

QPointF stelle(const HauptForm &f)
{
    return {f.Left(), f.Top()};
}

}

class TestZurueck : public QObject {
    Q_OBJECT

private slots:
    void reihenfolge()
    {
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        // A name the code page cannot hold comes back from the file as "?".
        DialogUmgebung::klick(u.c().EProgramm[0]);
        DialogUmgebung::klick(u.c().Text1);
        u.c().Text1->selectAll();
        // keyClicks takes ASCII only; an input method delivers the rest.
        u.c().Text1->insert(QStringLiteral("Ω"));
        QTest::keyClicks(u.c().Text1, QStringLiteral("mega"));
        DialogUmgebung::klick(u.c().Flipper);
        // As the refresh tick leaves them while the dialog is open.
        for (int k = 1; k <= 5; ++k)
            u.leisten.Form(k).setEnabled(false);

        bool versteckt = false;
        BeimVerstecken beobachter(u.form, [&] {
            versteckt = true;
            // Saved and read back before the dialog goes.
            QCOMPARE(zeile(u.datei(), 13), QByteArray("?mega"));
            QCOMPARE(zeile(u.datei(), 20), QByteArray("1"));
            for (int k = 1; k <= 5; ++k)
                QVERIFY(u.leisten.Form(k).isEnabled());
            QCOMPARE(u.leisten.Form(1).Programm(1)->text(), QStringLiteral("?mega"));
            // Where the open dialog's tick put them: the top bar.
            QCOMPARE(stelle(u.leisten.Form(1)), QPointF(22.5, 0));
            // What the file says from now on must be what the bars follow.
            u.tmp.datei(QStringLiteral("c/start/KtFlinko.ini"), mit({{13, "VonDatei"}, {20, "1"}, {29, "8"}}));
        });

        DialogUmgebung::klick(u.c().TasteUebernahme);

        QVERIFY(versteckt);
        QVERIFY(!u.form->isVisible());
        QCOMPARE(u.daten.TastenName[0], QStringLiteral("VonDatei"));
        QCOMPARE(u.daten.PositionsIndex, QStringLiteral("8"));
        // Mitte on a 9600 x 7200 twips screen.
        QCOMPARE(stelle(u.leisten.Form(1)), QPointF(22.5, 3457.5));
        QCOMPARE(stelle(u.leisten.Form(2)), QPointF(4020, 2145));
        QCOMPARE(u.desktop->meldungen.size(), 0);
        // Every file access entered the start directory first.
        QCOMPARE(u.desktop->CurrentDirectory(), QStringLiteral("C:\\start"));
    }

    void gespeicherteDatei()
    {
        DialogUmgebung u(standard(), [](TestVerzeichnis &t) { t.datei(QStringLiteral("c/Tools/edit.exe")); });
        QVERIFY(u.zeigen());
        u.daten.ProgrammVerzeichnis[2] = QStringLiteral("C:\\Tools");
        DialogUmgebung::klick(u.c().EProgramm[2]);
        QVERIFY(DialogUmgebung::klickAufZeile(u.c().Dateien, QStringLiteral("edit.exe")));
        QTest::keyClicks(u.c().Text1, QStringLiteral("Editor"));
        DialogUmgebung::klick(u.c().EndCheck);
        DialogUmgebung::klick(u.c().TasteUebernahme);

        QCOMPARE(u.datei(), mit({{3, "C:\\Tools"}, {9, "C:\\TOOLS\\EDIT.EXE"}, {15, "Editor"}, {25, "1"}}));
        QVERIFY(!u.form->isVisible());
    }

    // What makes a save fail, and how the folder comes back.
    void speichernScheitert_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("verbleib");  // what the message says became of the file
        const QString behalten = QStringLiteral("Die Datei behält ihren zuletzt gespeicherten Inhalt.");
        const QString fort = QStringLiteral("Der Ordner, in dem KT-Flinko gestartet wurde, ist nicht mehr an seinem Platz; "
                                            "die Datei ist mit ihm fort, und es wurde nichts geschrieben.");
        QTest::newRow("Ordner weg") << int(Sperre::OrdnerWeg) << 2 << fort;
        // Renamed, and another folder with a settings file of its own put
        // at its path: that file is not the bar's to write.
        QTest::newRow("Ordner ersetzt") << int(Sperre::OrdnerErsetzt) << 1009 << fort;
        QTest::newRow("nur lesbar") << int(Sperre::NurLesbar) << 13 << behalten;
        // As a full disk fails, for root too.
        QTest::newRow("Platte voll") << int(Sperre::PlatteVoll) << 27 << behalten;
    }

    void speichernScheitert()
    {
        QFETCH(int, art);
        QFETCH(int, code);
        QFETCH(QString, verbleib);
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().EProgramm[1]);
        u.tippen(QStringLiteral("Editor"));
        // Taken from the name box as the user leaves it for the return.
        DialogUmgebung::klick(u.c().Flipper);
        for (int k = 1; k <= 5; ++k)
            u.leisten.Form(k).setEnabled(false);
        const QString ordner = u.tmp.pfad(QStringLiteral("c/start"));
        const QString beiseite = u.tmp.pfad(QStringLiteral("c/beiseite"));
        const auto zurueck = [&] {
            const Sperre sperre = Sperre(art);
            if (sperre == Sperre::OrdnerWeg) {
                QVERIFY(QDir().rename(ordner, beiseite));
                DialogUmgebung::klick(u.c().TasteUebernahme);
                QVERIFY(QDir().rename(beiseite, ordner));
            } else if (sperre == Sperre::OrdnerErsetzt) {
                QVERIFY(QDir().rename(ordner, beiseite));
                u.tmp.datei(QStringLiteral("c/start/KtFlinko.ini"), "fremd");
                DialogUmgebung::klick(u.c().TasteUebernahme);
                QCOMPARE(u.tmp.lies(QStringLiteral("c/start/KtFlinko.ini")), QByteArray("fremd"));
                QVERIFY(QDir(ordner).removeRecursively());
                QVERIFY(QDir().rename(beiseite, ordner));
            } else if (sperre == Sperre::NurLesbar) {
                // A read-only folder with a read-only file: no way to write.
                const QByteArray nativ = QFile::encodeName(ordner);
                ::chmod((nativ + "/KtFlinko.ini").constData(), 0444);
                ::chmod(nativ.constData(), 0555);
                {
                    OhneDateiRechte gesperrt;
                    DialogUmgebung::klick(u.c().TasteUebernahme);
                }
                ::chmod(nativ.constData(), 0755);
                ::chmod((nativ + "/KtFlinko.ini").constData(), 0644);
            } else {
                DateiGroesseBegrenzt voll(64);
                DialogUmgebung::klick(u.c().TasteUebernahme);
            }
        };
        const QString frage = QStringLiteral("KtFlinko.ini konnte nicht gespeichert werden!\nFehlercode: %1\n%2\n"
                                             "Ihre Änderungen gelten nur, bis KT-Flinko beendet wird.").arg(code).arg(verbleib);

        // The user stays to edit on: nothing lost, the dialog is open with
        // every change, the bars wait.
        u.desktop->antworten = {true};
        zurueck();
        QCOMPARE(u.meldungen(), QStringList{frage});
        QCOMPARE(u.desktop->meldungen[0].symbol, Symbol::Warnung);
        QCOMPARE(u.desktop->fragen, QStringList{QStringLiteral("Weiter bearbeiten|Ohne Speichern zurück")});
        QCOMPARE(u.datei(), standard());
        QVERIFY(u.form->isVisible());
        QCOMPARE(u.daten.TastenName[1], QStringLiteral("Editor"));
        QCOMPARE(u.c().Text1->text(), QStringLiteral("Editor"));
        QVERIFY(u.c().EProgramm[1]->isChecked());
        QVERIFY(!u.leisten.Form(1).isEnabled());

        // Then goes back without saving: the bar is the user's again, with
        // the changes, and the file as it was.
        u.desktop->antworten = {false};
        zurueck();
        QCOMPARE(u.meldungen(), (QStringList{frage, frage}));
        QVERIFY(!u.form->isVisible());
        for (int k = 1; k <= 5; ++k)
            QVERIFY(u.leisten.Form(k).isEnabled());
        QCOMPARE(u.daten.TastenName[1], QStringLiteral("Editor"));
        QCOMPARE(u.daten.FlipperWert, QStringLiteral("1"));
        QCOMPARE(u.leisten.Form(1).Programm(2)->text(), QStringLiteral("Editor"));
        QCOMPARE(u.datei(), standard());

        // With the folder back, the next return saves it all.
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().TasteUebernahme);
        QCOMPARE(u.meldungen().size(), 2);
        QCOMPARE(u.datei(), mit({{2, "C:\\"}, {14, "Editor"}, {20, "1"}}));
        QVERIFY(!u.form->isVisible());
    }

    // The new file took the old one's place, but the folder's sync failed:
    // the file holds the changes, there is nothing to edit on for, and the
    // return goes back to the bar, saying the file is not yet safe.
    void gespeichertNichtSicher()
    {
        DialogUmgebung u;
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().EProgramm[1]);
        u.tippen(QStringLiteral("Editor"));
        DialogUmgebung::klick(u.c().Flipper);
        {
            OrdnerSyncScheitert scheitert;
            DialogUmgebung::klick(u.c().TasteUebernahme);
        }
        QCOMPARE(u.meldungen(), QStringList{QStringLiteral("KtFlinko.ini konnte nicht gespeichert werden!\nFehlercode: 5\n"
                                                           "Die Datei enthält die neuen Einstellungen, sie sind aber noch nicht "
                                                           "sicher auf dem Datenträger.")});
        QVERIFY(u.desktop->fragen.isEmpty());
        QVERIFY(!u.form->isVisible());
        QCOMPARE(u.datei(), mit({{2, "C:\\"}, {14, "Editor"}, {20, "1"}}));
        QCOMPARE(u.daten.TastenName[1], QStringLiteral("Editor"));
        QVERIFY(u.leisten.Form(1).isEnabled());
    }

    void platzierungScheitert()
    {
        DialogUmgebung u(mit({{29, "6"}, {30, "viel"}}));
        QVERIFY(u.zeigen());
        DialogUmgebung::klick(u.c().TasteUebernahme);

        QCOMPARE(u.meldungen(), QStringList{QStringLiteral("Die Leiste konnte nicht positioniert werden!\nFehlercode: 1002")});
        QCOMPARE(u.desktop->meldungen[0].symbol, Symbol::Warnung);
        QVERIFY(!u.form->isVisible());
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(stelle(u.leisten.Form(k)), QPointF(60, 345));
        // Saved as the open dialog's ticks left the record: the tools free
        // away from the top bar, the bar without tools chosen.
        QCOMPARE(u.datei(), mit({{19, "1"}, {24, "2"}, {29, "6"}, {30, "viel"}}));
    }

    void verstecktBleibtAllesStehen()
    {
        DialogUmgebung u(mit({{2, "C:\\Tools"}}), [](TestVerzeichnis &t) {
            t.datei(QStringLiteral("c/Tools/a.exe"));
            t.datei(QStringLiteral("c/Tools/b.com"));
        });
        QVERIFY(u.zeigen());
        const Steuerelemente &c = u.c();
        DialogUmgebung::klick(c.EProgramm[1]);
        DialogUmgebung::klick(c.ECOM);
        QVERIFY(DialogUmgebung::klickAufZeile(c.Dateien, QStringLiteral("b.com")));
        u.tippen(QStringLiteral("Bravo"));
        DialogUmgebung::klick(c.TasteUebernahme);
        QVERIFY(!u.form->isVisible());

        u.form->Oeffnen();
        QVERIFY(QTest::qWaitForWindowActive(u.form));
        QVERIFY(c.EProgramm[1]->isChecked());
        QCOMPARE(c.Laufwerk->Laufwerk(), QStringLiteral("C:"));
        QCOMPARE(c.Directory->Pfad(), QStringLiteral("C:\\Tools"));
        QCOMPARE(c.Dateien->Muster(), QStringLiteral("*.EXE;*.COM"));
        QCOMPARE(c.Dateien->EintraegeFuerTests(), (QStringList{"a.exe", "b.com"}));
        QCOMPARE(c.Dateien->Dateiname(), QStringLiteral("b.com"));
        QCOMPARE(c.Label1->text(), QStringLiteral("C:\\TOOLS\\B.COM"));
        QCOMPARE(c.Text1->text(), QStringLiteral("Bravo"));
        QVERIFY(c.ECOM->isChecked());
    }
};

QTEST_MAIN(TestZurueck)
#include "tst_zurueck.moc"
