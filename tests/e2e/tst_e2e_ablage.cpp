#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "X11Fenster.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <QtTest>

using namespace Desktophilfen;

namespace {

const QString kQuelle = QStringLiteral("Ziehquelle");
// Slot 3 of the top bar: two buttons of 78 pixels right of slot 1.
const QPoint kProgramm3(kProgramm1.x() + 2 * 78, kProgramm1.y());

// The test's own drag source, dragging url once pressed.
class Quelle {
public:
    explicit Quelle(const QUrl &url)
    {
        proc_.start(QStringLiteral(KTF_ZIEHQUELLE), {url.toString()});
        fenster_ = X11::warteAufFenster(kQuelle);
    }
    ~Quelle()
    {
        if (proc_.state() != QProcess::NotRunning) {
            proc_.kill();
            proc_.waitForFinished();
        }
    }
    bool da() const { return !fenster_.isEmpty(); }

    // Pressed, moved onto the spot of the window in a few steps as a hand
    // moves, released there: the action the target took, as the source was
    // told; -1 if the drag never ended.
    int ziehenAuf(const QString &ziel, const QPoint &stelle)
    {
        const QRect q = X11::geometrie(fenster_);
        const QRect z = X11::geometrie(ziel);
        const QPoint von = q.center(), nach = z.topLeft() + stelle;
        QStringList schritte{QStringLiteral("mousemove"), QString::number(von.x()), QString::number(von.y()),
                             QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mousedown"), QStringLiteral("1")};
        for (int i = 1; i <= 8; ++i) {
            const QPoint p = von + (nach - von) * i / 8;
            schritte << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mousemove")
                     << QString::number(p.x()) << QString::number(p.y());
        }
        schritte << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mouseup") << QStringLiteral("1");
        X11::xdotool(schritte, 10000);
        if (!proc_.waitForFinished(10000))
            return -1;
        return proc_.readAllStandardOutput().trimmed().toInt();
    }

private:
    QProcess proc_;
    QString fenster_;
};

// An executable program with a blank in its folder's name, in the bar's
// temp folder; its native path.
QString programm(Flinko &flinko)
{
    QDir(flinko.verzeichnis()).mkpath(QStringLiteral("Meine Werkzeuge"));
    flinko.datei(QStringLiteral("Meine Werkzeuge/rechner"), "#!/bin/sh\nexit 0\n");
    const QString pfad = QDir(flinko.verzeichnis()).filePath(QStringLiteral("Meine Werkzeuge/rechner"));
    QFile::setPermissions(pfad, QFile::permissions(pfad) | QFile::ExeOwner);
    return pfad;
}

}

class TestE2eAblage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(anzeigeDa(), kOhneAnzeige);
    }

    // Dragged from another program onto slot 3: the slot takes it, the file
    // holds it, the button shows its name.
    void ablageAufSlot()
    {
        Flinko flinko;
        const QString pfad = programm(flinko);
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        Quelle quelle(QUrl::fromLocalFile(pfad));
        QVERIFY2(quelle.da(), "no drag source");

        QCOMPARE(quelle.ziehenAuf(leiste, kProgramm3), int(Qt::LinkAction));

        QTRY_COMPARE_WITH_TIMEOUT(zeile(flinko, 9), alsDosGross(pfad), 5000);
        QCOMPARE(zeile(flinko, 3), alsDos(QDir(flinko.verzeichnis()).filePath(QStringLiteral("Meine Werkzeuge"))));
        QCOMPARE(zeile(flinko, 15), QByteArray("rechner"));
        QVERIFY(X11::fensterMitTitel(kMeldung).isEmpty());
        QCOMPARE(flinko.prozess().state(), QProcess::Running);
    }

    // A program beside its case twin, dragged from another program: its DOS
    // path would lead to the twin. The drag ends, the file stays as it was,
    // and once the drop has ended the bar says why in a box of its own.
    // (Which action the source reports is its own: Qt's reports the one the
    // target accepted while the pointer moved, whatever the drop said.)
    void ablageDesZwillingsAbgelehnt()
    {
        Flinko flinko;
        const QString pfad = programm(flinko);
        flinko.datei(QStringLiteral("Meine Werkzeuge/Rechner"), "#!/bin/sh\nexit 0\n");
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        const QByteArray vorher = flinko.lies(QStringLiteral("KtFlinko.ini"));
        Quelle quelle(QUrl::fromLocalFile(pfad));
        QVERIFY2(quelle.da(), "no drag source");

        QVERIFY2(quelle.ziehenAuf(leiste, kProgramm3) != -1, "the drag never ended");

        const QString meldung = X11::warteAufFenster(kMeldung, 5000);
        QVERIFY2(!meldung.isEmpty(), "no message after the drop");
        QCOMPARE(flinko.lies(QStringLiteral("KtFlinko.ini")), vorher);
        X11::taste(meldung, QStringLiteral("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(X11::fensterMitTitel(kMeldung).isEmpty(), 5000);
        QCOMPARE(flinko.prozess().state(), QProcess::Running);
    }

    // "Beenden" takes no drop: the source is told so, the bar runs on and
    // the file stays as it was.
    void ablageAufBeendenAbgelehnt()
    {
        Flinko flinko;
        const QString pfad = programm(flinko);
        const QString leiste = starteMit(flinko);
        QVERIFY2(!leiste.isEmpty(), "no bar");
        const QByteArray vorher = flinko.lies(QStringLiteral("KtFlinko.ini"));
        Quelle quelle(QUrl::fromLocalFile(pfad));
        QVERIFY2(quelle.da(), "no drag source");

        QCOMPARE(quelle.ziehenAuf(leiste, kBeenden), int(Qt::IgnoreAction));

        QCOMPARE(flinko.lies(QStringLiteral("KtFlinko.ini")), vorher);
        QCOMPARE(flinko.prozess().state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestE2eAblage)
#include "tst_e2e_ablage.moc"
