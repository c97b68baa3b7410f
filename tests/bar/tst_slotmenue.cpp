#include "AufrufUmgebung.h"

#include "bar/HauptForm.h"
#include "bar/SlotMenue.h"

#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kEintrag = QStringLiteral("C:\\PROG\\SCHREIBER.DESKTOP");
const QString kOrdner = QStringLiteral("Ordner öffnen");

// An entry with two actions, and an Actions key that names a third one
// it has no group for.
const QByteArray kSchreiber = "[Desktop Entry]\nType=Application\nName=Schreiber\nExec=schreiber\n"
                              "Actions=neu;privat;fehlt;\n"
                              "[Desktop Action neu]\nName=New Window\nName[de]=Neues Fenster\nExec=schreiber --neu\n"
                              "[Desktop Action privat]\nName=New Private Window\nName[de]=Neues privates Fenster\n"
                              "Exec=schreiber --privat\n";

QStringList alsText(const QList<Menuepunkt> &punkte)
{
    QStringList text;
    for (const Menuepunkt &p : punkte)
        text << p.text + u'|' + p.aktion;
    return text;
}

// The two boxes of a launch that failed, as the slot's launch shows them.
QStringList fehler(const QString &was, int code)
{
    return {AufrufUmgebung::meldung(Symbol::Information, was),
            AufrufUmgebung::meldung(Symbol::Keins, QStringLiteral("Fehlercode: %1").arg(code))};
}

QString programmText(const QString &datei)
{
    return QStringLiteral("Sie können das Programm > ") + datei + QStringLiteral(" < nicht aufrufen, kontrollieren Sie ihre Einstellungen!");
}

QString ordnerText(const QString &ordner)
{
    return QStringLiteral("Sie können den Ordner > ") + ordner + QStringLiteral(" < nicht öffnen, kontrollieren Sie ihre Einstellungen!");
}

}

