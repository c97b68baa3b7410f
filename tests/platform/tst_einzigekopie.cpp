#include "platform/screen/EinzigeKopie.h"

#include "Arbeitsstand.h"
#include "TestVerzeichnis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QtTest>

#include <cerrno>
#include <optional>
#include <cstring>
#include <dirent.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Where copies of the bar meet, and how they meet there: two objects of this
// process stand for two copies, which is what the lock file and the socket
// see of them too. The end-to-end tests run real copies.
namespace {

int modus(const QByteArray &pfad)
{
    struct stat st;
    return ::lstat(pfad.constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

bool istSocket(const QByteArray &pfad)
{
    struct stat st;
    return ::lstat(pfad.constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

QString eigenerName()
{
    const struct passwd *p = ::getpwuid(::geteuid());
    return p ? QString::fromLocal8Bit(p->pw_name) : QString::number(::geteuid());
}

QByteArray nativ(const QString &pfad)
{
    return QFile::encodeName(pfad);
}

// The names in a folder, as bytes.
QList<QByteArray> eintraege(const QByteArray &ordner)
{
    QList<QByteArray> namen;
    if (DIR *d = ::opendir(ordner.constData())) {
        while (const dirent *e = ::readdir(d)) {
            if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
                namen << QByteArray(e->d_name);
        }
        ::closedir(d);
    }
    return namen;
}

// Puts at ziel what a runtime folder's test asks for: "privat" a folder of
// mode 0700, "offen" one of 0755, "link" a link to a private folder of the
// user's own, "datei" a file, "fremd" a 0700 folder of the user nobody
// (needs root).
void hinstellen(TestVerzeichnis &t, const QByteArray &ziel, const QString &art)
{
    if (art == QLatin1String("link")) {
        QVERIFY(::chmod(nativ(t.ordner(QStringLiteral("privat"))).constData(), 0700) == 0);
        QVERIFY(QFile::link(t.pfad("privat"), QFile::decodeName(ziel)));
    } else if (art == QLatin1String("datei")) {
        QFile datei(QFile::decodeName(ziel));
        QVERIFY(datei.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(::mkdir(ziel.constData(), 0700) == 0);
        QVERIFY(::chmod(ziel.constData(), art == QLatin1String("offen") ? 0755 : 0700) == 0);
        if (art == QLatin1String("fremd"))
            QVERIFY(::lchown(ziel.constData(), 65534, 65534) == 0);
    }
}

// A variable of the process's environment set for a test, or unset (a null
// value), and given back as it was when the object goes.
class Umgebungswert {
public:
    Umgebungswert(const char *name, const QByteArray &wert) : name_(name), vorher_(qgetenv(name)), gesetzt_(qEnvironmentVariableIsSet(name))
    {
        wert.isNull() ? qunsetenv(name) : qputenv(name, wert);
    }
    ~Umgebungswert() { gesetzt_ ? qputenv(name_, vorher_) : qunsetenv(name_); }
    Umgebungswert(const Umgebungswert &) = delete;
    Umgebungswert &operator=(const Umgebungswert &) = delete;

private:
    const char *name_;
    QByteArray vorher_;
    bool gesetzt_;
};

// A socket file whose listener is gone, as a killed copy leaves it.
bool verwaisterSocket(const QByteArray &pfad)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, pfad.constData(), size_t(pfad.size()));
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) == 0 && ::listen(fd, 1) == 0;
    ::close(fd);
    return ok && istSocket(pfad);
}

// A lock file as Qt's QLockFile writes it (earlier bars used it), for the
// process pid, with nobody holding its flock.
void sperrdatei(const QByteArray &pfad, qint64 pid)
{
    QFile f(QFile::decodeName(pfad));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(pid) + '\n' + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
            + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
            + QSysInfo::bootUniqueId() + '\n');
}

// The sockets this process has open, as /proc names them ("socket:[1234]").
QSet<QString> offeneSockets(const QString &prozess = QStringLiteral("self"))
{
    QSet<QString> sockets;
    const QDir fds(QStringLiteral("/proc/") + prozess + QStringLiteral("/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString ziel = QFile::symLinkTarget(fds.filePath(fd));
        if (ziel.contains(QLatin1String("socket:[")))
            sockets.insert(ziel.mid(ziel.indexOf(QLatin1String("socket:["))));
    }
    return sockets;
}

// How a call of the user "nobody" went.
enum class FremderRuf { Durch, Abgewiesen, KeinZugang };

// Connects to the socket at pfad as the user "nobody", in a child process.
FremderRuf alsFremderRufen(const QByteArray &pfad)
{
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, pfad.constData(), size_t(pfad.size()));
    const pid_t kind = ::fork();
    if (kind == 0) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
            ::_exit(1);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) == 0)
            ::_exit(0);
        ::_exit(errno == EACCES ? 2 : 1);
    }
    int status = 0;
    if (kind <= 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status))
        return FremderRuf::Abgewiesen;
    switch (WEXITSTATUS(status)) {
    case 0: return FremderRuf::Durch;
    case 2: return FremderRuf::KeinZugang;
    default: return FremderRuf::Abgewiesen;
    }
}

}

