#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "X11Fenster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace Desktophilfen;

namespace {

// A program that writes its working directory and its arguments, one a
// line, into "marker" beside the bar's settings.
QByteArray schreiber(const QString &verzeichnis)
{
    const QByteArray d = QFile::encodeName(verzeichnis);
    return "#!/bin/sh\n{ pwd -P; for a; do printf '%s\\n' \"$a\"; done; } > '" + d + "/marker.neu' && mv '" + d
        + "/marker.neu' '" + d + "/marker'\n";
}

QString ausfuehrbar(Flinko &flinko, const QString &name, const QByteArray &inhalt)
{
    QDir(flinko.verzeichnis()).mkpath(QFileInfo(name).path());
    flinko.datei(name, inhalt);
    const QString pfad = QDir(flinko.verzeichnis()).filePath(name);
    QFile::setPermissions(pfad, QFile::permissions(pfad) | QFile::ExeOwner);
    return pfad;
}

// A right click with the real pointer on slot 1 of the top bar.
void rechtsklickAufProgramm1(const QString &leiste)
{
    const QRect bar = X11::geometrie(leiste);
    X11::xdotool({QStringLiteral("mousemove"), QString::number(bar.x() + kProgramm1.x()), QString::number(bar.y() + kProgramm1.y()),
                  QStringLiteral("click"), QStringLiteral("3")});
}

// The bar's menus on the screen. Qt 6.4 marks a menu as no type of its
// own: it is a normal window outside the window manager's care, which the
// bar's own windows never are.
QStringList menues(Flinko &flinko)
{
    return X11::fensterDerArt(flinko.prozess().processId(), QStringLiteral("NORMAL"));
}

// The slot's menu, once it is on the screen; "" if none came.
QString warteAufMenue(Flinko &flinko, int timeoutMs = 5000)
{
    QString menue;
    warteBis([&] { return !(menue = menues(flinko).value(0)).isEmpty(); }, timeoutMs);
    return menue;
}

}

class TestE2eSlotmenue : public QObject {
    Q_OBJECT

    // Slot 1 of the top bar is an application entry in "Anwendungen" whose
    // main command and both actions run the writer; its folder is "Arbeit
    // Ordner". The bar's window id.
    static QString starteMitEintrag(Flinko &flinko)
    {
        QDir wurzel(flinko.verzeichnis());
        wurzel.mkpath(QStringLiteral("Anwendungen"));
        wurzel.mkpath(QStringLiteral("Arbeit Ordner"));
        const QByteArray programm =
            QFile::encodeName(ausfuehrbar(flinko, QStringLiteral("Mein Programm/Schreiber.sh"), schreiber(flinko.verzeichnis())));
        flinko.datei(QStringLiteral("Anwendungen/Schreiber.desktop"),
                     "[Desktop Entry]\nType=Application\nName=Writer\nName[de]=Schreiber\nExec=\"" + programm + "\" --haupt %U\n"
                     "Actions=neu;privat;\n"
                     "[Desktop Action neu]\nName=New Window\nName[de]=Neues Fenster\nExec=\"" + programm
                         + "\" --neues-fenster \"zwei Worte\" %U\n"
                     "[Desktop Action privat]\nName=New Private Window\nName[de]=Neues privates Fenster\nExec=\"" + programm
                         + "\" --privat\n");
        return starteMit(flinko, Einstellungstext::mit({
                                     {1, alsDosGross(wurzel.filePath(QStringLiteral("Arbeit Ordner")))},
                                     {7, alsDosGross(wurzel.filePath(QStringLiteral("Anwendungen/Schreiber.desktop")))},
                                     {13, "Schreiber"},
                                 }));
    }

    static QByteArray arbeitsordner(const Flinko &flinko)
    {
        return QFile::encodeName(QFileInfo(QDir(flinko.verzeichnis()).filePath(QStringLiteral("Arbeit Ordner"))).canonicalFilePath());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(anzeigeDa(), kOhneAnzeige);
    }

