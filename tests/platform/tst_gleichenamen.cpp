#include "platform/files/GleicheNamen.h"

#include "TestVerzeichnis.h"
#include "Warten.h"

#include <QDir>
#include <QtTest>

#include <ctime>
#include <functional>
#include <sys/stat.h>

namespace {

// The folder's last change is older than the file system's clock step, so
// that an answer read now may be kept.
bool ruhig(const QString &ordner)
{
    struct stat st{};
    if (::stat(QFile::encodeName(ordner).constData(), &st) != 0)
        return false;
    const time_t jetzt = std::time(nullptr);
    return jetzt - st.st_mtim.tv_sec > 3 && jetzt - st.st_ctim.tv_sec > 3;
}

bool umbenennen(const QString &von, const QString &nach)
{
    return ::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
}

}  // namespace

class TestGleicheNamen : public QObject {
    Q_OBJECT

private slots:
    void folgtDemOrdner();
};

// A folder's answer may be kept between look-ups: each change to the folder
// after an answer was given shows in the next one, also a second change made
// right after a first one, within the same tick of the file system's clock.
void TestGleicheNamen::folgtDemOrdner()
{
    struct Fall {
        const char *name;
        const char *vorher;                   // entries made before, one per folder
        QString frage;                        // the name asked for
        QStringList erst;                     // the answer before the change
        std::function<bool(const QString &)> aendern; // the change, in the folder given
        QStringList dann;                     // the answer after it
    };
    const auto machen = [](const char *name) {
        return [name](const QString &o) { return QDir(o).mkdir(QString::fromUtf8(name)); };
    };
    const QList<Fall> faelle = {
        {"andere Schreibung kommt dazu", "prog", "PROG", {"prog"}, machen("Prog"), {"Prog", "prog"}},
        {"einzige geht", "prog", "PROG", {"prog"}, [](const QString &o) { return QDir(o).rmdir("prog"); }, {}},
        {"umbenannt", "prog", "Prog", {"prog"},
         [](const QString &o) { return umbenennen(o + "/prog", o + "/PROG"); }, {"PROG"}},
        {"erst keine, dann eine", "alt", "NEU", {}, machen("neu"), {"neu"}},
        {"zwei Änderungen im selben Takt", "prog", "PROG", {"prog"},
         [](const QString &o) {
             if (!QDir(o).mkdir("Prog"))
                 return false;
             // Asked between the two changes: what is read now must not
             // stand for the folder after the second. A kernel that stamps
             // changes with its coarse clock (before 6.13) gives both the
             // same time; a newer one stamps a change right after a look at
             // the folder more finely.
             if (GleicheNamen(o, "PROG") != QStringList{"Prog", "prog"})
                 return false;
             return QDir(o).mkdir("PROG");
         },
         {"PROG", "Prog", "prog"}},
        {"Ordner ersetzt", "prog", "PROG", {"prog"},
         [](const QString &o) {
             return umbenennen(o, o + ".alt") && QDir().mkpath(o + "/PrOg");
         },
         {"PrOg"}},
    };

    TestVerzeichnis t;
    for (const Fall &f : faelle)
        t.ordner(QString::fromUtf8(f.name) + '/' + QString::fromUtf8(f.vorher));
    QVERIFY(warteBis([&] {
        for (const Fall &f : faelle) {
            if (!ruhig(t.pfad(QString::fromUtf8(f.name))))
                return false;
        }
        return true;
    }, 10000));

    for (const Fall &f : faelle) {
        const QString ordner = t.pfad(QString::fromUtf8(f.name));
        QCOMPARE(GleicheNamen(ordner, f.frage), f.erst);
        QCOMPARE(GleicheNamen(ordner, f.frage), f.erst);
        QVERIFY2(f.aendern(ordner), f.name);
        QCOMPARE(GleicheNamen(ordner, f.frage), f.dann);
    }
}

QTEST_GUILESS_MAIN(TestGleicheNamen)
#include "tst_gleichenamen.moc"