class TestEinzigeKopie : public QObject {
    Q_OBJECT

private slots:
    // Some tests enter their temp folder; each leaves where it began.
    void init() { stand_.emplace(); }
    void cleanup() { stand_.reset(); }

    // Two spellings of one folder give one key; two folders two.
    void ordnerschluessel_data()
    {
        QTest::addColumn<QString>("eins");
        QTest::addColumn<QString>("zwei");
        QTest::addColumn<bool>("gleich");
        QTest::newRow("derselbe Pfad") << "b" << "b" << true;
        QTest::newRow("über eine Verknüpfung") << "b" << "l" << true;
        QTest::newRow("über a/../b") << "b" << "a/../b" << true;
        QTest::newRow("mit ./ und Schrägstrich am Ende") << "b" << "./b/" << true;
        QTest::newRow("Nachbarordner") << "a" << "b" << false;
        QTest::newRow("anders geschrieben, ein anderer Ordner") << "b" << "B" << false;
        QTest::newRow("Unterordner") << "b" << "b/c" << false;
    }
    void ordnerschluessel()
    {
        QFETCH(QString, eins);
        QFETCH(QString, zwei);
        QFETCH(bool, gleich);
        TestVerzeichnis t;
        for (const char *ordner : {"a", "b", "b/c", "B"})
            t.ordner(QString::fromLatin1(ordner));
        QVERIFY(QFile::link(t.pfad("b"), t.pfad("l")));
        const QByteArray s1 = Kopienort::Ordnerschluessel(nativ(t.pfad(eins)));
        const QByteArray s2 = Kopienort::Ordnerschluessel(nativ(t.pfad(zwei)));
        QVERIFY(!s1.isEmpty());
        QVERIFY(!s2.isEmpty());
        QCOMPARE(s1 == s2, gleich);
    }

    void keinSchluesselOhneOrdner()
    {
        TestVerzeichnis t;
        QVERIFY(Kopienort::Ordnerschluessel(nativ(t.pfad("fehlt"))).isEmpty());
        QVERIFY(Kopienort::Ordnerschluessel(nativ(t.datei("datei"))).isEmpty());
        QVERIFY(Kopienort::Ordnerschluessel({}).isEmpty());
    }

