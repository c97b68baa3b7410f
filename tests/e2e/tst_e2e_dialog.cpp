#include "Einstellungstext.h"
#include "X11Fenster.h"

#include <QDir>
#include <QtTest>

namespace {
const QString kLeiste = QStringLiteral("Flinko V1.0");
const QString kDialog = QStringLiteral("Einstellungen von KT-Flinko V1.0");

// The start directory as the program's drive model spells it: C: is "/".
QString AlsDos(const QString &nativ)
{
    return QStringLiteral("C:") + QDir::cleanPath(nativ).replace(u'/', u'\\');
}

QByteArray Zeile(const QByteArray &datei, int n)
{
    return datei.split('\n').value(n - 1).chopped(1);
}

void KlickIn(const QRect &fenster, int x, int y)
{
    X11::Klick(fenster.x() + x, fenster.y() + y);
}

}

class TestE2eDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("needs an X display: scripts/test.sh runs these under Xvfb");
    }

    // Open the dialog from the bar, choose slot 1 and a file, type a name,
    // return: both are in the settings file.
    void programmUndNameWaehlen()
    {
        Flinko flinko;
        const QString dos = AlsDos(flinko.verzeichnis());
        flinko.datei(QStringLiteral("Editor.exe"), "#!/bin/sh\n");
        flinko.datei(QStringLiteral("KtFlinko.ini"),
                     Einstellungstext::Mit({{1, dos.toLatin1()}}));
        const QString leiste = flinko.starteBisFenster();
        QVERIFY2(!leiste.isEmpty(), "no bar");
        QVERIFY(X11::Fenster(kDialog).isEmpty());
        // "Einstellungen" on the top bar: pixels 468 to 558.
        KlickIn(X11::Geometrie(leiste), 510, 9);

        const QString dialog = X11::WarteAufFenster(kDialog);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog");
        const QRect g = X11::Geometrie(dialog);
        QCOMPARE(g.size(), QSize(433, 323));
        // Top 300 twips, centred on the 1280 pixel wide screen: the outer
        // corner, the frame's where a window manager frames it.
        QCOMPARE(X11::Rahmen(dialog).topLeft(), QPoint(424, 20));

        KlickIn(g, 40, 15);   // EProgramm1
        KlickIn(g, 330, 14);  // the first row of the file list: Editor.exe
        // The file click put the focus into the name box, its text selected.
        X11::Tippe(dialog, QStringLiteral("Mein Editor"));
        KlickIn(g, 350, 309);  // TasteUebernahme

        QTRY_VERIFY_WITH_TIMEOUT(X11::Fenster(kDialog).isEmpty(), 10000);
        const QByteArray datei = flinko.lies(QStringLiteral("KtFlinko.ini"));
        QCOMPARE(Zeile(datei, 1), dos.toLatin1());
        QCOMPARE(Zeile(datei, 7), (dos + QStringLiteral("\\EDITOR.EXE")).toUpper().toLatin1());
        QCOMPARE(Zeile(datei, 13), QByteArray("Mein Editor"));
        QCOMPARE(datei.count('\n'), 30);

        // "Beenden" is the last 79 pixels of the bar.
        KlickIn(X11::Geometrie(leiste), 600, 9);
        QVERIFY(flinko.warteAufEnde());
        QCOMPARE(flinko.prozess().exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestE2eDialog)
#include "tst_e2e_dialog.moc"
