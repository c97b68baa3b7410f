#include "AnwendungUmgebung.h"
#include "Einstellungstext.h"
#include "OrdnerSyncScheitert.h"
#include "Schreibsperren.h"

#include "bar/ProgrammAblage.h"
#include "dialog/EinstellForm.h"
#include "dialog/KlickLabel.h"
#include "dialog/NamensFeld.h"

#include <QMimeData>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using Einstellungstext::zeile;

namespace {

constexpr Qt::DropActions kAlleAktionen = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// Under C: (the temp folder): programs, scripts, entries, links, and what is
// never a program to drop.
void ablagenAnlegen(TestVerzeichnis &c)
{
    const auto datei = [&](const QString &relativ, mode_t modus, const QByteArray &inhalt = {}) {
        QVERIFY(::chmod(qPrintable(c.datei(relativ, inhalt)), modus) == 0);
    };
    datei(QStringLiteral("Programme/prog"), 0755);
    datei(QStringLiteral("wurzelprog"), 0755);
    datei(QStringLiteral("Programme/lauf.sh"), 0644);
    datei(QStringLiteral("Programme/alt.exe"), 0644);
    datei(QStringLiteral("Programme/Feuer.desktop"), 0644,
          "[Desktop Entry]\nType=Application\nName=Fire\nName[de]=Feuerfuchs\nExec=feuer\n");
    datei(QStringLiteral("Programme/nur.desktop"), 0644, "[Desktop Entry]\nType=Application\nName=Nur Name\nExec=nur\n");
    datei(QStringLiteral("Programme/umbruch.desktop"), 0644, "[Desktop Entry]\nType=Application\nName=Zwei\\nZeilen\nExec=x\n");
    datei(QStringLiteral("Programme/daten.txt"), 0644);
    datei(QStringLiteral("Programme/.versteckt"), 0755);
    datei(QStringLiteral("Programme/zeilen\nbruch"), 0755);
    datei(QStringLiteral("Programme/rück\\strich"), 0755);
    datei(QStringLiteral("Programme/grün"), 0755);
    datei(QStringLiteral("Programme/5µm"), 0755);
    datei(QStringLiteral("Programme/Łódź"), 0755);
    datei(QStringLiteral("Geschlossen/prog"), 0755);
    QVERIFY(::chmod(qPrintable(c.pfad(QStringLiteral("Geschlossen"))), 0711) == 0);
    datei(QStringLiteral("Zwei/Prog"), 0755);
    datei(QStringLiteral("Zwei/prog"), 0755);
    c.ordner(QStringLiteral("Programme/Ordner"));
    QVERIFY(::mkfifo(qPrintable(c.pfad(QStringLiteral("Programme/rohr"))), 0755) == 0);
    QVERIFY(::symlink("prog", qPrintable(c.pfad(QStringLiteral("Programme/verweis")))) == 0);
    QVERIFY(::symlink("fehlt", qPrintable(c.pfad(QStringLiteral("Programme/tot")))) == 0);
}

QMimeData *dateiDaten(const QList<QUrl> &urls)
{
    auto *daten = new QMimeData;
    daten->setUrls(urls);
    return daten;
}

// A drag with mime entering button, then dropped there: whether the enter was
// taken, and with which action.
struct Ergebnis {
    bool eintritt = false;
    bool abgelegt = false;
    Qt::DropAction aktion = Qt::IgnoreAction;
};
Ergebnis ziehen(QWidget *taste, const QMimeData &mime, Qt::DropActions aktionen = kAlleAktionen,
               const std::function<void()> &nachDemDrop = {})
{
    Ergebnis e;
    const QPoint mitte = taste->rect().center();
    QDragEnterEvent eintritt(mitte, aktionen, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(taste, &eintritt);
    e.eintritt = eintritt.isAccepted();
    QDropEvent drop(mitte, aktionen, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QCoreApplication::sendEvent(taste, &drop);
    e.abgelegt = drop.isAccepted();
    e.aktion = drop.dropAction();
    if (nachDemDrop)
        nachDemDrop();
    // The slot takes the program once the drop has ended.
    QCoreApplication::processEvents();
    return e;
}

// As ziehen, and whether every message the drop brings comes only once the
// drop has ended: the drag source is not held while the user reads it.
std::pair<Ergebnis, bool> ziehenMeldungDanach(FakeDesktop &desktop, QWidget *taste, const QMimeData &mime)
{
    bool dropZuEnde = false, meldungDanach = false;
    desktop.beiMeldung = [&](const FakeDesktop::Meldung &) { meldungDanach = dropZuEnde; };
    const Ergebnis e = ziehen(taste, mime, kAlleAktionen, [&] { dropZuEnde = true; });
    desktop.beiMeldung = {};
    return {e, meldungDanach};
}

// Started, with the files to drop under C:; the bar on the screen.
HauptForm &gestartet(AnwendungUmgebung &u)
{
    u.starten();
    ablagenAnlegen(u.tmp);
    return *u.leisten().HolenOderBauen(u.daten.LeistenNummer);
}

// A drag of one file below C:.
std::unique_ptr<QMimeData> dateiUnter(const AnwendungUmgebung &u, const QString &relativ)
{
    return std::unique_ptr<QMimeData>(dateiDaten({QUrl::fromLocalFile(u.tmp.pfad(relativ))}));
}

// What the button's tooltip says, as plain text, which is also what a screen
// reader reads as its description.
QString tooltipVon(QWidget *taste)
{
    QHelpEvent hilfe(QEvent::ToolTip, taste->rect().center(), taste->mapToGlobal(taste->rect().center()));
    QCoreApplication::sendEvent(taste, &hilfe);
    if (taste->toolTip() != Qt::convertFromPlainText(taste->accessibleDescription(), Qt::WhiteSpaceNormal))
        return QStringLiteral("tooltip and description differ");
    return taste->accessibleDescription();
}

}

class TestProgrammAblage : public QObject {
    Q_OBJECT

private slots:
    // What a single file dropped becomes, or that it is refused.
    void ablage_data()
    {
        QTest::addColumn<QString>("relativ");
        QTest::addColumn<QString>("datei");  // empty: refused
        QTest::addColumn<QString>("verzeichnis");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meldung");  // refused with what the dialog's file click says
        QTest::newRow("Programm") << "Programme/prog" << "C:\\PROGRAMME\\PROG" << "C:\\Programme" << "prog" << "";
        QTest::newRow("in der Wurzel") << "wurzelprog" << "C:\\WURZELPROG" << "C:\\" << "wurzelprog" << "";
        QTest::newRow("Skript ohne x") << "Programme/lauf.sh" << "C:\\PROGRAMME\\LAUF.SH" << "C:\\Programme" << "lauf.sh" << "";
        QTest::newRow("DOS-Programm") << "Programme/alt.exe" << "C:\\PROGRAMME\\ALT.EXE" << "C:\\Programme" << "alt.exe" << "";
        QTest::newRow("Eintrag, deutscher Name")
            << "Programme/Feuer.desktop" << "C:\\PROGRAMME\\FEUER.DESKTOP" << "C:\\Programme" << "Feuerfuchs" << "";
        QTest::newRow("Eintrag, nur Name") << "Programme/nur.desktop" << "C:\\PROGRAMME\\NUR.DESKTOP" << "C:\\Programme" << "Nur Name" << "";
        QTest::newRow("Verweis auf Programm") << "Programme/verweis" << "C:\\PROGRAMME\\VERWEIS" << "C:\\Programme" << "verweis" << "";
        QTest::newRow("von zweien der erste") << "Zwei/Prog" << "C:\\ZWEI\\PROG" << "C:\\Zwei" << "Prog" << "";
        QTest::newRow("Umlaut") << "Programme/grün" << "C:\\PROGRAMME\\GRÜN" << "C:\\Programme" << "grün" << "";

        const QString nein;
        // Offered by the dialog's lists, but not a name the settings file
        // gives back: what the click there says.
        const auto ungenau = [](const char *name) {
            return QStringLiteral("Die Datei %1 kann in KtFlinko.ini nicht genau gespeichert und deshalb nicht gewählt werden!")
                .arg(QString::fromUtf8(name));
        };
        const QString umbruch = QStringLiteral("Der Dateiname enthält einen Zeilenumbruch und kann nicht gespeichert werden!");
        QTest::newRow("Daten") << "Programme/daten.txt" << nein << nein << nein << nein;
        QTest::newRow("versteckt") << "Programme/.versteckt" << nein << nein << nein << nein;
        QTest::newRow("Ordner") << "Programme/Ordner" << nein << nein << nein << nein;
        QTest::newRow("Rohr") << "Programme/rohr" << nein << nein << nein << nein;
        QTest::newRow("Verweis ins Leere") << "Programme/tot" << nein << nein << nein << nein;
        QTest::newRow("Zeilenumbruch im Dateinamen") << "Programme/zeilen\nbruch" << nein << nein << nein << umbruch;
        QTest::newRow("Zeilenumbruch im Namen des Eintrags") << "Programme/umbruch.desktop" << nein << nein << nein << ungenau("umbruch.desktop");
        // Its DOS path would lead to another file, or to none.
        QTest::newRow("Rückstrich im Namen") << "Programme/rück\\strich" << nein << nein << nein << ungenau("rück\\strich");
        QTest::newRow("von zweien der zweite") << "Zwei/prog" << nein << nein << nein << ungenau("prog");
        QTest::newRow("fehlt") << "Programme/fehlt" << nein << nein << nein << nein;
        // The settings file's code page has no "Ł", and "µ" in capitals is a
        // Greek "Μ" it has not either: saved, either would read "?".
        QTest::newRow("nicht in der Codepage") << "Programme/Łódź" << nein << nein << nein << ungenau("Łódź");
        QTest::newRow("groß nicht in der Codepage") << "Programme/5µm" << nein << nein << nein << ungenau("5µm");
        // Up to the zero byte the name is the program beside it.
        QTest::newRow("Nullbyte") << QStringLiteral("Programme/prog") + QChar(0) + QStringLiteral(".desktop") << nein << nein << nein << nein;
        QTest::newRow("Ordner nicht lesbar") << "Geschlossen/prog" << nein << nein << nein << nein;
    }
    void ablage()
    {
        QFETCH(QString, relativ);
        QFETCH(QString, datei);
        if (relativ.startsWith(QLatin1String("Geschlossen")) && ::geteuid() == 0)
            QSKIP("root lists every folder");
        AnwendungUmgebung u;
        ablagenAnlegen(u.tmp);
        const std::unique_ptr<QMimeData> mime(dateiDaten({QUrl::fromLocalFile(u.tmp.pfad(relativ))}));

        const std::optional<Ablageinhalt> inhalt = AblageAus(*mime, u.desktop->Drives());
        const Ablage *ablage = inhalt ? std::get_if<Ablage>(&*inhalt) : nullptr;
        const Meldung *meldung = inhalt ? std::get_if<Meldung>(&*inhalt) : nullptr;

        QCOMPARE(ablage != nullptr, !datei.isEmpty());
        QTEST(meldung ? meldung->text : QString(), "meldung");
        if (ablage) {
            QCOMPARE(ablage->datei, datei);
            QTEST(ablage->verzeichnis, "verzeichnis");
            QTEST(ablage->name, "name");
        }
    }

    void andereDaten_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        TestVerzeichnis t;
        QTest::newRow("keine") << QList<QUrl>{};
        QTest::newRow("zwei Dateien") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/bin/sh")), QUrl::fromLocalFile(QStringLiteral("/bin/ls"))};
        QTest::newRow("keine lokale Datei") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/bin/sh"))};
        QTest::newRow("ohne Schema") << QList<QUrl>{QUrl(QStringLiteral("/bin/sh"))};
    }
    void andereDaten()
    {
        QFETCH(QList<QUrl>, urls);
        AnwendungUmgebung u;
        const std::unique_ptr<QMimeData> mime(dateiDaten(urls));
        QVERIFY(!AblageAus(*mime, u.desktop->Drives()));
        // Text alone, as a browser drags a link.
        QMimeData text;
        text.setText(QStringLiteral("file:///bin/sh"));
        QVERIFY(!AblageAus(text, u.desktop->Drives()));
    }

    // Dropped on slot 3 of the bar on the screen: the slot takes it, the
    // file holds it at once, the button shows the name and tells the native
    // path; taken as a link, never as a move.
    void ablegenSpeichert()
    {
        AnwendungUmgebung u(Einstellungstext::standard());
        HauptForm &form = gestartet(u);
        const std::unique_ptr<QMimeData> mime = dateiUnter(u, QStringLiteral("Programme/Feuer.desktop"));

        QCOMPARE(tooltipVon(form.Programm(3)), QStringLiteral("Kein Start-Programm definiert!"));
        const Ergebnis e = ziehen(form.Programm(3), *mime);

        QVERIFY(e.eintritt);
        QVERIFY(e.abgelegt);
        QCOMPARE(e.aktion, Qt::LinkAction);
        const QByteArray datei = u.datei();
        QCOMPARE(zeile(datei, 3), QByteArray("C:\\Programme"));
        QCOMPARE(zeile(datei, 9), QByteArray("C:\\PROGRAMME\\FEUER.DESKTOP"));
        QCOMPARE(zeile(datei, 15), QByteArray("Feuerfuchs"));
        QCOMPARE(zeile(datei, 8), QByteArray("Kein Start-Programm definiert!"));
        QCOMPARE(form.Programm(3)->text(), QStringLiteral("Feuerfuchs"));
        QCOMPARE(tooltipVon(form.Programm(3)), u.tmp.pfad(QStringLiteral("Programme/Feuer.desktop")));
        QVERIFY(u.desktop->meldungen.isEmpty());
    }

    void nurKopieOderVerweis()
    {
        AnwendungUmgebung u(Einstellungstext::standard());
        HauptForm &form = gestartet(u);
        const std::unique_ptr<QMimeData> mime = dateiUnter(u, QStringLiteral("Programme/prog"));

        QCOMPARE(ziehen(form.Programm(1), *mime, Qt::CopyAction | Qt::MoveAction).aktion, Qt::CopyAction);
        const QByteArray vorher = u.datei();
        const Ergebnis nurVerschieben = ziehen(form.Programm(2), *mime, Qt::MoveAction);
        QVERIFY(!nurVerschieben.eintritt);
        QVERIFY(!nurVerschieben.abgelegt);
        QCOMPARE(u.datei(), vorher);
    }

    // What the bar does not take changes nothing: the settings button, a
    // file that is no program, a bar that the open dialog holds.
    void abgelehnt()
    {
        AnwendungUmgebung u(Einstellungstext::standard());
        HauptForm &form = gestartet(u);
        const std::unique_ptr<QMimeData> programm = dateiUnter(u, QStringLiteral("Programme/prog"));
        const std::unique_ptr<QMimeData> daten = dateiUnter(u, QStringLiteral("Programme/daten.txt"));
        const QByteArray vorher = u.datei();

        QVERIFY(!form.TasteEinstellung()->acceptDrops());
        QVERIFY(!form.TasteBeenden()->acceptDrops());
        QVERIFY(!form.acceptDrops());
        QVERIFY(!ziehen(form.Programm(1), *daten).abgelegt);

        u.anwendung->DialogFuerTests().Oeffnen();
        QTRY_VERIFY(!form.isEnabled());
        const Ergebnis offen = ziehen(form.Programm(1), *programm);
        QVERIFY(!offen.eintritt);
        QVERIFY(!offen.abgelegt);

        QCOMPARE(u.datei(), vorher);
        QCOMPARE(u.daten.ProgrammDatei[0], QStringLiteral("Kein Start-Programm definiert!"));
        QVERIFY(u.desktop->meldungen.isEmpty());
    }

    // The save fails: the user reads why, with its code, and the slot keeps
    // its program, folder and name, in the record and on the button.
    void speichernScheitert()
    {
        AnwendungUmgebung u(Einstellungstext::mit({{2, "C:\\Alt"}, {8, "C:\\ALT\\ALT"}, {14, "Alt"}}));
        HauptForm &form = gestartet(u);
        const std::unique_ptr<QMimeData> mime = dateiUnter(u, QStringLiteral("Programme/prog"));
        const QByteArray vorher = u.datei();

        // The message waits until the drop has ended: the drag source is
        // not held while the user reads it.
        std::pair<Ergebnis, bool> gezogen;
        {
            DateiGroesseBegrenzt grenze(16);
            gezogen = ziehenMeldungDanach(*u.desktop, form.Programm(2), *mime);
        }
        QVERIFY(gezogen.first.abgelegt);
        QVERIFY(gezogen.second);

        QCOMPARE(u.datei(), vorher);
        QCOMPARE(u.daten.ProgrammVerzeichnis[1], QStringLiteral("C:\\Alt"));
        QCOMPARE(u.daten.ProgrammDatei[1], QStringLiteral("C:\\ALT\\ALT"));
        QCOMPARE(u.daten.TastenName[1], QStringLiteral("Alt"));
        QCOMPARE(form.Programm(2)->text(), QStringLiteral("Alt"));
        QCOMPARE(u.desktop->meldungen.size(), 1);
        QCOMPARE(u.desktop->meldungen[0].text, QStringLiteral("KtFlinko.ini konnte nicht gespeichert werden!\nFehlercode: 27\n"
                                                              "Die Datei behält ihren zuletzt gespeicherten Inhalt."));
    }

    // A file the dialog's file list offers but the settings file cannot name
    // exactly (here a case twin beside it): the drop is refused, and once it
    // has ended the user reads what a click on it in the dialog says.
    void abgelehntMitMeldung()
    {
        AnwendungUmgebung u(Einstellungstext::standard());
        HauptForm &form = gestartet(u);
        const std::unique_ptr<QMimeData> mime = dateiUnter(u, QStringLiteral("Zwei/prog"));
        const QByteArray vorher = u.datei();

        const auto [e, meldungDanach] = ziehenMeldungDanach(*u.desktop, form.Programm(2), *mime);

        QVERIFY(e.eintritt);
        QVERIFY(!e.abgelegt);
        QVERIFY(meldungDanach);
        QCOMPARE(u.desktop->meldungen.size(), 1);
        QCOMPARE(u.desktop->meldungen[0].text,
                 QStringLiteral("Die Datei prog kann in KtFlinko.ini nicht genau gespeichert und deshalb nicht gewählt werden!"));
        QCOMPARE(u.desktop->meldungen[0].symbol, Symbol::Warnung);
        QCOMPARE(u.datei(), vorher);
        QCOMPARE(u.daten.ProgrammDatei[1], QStringLiteral("Kein Start-Programm definiert!"));
    }

    // The save fails after the new file took the old one's place (the
    // folder's sync fails): the file holds the new slot, and so does the
    // record, and the message says so.
    void gespeichertNichtSicher()
    {
        AnwendungUmgebung u(Einstellungstext::mit({{2, "C:\\Alt"}, {8, "C:\\ALT\\ALT"}, {14, "Alt"}}));
        HauptForm &form = gestartet(u);
        const std::unique_ptr<QMimeData> mime = dateiUnter(u, QStringLiteral("Programme/prog"));
        {
            OrdnerSyncScheitert scheitert;
            QVERIFY(ziehen(form.Programm(2), *mime).abgelegt);
        }
        QCOMPARE(zeile(u.datei(), 8), QByteArray("C:\\PROGRAMME\\PROG"));
        QCOMPARE(zeile(u.datei(), 14), QByteArray("prog"));
        QCOMPARE(u.daten.ProgrammDatei[1], QStringLiteral("C:\\PROGRAMME\\PROG"));
        QCOMPARE(u.daten.ProgrammVerzeichnis[1], QStringLiteral("C:\\Programme"));
        QCOMPARE(u.daten.TastenName[1], QStringLiteral("prog"));
        QCOMPARE(form.Programm(2)->text(), QStringLiteral("prog"));
        QCOMPARE(u.desktop->meldungen.size(), 1);
        QCOMPARE(u.desktop->meldungen[0].text, QStringLiteral("KtFlinko.ini konnte nicht gespeichert werden!\nFehlercode: 5\n"
                                                              "Die Datei enthält die neuen Einstellungen, sie sind aber noch nicht "
                                                              "sicher auf dem Datenträger."));
    }

    // The hidden dialog still shows slot 3 with its name box focused: after
    // the drop it shows the new program, and a later return keeps the new
    // name rather than writing the old one back.
    void dialogZeigtDenSlotNeu()
    {
        AnwendungUmgebung u(Einstellungstext::mit({{9, "C:\\ALT"}, {15, "Alt"}}));
        u.starten();
        ablagenAnlegen(u.tmp);
        EinstellForm &dialog = u.anwendung->DialogFuerTests().Form();
        u.anwendung->DialogFuerTests().Oeffnen();
        dialog.Elemente().EProgramm[2]->click();
        dialog.Elemente().Text1->setFocus();
        dialog.Elemente().TasteUebernahme->click();
        QTRY_VERIFY(u.leisten().HolenOderBauen(u.daten.LeistenNummer)->isEnabled());
        HauptForm &form = *u.leisten().HolenOderBauen(u.daten.LeistenNummer);
        const std::unique_ptr<QMimeData> mime = dateiUnter(u, QStringLiteral("Programme/prog"));

        QVERIFY(ziehen(form.Programm(3), *mime).abgelegt);

        QCOMPARE(dialog.Elemente().Label1->text(), QStringLiteral("C:\\PROGRAMME\\PROG"));
        QCOMPARE(dialog.Elemente().Text1->text(), QStringLiteral("prog"));
        u.anwendung->DialogFuerTests().Oeffnen();
        dialog.Elemente().TasteUebernahme->setFocus();
        dialog.Elemente().TasteUebernahme->click();
        QCOMPARE(zeile(u.datei(), 15), QByteArray("prog"));
        QCOMPARE(zeile(u.datei(), 9), QByteArray("C:\\PROGRAMME\\PROG"));
    }

    // The tooltip follows the settings and tells the native path, also to
    // keyboard users as the focus arrives.
    void hinweis()
    {
        AnwendungUmgebung u(Einstellungstext::mit(
            {{7, "C:\\PROGRAMME\\PROG"}, {8, "WERKZEUG"}, {9, "Q:\\WEG"}, {11, "gibtsnicht"}, {12, "C:\\PROGRAMME\\<B>FETT"}}));
        ablagenAnlegen(u.tmp);
        QVERIFY(::chmod(qPrintable(u.tmp.datei(QStringLiteral("bin/werkzeug"))), 0755) == 0);
        u.tmp.datei(QStringLiteral("Programme/<b>fett"));
        const QByteArray suchPfad = qgetenv("PATH");
        const auto zurueck = qScopeGuard([&] { qputenv("PATH", suchPfad); });
        qputenv("PATH", QFile::encodeName(u.tmp.pfad(QStringLiteral("bin"))));
        u.starten();
        HauptForm &form = *u.leisten().HolenOderBauen(u.daten.LeistenNummer);

        QCOMPARE(tooltipVon(form.Programm(1)), u.tmp.pfad(QStringLiteral("Programme/prog")));
        QCOMPARE(tooltipVon(form.Programm(2)), u.tmp.pfad(QStringLiteral("bin/werkzeug")));
        QCOMPARE(tooltipVon(form.Programm(3)), QStringLiteral("Q:\\WEG"));
        QCOMPARE(tooltipVon(form.Programm(4)), QStringLiteral("Kein Start-Programm definiert!"));
        QCOMPARE(tooltipVon(form.Programm(5)), QStringLiteral("gibtsnicht"));
        // Markup in a name is shown as it is written.
        QCOMPARE(tooltipVon(form.Programm(6)), u.tmp.pfad(QStringLiteral("Programme/<b>fett")));
        QVERIFY(form.Programm(6)->toolTip().contains(QStringLiteral("&lt;b&gt;fett")));

        u.daten.ProgrammDatei[3] = QStringLiteral("C:\\PROGRAMME\\LAUF.SH");
        QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(form.Programm(4), &fokus);
        QCOMPARE(form.Programm(4)->accessibleDescription(), u.tmp.pfad(QStringLiteral("Programme/lauf.sh")));
    }
};

QTEST_MAIN(TestProgrammAblage)
#include "tst_programmablage.moc"