    // XDG_RUNTIME_DIR only when it is the user's own and closed to others;
    // otherwise runtime-<user> in the temp folder, on the same terms.
    void laufzeitordner_data()
    {
        QTest::addColumn<QString>("xdg");  // relative to the test folder; "-" unset
        QTest::addColumn<bool>("genommen");
        QTest::newRow("eigener Ordner, 0700") << "rt" << true;
        QTest::newRow("ungesetzt") << "-" << false;
        QTest::newRow("für andere lesbar, 0755") << "offen" << false;
        QTest::newRow("für die Gruppe schreibbar, 0730") << "gruppe" << false;
        QTest::newRow("Verknüpfung auf einen eigenen 0700-Ordner") << "link" << false;
        QTest::newRow("fehlt") << "fehlt" << false;
        QTest::newRow("eine Datei") << "datei" << false;
        QTest::newRow("relativ") << "relativ" << false;
        QTest::newRow("eines anderen Benutzers") << "fremd" << false;
    }
    void laufzeitordner()
    {
        QFETCH(QString, xdg);
        QFETCH(bool, genommen);
        TestVerzeichnis t;
        QDir::setCurrent(t.pfad());
        const QString temp = t.ordner(QStringLiteral("tmp"));
        for (const auto &[name, m] : {std::pair{"rt", 0700}, {"offen", 0755}, {"gruppe", 0730}, {"fremd", 0700}}) {
            t.ordner(QString::fromLatin1(name));
            QVERIFY(::chmod(QFile::encodeName(t.pfad(QString::fromLatin1(name))).constData(), mode_t(m)) == 0);
        }
        QVERIFY(QFile::link(t.pfad("rt"), t.pfad("link")));
        t.datei(QStringLiteral("datei"));
        if (xdg == QLatin1String("fremd")) {
            if (::geteuid() != 0)
                QSKIP("needs root to give a folder to another user");
            QVERIFY(::chown(QFile::encodeName(t.pfad("fremd")).constData(), 65534, 65534) == 0);
        }
        const QByteArray wert = xdg == QLatin1String("-") ? QByteArray()
            : xdg == QLatin1String("relativ")             ? QByteArray("relativ")
                                                          : QFile::encodeName(t.pfad(xdg));
        const Kopienort::Umgebung umgebung = [&](const char *name) {
            return qstrcmp(name, "XDG_RUNTIME_DIR") == 0 ? wert : qstrcmp(name, "TMPDIR") == 0 ? QFile::encodeName(temp) : QByteArray();
        };

        const QByteArray ordner = Kopienort::Laufzeitordner(umgebung);
        const QString ersatz = temp + QStringLiteral("/runtime-") + eigenerName();
        QCOMPARE(ordner, nativ(genommen ? t.pfad(xdg) : ersatz));
        QCOMPARE(modus(ordner), 0700);
        // Nothing is made where the variable points, nor in the current folder.
        QVERIFY(!t.gibt(QStringLiteral("fehlt")));
        QVERIFY(!t.gibt(QStringLiteral("relativ")));
        QCOMPARE(QFileInfo::exists(ersatz), !genommen);
    }