    // A right click with the real pointer opens the menu where it is; a
    // click on the first action starts that action, with its arguments and
    // nothing else, in the slot's folder.
    void aktionPerRechtsklick()
    {
        Flinko flinko;
        const QString leiste = starteMitEintrag(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        rechtsklickAufProgramm1(leiste);

        const QString menue = warteAufMenue(flinko);
        QVERIFY2(!menue.isEmpty(), "no menu");
        const QRect m = X11::geometrie(menue);
        const QRect bar = X11::geometrie(leiste);
        QVERIFY2(qAbs(m.x() - (bar.x() + kProgramm1.x())) <= 2 && qAbs(m.y() - (bar.y() + kProgramm1.y())) <= 2,
                 "the menu opens at the pointer");
        // The first of four rows: two actions, a line, the folder.
        X11::klick(m.x() + 20, m.y() + 10);

        QTRY_COMPARE_WITH_TIMEOUT(flinko.lies(QStringLiteral("marker")), arbeitsordner(flinko) + "\n--neues-fenster\nzwei Worte\n", 10000);
        QTRY_VERIFY(menues(flinko).isEmpty());
        QVERIFY(X11::fensterMitTitel(kMeldung).isEmpty());
    }

    // By the keyboard, on the focused slot: the menu key or Shift+F10, then
    // down to the second action.
    void aktionPerTastatur_data()
    {
        QTest::addColumn<QString>("taste");
        QTest::newRow("Menütaste") << "Menu";
        QTest::newRow("Umschalt+F10") << "shift+F10";
    }
    void aktionPerTastatur()
    {
        QFETCH(QString, taste);
        Flinko flinko;
        const QString leiste = starteMitEintrag(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        QVERIFY(X11::fokussiere(leiste));
        // "Beenden" has the focus first; the slot is next.
        X11::taste(leiste, QStringLiteral("Tab"));
        X11::taste(leiste, taste);

        QVERIFY2(!warteAufMenue(flinko).isEmpty(), "no menu");
        for (const char *t : {"Down", "Down", "Return"})
            X11::xdotool({QStringLiteral("key"), QLatin1String(t)});

        QTRY_COMPARE_WITH_TIMEOUT(flinko.lies(QStringLiteral("marker")), arbeitsordner(flinko) + "\n--privat\n", 10000);
        // One key, one menu: none comes after it.
        QTest::qWait(300);
        QVERIFY(menues(flinko).isEmpty());
    }

    // "Ordner öffnen" starts what the Explorer tool would start (here a
    // program named explorer on the search path) in the slot's folder, and
    // leaves the bar's own current directory where it was.
    void ordnerOeffnen()
    {
        Flinko flinko;
        ausfuehrbar(flinko, QStringLiteral("bin/explorer"), schreiber(flinko.verzeichnis()));
        const QByteArray pfad = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(QDir(flinko.verzeichnis()).filePath(QStringLiteral("bin"))) + ':' + pfad);
        const QString leiste = starteMitEintrag(flinko);
        qputenv("PATH", pfad);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        // The bar's own working directory: the start folder, not the slot's.
        const QString eigenes = QStringLiteral("/proc/%1/cwd").arg(flinko.prozess().processId());
        const QString vorher = QFileInfo(eigenes).symLinkTarget();
        QCOMPARE(QFile::encodeName(vorher), QFile::encodeName(QFileInfo(flinko.verzeichnis()).canonicalFilePath()));

        rechtsklickAufProgramm1(leiste);
        const QString menue = warteAufMenue(flinko);
        QVERIFY2(!menue.isEmpty(), "no menu");
        const QRect m = X11::geometrie(menue);
        // The last row.
        X11::klick(m.x() + 20, m.bottom() - 8);

        QTRY_COMPARE_WITH_TIMEOUT(flinko.lies(QStringLiteral("marker")), arbeitsordner(flinko) + "\n", 10000);
        QCOMPARE(QFileInfo(eigenes).symLinkTarget(), vorher);
        QVERIFY(X11::fensterMitTitel(kMeldung).isEmpty());
    }

    // A slot with no program has no menu: a right click opens none, and
    // says nothing either.
    void keinMenueOhneProgramm()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        rechtsklickAufProgramm1(leiste);
        QVERIFY(warteAufMenue(flinko, 1000).isEmpty());
        QVERIFY(X11::fensterMitTitel(kMeldung).isEmpty());
        QCOMPARE(flinko.prozess().state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestE2eSlotmenue)
#include "tst_e2e_slotmenue.moc"
