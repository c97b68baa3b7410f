#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "Schirmlage.h"
#include "X11Fenster.h"

#include <QtTest>

using namespace Desktophilfen;

class TestE2eDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(anzeigeDa(), kOhneAnzeige);
    }

    // Open the dialog from the bar, choose slot 1 and a file, type a name,
    // return: both are in the settings file.
    void programmUndNameWaehlen()
    {
        Flinko flinko;
        const QByteArray dos = alsDos(flinko.verzeichnis());
        flinko.datei(QStringLiteral("Editor.exe"), "#!/bin/sh\n");
        const QString leiste = starteMit(flinko, Einstellungstext::mit({{1, dos}}));
        QVERIFY2(!leiste.isEmpty(), "no bar");
        QVERIFY(X11::fensterMitTitel(kDialog).isEmpty());

        const QString dialog = dialogOeffnen(leiste);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog");
        const QRect g = X11::geometrie(dialog);
        const Schirmlage::Schirm schirm = Schirmlage::gefunden();
        QCOMPARE(g.size(), Schirmlage::groesse(schirm, Schirmlage::kDialogBreite, Schirmlage::kDialogHoehe));
        // Top 300 twips, centred on the screen: the outer corner, the
        // frame's where a window manager frames it.
        QCOMPARE(X11::rahmen(dialog).topLeft(), Schirmlage::dialogEcke(schirm));

        klickIn(g, 40, 15);   // EProgramm1
        klickIn(g, 330, 14);  // the first row of the file list: Editor.exe
        // The file click put the focus into the name box, its text selected.
        X11::tippe(dialog, QStringLiteral("Mein Editor"));
        klickIn(g, kZurueck);

        QTRY_VERIFY_WITH_TIMEOUT(X11::fensterMitTitel(kDialog).isEmpty(), 10000);
        QCOMPARE(zeile(flinko, 1), dos);
        QCOMPARE(zeile(flinko, 7), alsDosGross(flinko.verzeichnis() + QStringLiteral("/Editor.exe")));
        QCOMPARE(zeile(flinko, 13), QByteArray("Mein Editor"));
        QCOMPARE(flinko.lies(QStringLiteral("KtFlinko.ini")).count('\n'), 30);

        klickIn(leiste, kBeenden);
        QVERIFY(flinko.warteAufEnde());
        QCOMPARE(flinko.prozess().exitCode(), 0);
    }

    // A name the settings file's code page cannot hold, typed, and then
    // "Zurück zu KT-Flinko" clicked with the pointer: the click still
    // returns, the file holds the name with "?" for what it cannot hold,
    // and the user is told once, after the return, in a box of the bar's.
    void nameAusserhalbDerCodepage()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        const QString dialog = dialogOeffnen(leiste);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog");
        const QRect g = X11::geometrie(dialog);

        klickIn(g, 40, 15);   // EProgramm1
        klickIn(g, 135, 309); // the name box, "Undefiniert" selected by the slot's choice
        X11::taste(dialog, QStringLiteral("ctrl+a"));
        X11::tippe(dialog, QStringLiteral("Name "));
        // "Ω" on a key of its own for good: xdotool's typing of a character
        // the keyboard map lacks maps it for a moment only, and under a
        // window manager the program may read the key after that moment.
        QVERIFY(X11::ausfuehren(QStringLiteral("xmodmap"), {QStringLiteral("-e"), QStringLiteral("keycode 200 = Greek_OMEGA")}).ok);
        X11::taste(dialog, QStringLiteral("Greek_OMEGA"));
        klickIn(g, kZurueck);

        QTRY_VERIFY_WITH_TIMEOUT(X11::fensterMitTitel(kDialog).isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(zeile(flinko, 13), QByteArray("Name ?"), 5000);
        QString meldung;
        QVERIFY(warteBis([&] {
            const QStringList boxen = X11::fensterMitTitel(kMeldung);
            meldung = boxen.value(0);
            return boxen.size() == 1;
        }, 5000));
        X11::taste(meldung, QStringLiteral("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(X11::fensterMitTitel(kMeldung).isEmpty(), 5000);
        QCOMPARE(flinko.prozess().state(), QProcess::Running);
        QCOMPARE(X11::fensterMitTitel(kLeiste).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestE2eDialog)
#include "tst_e2e_dialog.moc"