    // The folder in the temp folder will not do: anyone may make
    // runtime-<user> there before the user does. The user's cache folder
    // stands in, made private where it is missing, and the copies meet there.
    void ersatzImCache_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("für andere offen") << "offen";
        QTest::newRow("eine Verknüpfung auf einen eigenen Ordner") << "link";
        QTest::newRow("eine Datei") << "datei";
        QTest::newRow("eines anderen Benutzers") << "fremd";
        QTest::newRow("Temp-Ordner fehlt") << "fehlt";
    }
    void ersatzImCache()
    {
        QFETCH(QString, art);
        TestVerzeichnis t;
        const QString temp = art == QLatin1String("fehlt") ? t.pfad("fehlt") : t.ordner(QStringLiteral("tmp"));
        if (art == QLatin1String("fremd") && ::geteuid() != 0)
            QSKIP("needs root to give a folder to another user");
        if (art != QLatin1String("fehlt"))
            hinstellen(t, nativ(temp + QStringLiteral("/runtime-") + eigenerName()), art);
        if (QTest::currentTestFailed())
            return;
        const QString heim = t.ordner(QStringLiteral("heim"));
        const Kopienort::Umgebung umgebung = [&](const char *name) {
            return qstrcmp(name, "TMPDIR") == 0 ? nativ(temp) : qstrcmp(name, "HOME") == 0 ? nativ(heim) : QByteArray();
        };

        const QByteArray ordner = Kopienort::Laufzeitordner(umgebung);
        QCOMPARE(ordner, nativ(heim + QStringLiteral("/.cache/ktflinko")));
        QCOMPARE(modus(ordner), 0700);
        QCOMPARE(modus(nativ(heim + QStringLiteral("/.cache"))), 0700);
        EinzigeKopie erste(Kopienort::Ort(ordner, "1-2"));
        QVERIFY(erste.Beanspruchen());
        EinzigeKopie zweite(Kopienort::Ort(ordner, "1-2"));
        QVERIFY(!zweite.Beanspruchen());
    }

    // The cache folder is used on the same terms as the others:
    // XDG_CACHE_HOME before ~/.cache, each only when absolute, and ktflinko
    // in it only as a private folder of the user's own.
    void cacheordner_data()
    {
        QTest::addColumn<QString>("cacheHome");  // relative to the test folder; "-" unset; "relativ" as it is
        QTest::addColumn<QString>("heim");       // the same
        QTest::addColumn<QString>("vorher");     // what stands at .../ktflinko before: "" nothing
        QTest::addColumn<QString>("erwartet");   // relative to the test folder; "" none
        QTest::newRow("XDG_CACHE_HOME") << "xc" << "heim" << "" << "xc/ktflinko";
        QTest::newRow("XDG_CACHE_HOME relativ: HOME") << "relativ" << "heim" << "" << "heim/.cache/ktflinko";
        QTest::newRow("ohne XDG_CACHE_HOME: HOME") << "-" << "heim" << "" << "heim/.cache/ktflinko";
        QTest::newRow("schon da, 0700") << "-" << "heim" << "privat" << "heim/.cache/ktflinko";
        QTest::newRow("weder noch") << "-" << "-" << "" << "";
        QTest::newRow("HOME relativ") << "-" << "relativ" << "" << "";
        QTest::newRow("für andere lesbar, 0755") << "-" << "heim" << "offen" << "";
        QTest::newRow("Verknüpfung auf einen eigenen 0700-Ordner") << "-" << "heim" << "link" << "";
        QTest::newRow("eine Datei") << "-" << "heim" << "datei" << "";
        QTest::newRow("eines anderen Benutzers") << "-" << "heim" << "fremd" << "";
    }
    void cacheordner()
    {
        QFETCH(QString, cacheHome);
        QFETCH(QString, heim);
        QFETCH(QString, vorher);
        QFETCH(QString, erwartet);
        TestVerzeichnis t;
        QDir::setCurrent(t.pfad());
        // The temp folder's own will not do.
        t.datei(QStringLiteral("tmp/runtime-") + eigenerName());
        const auto wert = [&](const QString &w) {
            return w == QLatin1String("-") ? QByteArray() : w == QLatin1String("relativ") ? QByteArray("relativ") : nativ(t.pfad(w));
        };
        const Kopienort::Umgebung umgebung = [&](const char *name) {
            return qstrcmp(name, "TMPDIR") == 0           ? nativ(t.pfad("tmp"))
                : qstrcmp(name, "XDG_CACHE_HOME") == 0 ? wert(cacheHome)
                : qstrcmp(name, "HOME") == 0           ? wert(heim)
                                                       : QByteArray();
        };
        if (vorher == QLatin1String("fremd") && ::geteuid() != 0)
            QSKIP("needs root to give a folder to another user");
        t.ordner(QStringLiteral("heim"));
        if (!vorher.isEmpty())
            hinstellen(t, nativ(t.ordner(QStringLiteral("heim/.cache"))) + "/ktflinko", vorher);
        if (QTest::currentTestFailed())
            return;

        const QByteArray ordner = Kopienort::Laufzeitordner(umgebung);
        QCOMPARE(ordner, erwartet.isEmpty() ? QByteArray() : nativ(t.pfad(erwartet)));
        if (!ordner.isEmpty())
            QCOMPARE(modus(ordner), 0700);
        // Nothing is made where a relative variable points.
        QVERIFY(!t.gibt(QStringLiteral("relativ")));
    }

    // A runtime folder whose name is not UTF-8 is used by its bytes: the
    // lock and the socket go into it, not into the folder that its decoded
    // name (U+FFFD for the stray byte) leads to, which may be another user's.
    void laufzeitordnerNichtUtf8()
    {
        TestVerzeichnis t;
        const QByteArray roh = nativ(t.pfad()) + "/lauf\xff";
        const QByteArray dekodiert = nativ(QFile::decodeName(roh));
        QVERIFY(dekodiert != roh);
        QVERIFY(::mkdir(roh.constData(), 0700) == 0);
        // QTemporaryDir cannot remove a name that is not UTF-8.
        const auto aufraeumen = qScopeGuard([&] {
            for (const QByteArray &name : eintraege(roh))
                ::unlink((roh + '/' + name).constData());
            ::rmdir(roh.constData());
        });
        QVERIFY(::mkdir(dekodiert.constData(), 0700) == 0);
        QDir::setCurrent(t.ordner(QStringLiteral("start")));
        Umgebungswert xdg("XDG_RUNTIME_DIR", roh);
        EinzigeKopie erste;
        QVERIFY(erste.Beanspruchen());
        const QList<QByteArray> darin = eintraege(roh);
        QCOMPARE(darin.size(), 2);
        const QByteArray socket = darin.at(0).endsWith(".lock") ? darin.at(1) : darin.at(0);
        QVERIFY2(istSocket(roh + '/' + socket), socket.constData());
        QVERIFY(darin.contains(socket + ".lock"));
        QCOMPARE(eintraege(dekodiert), QList<QByteArray>());
        EinzigeKopie zweite;
        QVERIFY(!zweite.Beanspruchen());
    }

    void ortPasstInEinenSocket()
    {
        QCOMPARE(Kopienort::Ort("/run/user/1000", "803-1a"), QByteArray("/run/user/1000/ktflinko-803-1a"));
        QVERIFY(Kopienort::Ort('/' + QByteArray(100, 'x'), "803-1a").isEmpty());
        QVERIFY(Kopienort::Ort({}, "803-1a").isEmpty());
        QVERIFY(Kopienort::Ort("/run/user/1000", {}).isEmpty());
    }

    // The first copy holds the folder; a second one calls it and does not
    // run. The call waits until the first is ready to answer.
    void zweiteKopieRuftErste()
    {
        TestVerzeichnis t;
        const QByteArray ort = nativ(t.pfad("ktflinko-1-2"));
        EinzigeKopie erste(ort);
        QVERIFY(erste.Beanspruchen());
        QSignalSpy gerufen(&erste, &EinzigeKopie::Gerufen);

        EinzigeKopie zweite(ort);
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(!zweite.Beanspruchen());
        QVERIFY2(uhr.elapsed() < 1000, qPrintable(QString::number(uhr.elapsed())));
        QCoreApplication::processEvents();
        QCOMPARE(gerufen.count(), 0);
        erste.Annehmen();
        QCOMPARE(gerufen.count(), 1);

        EinzigeKopie dritte(ort);
        QVERIFY(!dritte.Beanspruchen());
        QTRY_COMPARE(gerufen.count(), 2);
    }

    // A killed copy's lock file and socket never keep the next copy waiting,
    // whatever the file says: nobody holds its lock any more. Its process
    // is gone, or its number now belongs to another process of the same
    // name; or it was killed after making the file and before writing it,
    // a moment ago, which leaves it empty.
    void zurueckgelasseneDateien_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("Prozess fort") << 0;
        QTest::newRow("Nummer an einen gleichnamigen Prozess vergeben") << 1;
        QTest::newRow("leer, eben erst gemacht") << 2;
    }
    void zurueckgelasseneDateien()
    {
        QFETCH(int, art);
        TestVerzeichnis t;
        const QByteArray ort = nativ(t.pfad("ktflinko-1-2"));
        qint64 pid = QCoreApplication::applicationPid();
        if (art == 0) {
            QProcess ende;
            ende.start(QStringLiteral("true"), {});
            QVERIFY(ende.waitForStarted());
            pid = ende.processId();
            QVERIFY(ende.waitForFinished());
        }
        if (art == 2) {
            QFile leer(QFile::decodeName(ort + ".lock"));
            QVERIFY(leer.open(QIODevice::WriteOnly));
        } else {
            sperrdatei(ort + ".lock", pid);
        }
        QVERIFY(verwaisterSocket(ort));

        EinzigeKopie neue(ort);
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(neue.Beanspruchen());
        QVERIFY2(uhr.elapsed() < 1000, qPrintable(QString::number(uhr.elapsed())));
        // It holds the folder and answers there.
        QSignalSpy gerufen(&neue, &EinzigeKopie::Gerufen);
        neue.Annehmen();
        EinzigeKopie spaetere(ort);
        QVERIFY(!spaetere.Beanspruchen());
        QTRY_COMPARE(gerufen.count(), 1);
    }

    // No place to meet: every copy runs, as before, and nothing is written.
    void ohneOrtLaeuftJedeKopie_data()
    {
        QTest::addColumn<QString>("ort");
        QTest::newRow("kein Laufzeitordner") << QString();
        QTest::newRow("Laufzeitordner fehlt") << "fehlt/ktflinko-1-2";
        // Cut to the length a socket address takes, the path would name
        // another file, which copies of other folders might share.
        QTest::newRow("zu lang für eine Socket-Adresse") << QStringLiteral("ktflinko-") + QString(120, u'x');
    }
    void ohneOrtLaeuftJedeKopie()
    {
        QFETCH(QString, ort);
        TestVerzeichnis t;
        QDir::setCurrent(t.pfad());
        const QByteArray pfad = ort.isEmpty() ? QByteArray() : nativ(t.pfad(ort));
        EinzigeKopie erste(pfad);
        EinzigeKopie zweite(pfad);
        QVERIFY(erste.Beanspruchen());
        QVERIFY(zweite.Beanspruchen());
        erste.Annehmen();
        QCOMPARE(QDir(t.pfad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
    }

    // The listening socket closes on exec: a program started from the bar's
    // process by any means (the bar's own start closes every descriptor
    // anyway; here Qt's) does not inherit it.
    void lauscherSchliesstBeimExec()
    {
        TestVerzeichnis t;
        const QSet<QString> vorher = offeneSockets();
        EinzigeKopie kopie(nativ(t.pfad("ktflinko-1-2")));
        QVERIFY(kopie.Beanspruchen());
        kopie.Annehmen();
        const QSet<QString> eigene = offeneSockets() - vorher;
        QCOMPARE(eigene.size(), 1);

        QProcess programm;
        programm.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(programm.waitForStarted());
        const QSet<QString> geerbt = offeneSockets(QString::number(programm.processId())) & eigene;
        programm.kill();
        programm.waitForFinished();
        QCOMPARE(geerbt, QSet<QString>());
    }

    // Only this user may bring the bar forward: a call of another user, who
    // reached the socket, is hung up and the bar stays where it is; the next
    // call of its own user still comes through.
    void rufEinesAnderenBenutzersZaehltNicht()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to call as another user");
        TestVerzeichnis t;
        const QByteArray ort = nativ(t.pfad("ktflinko-1-2"));
        EinzigeKopie erste(ort);
        QVERIFY(erste.Beanspruchen());
        // Opened for the test: the runtime folder keeps others out.
        QVERIFY(::chmod(QFile::encodeName(t.pfad()).constData(), 0711) == 0);
        QVERIFY(::chmod(ort.constData(), 0777) == 0);
        const FremderRuf ruf = alsFremderRufen(ort);
        if (ruf == FremderRuf::KeinZugang)
            QSKIP("the user nobody cannot reach the temp folder (a folder above it is closed)");
        QCOMPARE(ruf, FremderRuf::Durch);

        QSignalSpy gerufen(&erste, &EinzigeKopie::Gerufen);
        erste.Annehmen();
        QCOMPARE(gerufen.count(), 0);
        EinzigeKopie zweite(ort);
        QVERIFY(!zweite.Beanspruchen());
        QTRY_COMPARE(gerufen.count(), 1);
    }

private:
    std::optional<Arbeitsstand> stand_;
};

QTEST_GUILESS_MAIN(TestEinzigeKopie)
#include "tst_einzigekopie.moc"