class TestSlotMenue : public QObject {
    Q_OBJECT

private slots:
    // What slot 1's menu offers; "text|action id", the folder last.
    void menuepunkte_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("verzeichnis");
        QTest::addColumn<QStringList>("punkte");
        const QStringList nurOrdner{kOrdner + u'|'};
        QTest::newRow("ohne Programm kein Menü") << "Kein Start-Programm definiert!" << "C:\\PROG" << QStringList{};
        QTest::newRow("leeres Programm kein Menü") << "" << "C:\\PROG" << QStringList{};
        QTest::newRow("ein Skript: nur der Ordner") << "C:\\PROG\\EDIT.SH" << "C:\\PROG" << nurOrdner;
        QTest::newRow("Eintrag: seine Aktionen, dann der Ordner")
            << kEintrag << "C:\\PROG" << QStringList{"Neues Fenster|neu", "Neues privates Fenster|privat", kOrdner + u'|'};
        // Read where its launch would read it: in the slot's directory.
        QTest::newRow("Eintrag im Ordner des Slots")
            << ".\\SCHREIBER.DESKTOP" << "C:\\PROG" << QStringList{"Neues Fenster|neu", "Neues privates Fenster|privat", kOrdner + u'|'};
        QTest::newRow("Eintrag fehlt: nur der Ordner") << "C:\\PROG\\FEHLT.DESKTOP" << "C:\\PROG" << nurOrdner;
        QTest::newRow("kein Laufwerk: nur der Ordner") << "Q:\\SCHREIBER.DESKTOP" << "Q:\\" << nurOrdner;
    }
    void menuepunkte()
    {
        QFETCH(QString, datei);
        QFETCH(QString, verzeichnis);
        AufrufUmgebung u;
        u.c.datei(QStringLiteral("Prog/Schreiber.desktop"), kSchreiber);
        u.daten.ProgrammDatei[0] = datei;
        u.daten.ProgrammVerzeichnis[0] = verzeichnis;

        QTEST(alsText(SlotMenuepunkte(u.daten, u.desktop.Drives(), 1)), "punkte");
        QVERIFY(u.desktop.protokoll.isEmpty());
    }

    // A pick from slot 1's menu on HauptForm1. An action runs the slot's
    // launch with its start; the folder enters nothing and heeds neither
    // flip nor end, as it starts no program of the slot's.
    void aufrufen_data()
    {
        QTest::addColumn<QString>("aktion"); // "" for the folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("verzeichnis");
        QTest::addColumn<QString>("flags"); // FlipperWert, EndCheckWert
        QTest::addColumn<int>("startFehler");
        QTest::addColumn<QStringList>("protokoll");
        const QString lauf = QStringLiteral("ChangeDrive C");
        const QString prog = QStringLiteral("ChangeDirectory C:\\PROG");
        const QString start = QStringLiteral("StartAction ") + kEintrag + QStringLiteral(" neu");
        const QString ohneName =
            AufrufUmgebung::meldung(Symbol::Warnung, QStringLiteral("Sie sollten einen Namen für die Taste eingeben!"));
        QTest::newRow("Aktion: Laufwerk, Ordner, Start") << "neu" << "Schreiber" << "C:\\PROG" << "00" << 0
                                                          << QStringList{lauf, prog, start};
        QTest::newRow("Aktion: Warnung, Flip, Ende wie beim Slot")
            << "neu" << "Frei" << "C:\\PROG" << "11" << 0
            << QStringList{ohneName, "Minimise HauptForm1", lauf, prog, start, "EndProgram"};
        QTest::newRow("Aktion scheitert: Meldung mit Code")
            << "neu" << "Schreiber" << "C:\\PROG" << "00" << 1007 << QStringList{lauf, prog, start} + fehler(programmText(kEintrag), 1007);
        QTest::newRow("Aktion: Ordner fehlt, Start trotzdem")
            << "neu" << "Schreiber" << "C:\\FEHLT" << "00" << 0
            << QStringList{lauf, "ChangeDirectory C:\\FEHLT"} + fehler(programmText(kEintrag), 2) + QStringList{start};
        QTest::newRow("Ordner öffnen") << "" << "Schreiber" << "C:\\PROG" << "00" << 0 << QStringList{"OpenFolder C:\\PROG"};
        QTest::newRow("Ordner öffnen: ohne Flip und Ende, ohne Warnung")
            << "" << "Frei" << "C:\\PROG" << "11" << 0 << QStringList{"OpenFolder C:\\PROG"};
        QTest::newRow("Ordner fehlt") << "" << "Schreiber" << "C:\\FEHLT" << "00" << 0
                                      << QStringList{"OpenFolder C:\\FEHLT"} + fehler(ordnerText("C:\\FEHLT"), 2);
        QTest::newRow("Ordner: kein Laufwerk") << "" << "Schreiber" << "Q:\\PROG" << "00" << 0
                                               << QStringList{"OpenFolder Q:\\PROG"} + fehler(ordnerText("Q:\\PROG"), 1000);
        QTest::newRow("Ordner: Dateimanager startet nicht") << "" << "Schreiber" << "C:\\PROG" << "00" << 13
                                                            << QStringList{"OpenFolder C:\\PROG"} + fehler(ordnerText("C:\\PROG"), 13);
    }
    void aufrufen()
    {
        QFETCH(QString, aktion);
        QFETCH(QString, name);
        QFETCH(QString, verzeichnis);
        QFETCH(QString, flags);
        QFETCH(int, startFehler);
        AufrufUmgebung u;
        u.daten.ProgrammDatei[0] = kEintrag;
        u.daten.TastenName[0] = name;
        u.daten.ProgrammVerzeichnis[0] = verzeichnis;
        u.daten.FlipperWert = flags.left(1);
        u.daten.EndCheckWert = flags.mid(1);
        u.desktop.startFehler = startFehler;
        HauptForm &form = u.leisten.Form(1);

        MenuepunktAufrufen(u.daten, u.desktop, 1, form, {QStringLiteral("egal"), aktion});

        QTEST(u.desktop.protokoll, "protokoll");
        if (aktion.isEmpty())
            QCOMPARE(u.desktop.CurrentDirectory(), QStringLiteral("C:\\"));
        // A start that went through shows the busy pointer until the
        // program's window is there; one that failed leaves none.
        const bool gestartet = startFehler == 0 && !u.desktop.gestartet.isEmpty();
        QCOMPARE(form.cursor().shape(), gestartet ? Qt::BusyCursor : Qt::ArrowCursor);
        if (gestartet) {
            u.desktop.anlaesse.last().fertig();
            QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
        }
    }

    // How the user asks for a slot's menu on a bar form, and what never
    // asks for one. Slot 2 of HauptForm3 (its tool button is Programm7).
    void menueVerlangt_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("slot"); // 0: no menu
        QTest::addColumn<bool>("unterDerTaste"); // opens below the button, not at the pointer
        QTest::newRow("Rechtsklick") << "rechts" << 2 << 2 << false;
        QTest::newRow("Menütaste") << "Menu" << 2 << 2 << true;
        QTest::newRow("Umschalt+F10") << "Shift+F10" << 2 << 2 << true;
        QTest::newRow("F10 allein") << "F10" << 2 << 0 << false;
        QTest::newRow("Strg+Umschalt+F10") << "Ctrl+Shift+F10" << 2 << 0 << false;
        QTest::newRow("Linksklick") << "links" << 2 << 0 << false;
        QTest::newRow("Rechtsklick auf ein Werkzeug") << "rechts" << 7 << 0 << false;
        QTest::newRow("Menütaste auf einem Werkzeug") << "Menu" << 7 << 0 << false;
        QTest::newRow("Rechtsklick auf Beenden") << "rechts" << 0 << 0 << false;
    }
    void menueVerlangt()
    {
        QFETCH(QString, wie);
        QFETCH(int, taste);
        AufrufUmgebung u;
        HauptForm &form = u.leisten.Form(3);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QPushButton *knopf = taste ? form.Programm(taste) : form.TasteBeenden();
        QSignalSpy menue(&form, &HauptForm::MenueVerlangt);
        QSignalSpy geklickt(&form, &HauptForm::ProgrammGeklickt);
        const QPoint stelle(5, 4);

        // The offscreen platform makes no menu event of a right click; the
        // window system's own is tried in the end-to-end test.
        if (wie == QLatin1String("rechts")) {
            QContextMenuEvent rechts(QContextMenuEvent::Mouse, stelle, knopf->mapToGlobal(stelle));
            QApplication::sendEvent(knopf, &rechts);
        } else if (wie == QLatin1String("links"))
            QTest::mouseClick(knopf, Qt::LeftButton, {}, stelle);
        else
            QTest::keySequence(knopf, QKeySequence(wie));

        QFETCH(int, slot);
        QCOMPARE(menue.size(), slot ? 1 : 0);
        // The left click stays the launch, and nothing else launches.
        QCOMPARE(geklickt.size(), wie == QLatin1String("links") ? 1 : 0);
        if (!slot)
            return;
        QCOMPARE(menue.first().at(0).toInt(), slot);
        QFETCH(bool, unterDerTaste);
        QCOMPARE(menue.first().at(1).toPoint(), knopf->mapToGlobal(unterDerTaste ? QPoint(0, knopf->height()) : stelle));
    }

    // While the dialog is open the bar takes no input: no menu either.
    void gesperrteLeisteOhneMenue()
    {
        AufrufUmgebung u;
        HauptForm &form = u.leisten.Form(1);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setEnabled(false);
        QSignalSpy menue(&form, &HauptForm::MenueVerlangt);
        QContextMenuEvent rechts(QContextMenuEvent::Mouse, QPoint(3, 3), form.Programm(1)->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(form.Programm(1), &rechts);
        QTest::keySequence(form.Programm(1), QKeySequence(QStringLiteral("Shift+F10")));
        QCOMPARE(menue.size(), 0);
    }
};

QTEST_MAIN(TestSlotMenue)
#include "tst_slotmenue.moc"
