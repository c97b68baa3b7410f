#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "X11Fenster.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Desktophilfen;

namespace {

mode_t modusVon(const QString &pfad)
{
    struct stat st {};
    ::lstat(QFile::encodeName(pfad).constData(), &st);
    return st.st_mode & 07777;
}

}

// The bar in folders that others reach: a shared folder where another user
// plants a link, a start folder swapped while the bar runs.
class TestE2eFremdeOrdner : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(anzeigeDa(), kOhneAnzeige);
    }

    // In a folder others may write (not sticky, owned by another user),
    // that user plants KtFlinko.ini as a link to a private file of the
    // user's. The bar starts with the defaults and says so; the private
    // file is not written, not copied and keeps its mode.
    void fremdeVerknuepfungImGeteiltenOrdner()
    {
        if (::geteuid() != 0)
            QSKIP("a folder and a link of another user's need root to make");
        QTemporaryDir privat;
        const QString opfer = privat.filePath(QStringLiteral("geheim.txt"));
        {
            QFile f(opfer);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("geheim\r\n");
        }
        QVERIFY(::chmod(QFile::encodeName(opfer).constData(), 0600) == 0);
        Flinko flinko;
        const QByteArray ordner = QFile::encodeName(flinko.verzeichnis());
        QVERIFY(::chmod(ordner.constData(), 0777) == 0);
        QVERIFY(::chown(ordner.constData(), 65534, 65534) == 0);
        const QByteArray verknuepfung = ordner + "/KtFlinko.ini";
        QVERIFY(::symlink(QFile::encodeName(opfer).constData(), verknuepfung.constData()) == 0);
        QVERIFY(::lchown(verknuepfung.constData(), 65534, 65534) == 0);

        const QString meldung = flinko.starteBisFenster(kMeldung);
        QVERIFY2(!meldung.isEmpty(), "no message box");
        X11::taste(meldung, QStringLiteral("Return"));
        QVERIFY2(!X11::warteAufFenster(kLeiste).isEmpty(), "no bar after the message");

        QCOMPARE(flinko.lies(QStringLiteral("KtFlinko.ini")), Einstellungstext::standard());
        QVERIFY(!QFileInfo(flinko.verzeichnis() + QStringLiteral("/KtFlinko.ini")).isSymLink());
        // The planted link is moved aside, never read: no copy of the
        // private text lies in the shared folder.
        QVERIFY(QFileInfo(flinko.verzeichnis() + QStringLiteral("/KtFlinko.ini.bak")).isSymLink());
        QCOMPARE(QDir(privat.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("geheim.txt")});
        QFile f(opfer);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("geheim\r\n"));
        QCOMPARE(modusVon(opfer), mode_t(0600));
    }

    // Bar A runs in folder D. D is renamed to D.alt, a new D gets settings
    // of its own and a bar of its own, B. A return in A's dialog does not
    // write B's file, nor anything else: A says its folder is gone.
    void startordnerGetauscht()
    {
        Flinko a;
        a.inOrdner("D");
        const QString leisteA = starteMit(a);
        QVERIFY2(!leisteA.isEmpty(), "no bar A");

        const QString d = a.verzeichnis() + QStringLiteral("/D");
        QVERIFY(QDir().rename(d, d + QStringLiteral(".alt")));
        QVERIFY(QDir().mkdir(d));
        // B in the middle of the screen, out of A's way at the top.
        const QByteArray dateiB = Einstellungstext::mit({{13, "Andere"}, {24, "4"}, {29, "8"}});
        {
            QFile f(d + QStringLiteral("/KtFlinko.ini"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(dateiB);
        }
        Flinko b;
        b.imPfad(d);
        b.starte();
        QVERIFY2(warteBis([] { return X11::fensterMitTitel(kLeiste).size() == 2; }, 10000), "no bar B");

        const QString dialog = dialogOeffnen(leisteA);
        QVERIFY2(!dialog.isEmpty(), "no settings dialog in A");
        klickIn(dialog, kZurueck);

        QVERIFY2(!X11::warteAufFenster(kMeldung).isEmpty(), "A said nothing");
        QFile f(d + QStringLiteral("/KtFlinko.ini"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), dateiB);
        QCOMPARE(QDir(d).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("KtFlinko.ini")});
        QFile alt(d + QStringLiteral(".alt/KtFlinko.ini"));
        QVERIFY(alt.open(QIODevice::ReadOnly));
        QCOMPARE(alt.readAll(), Einstellungstext::standard());
        QCOMPARE(a.prozess().state(), QProcess::Running);
        QCOMPARE(b.prozess().state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestE2eFremdeOrdner)
#include "tst_e2e_fremdeordner.moc"
