#include "platform/files/Textdatei.h"
#include "platform/messages/PlatformError.h"

#include "TestVerzeichnis.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The file layer under the settings file, where two copies of the program
// meet: they save into one folder at the same moment.
class TestTextdatei : public QObject {
    Q_OBJECT

private slots:
    void zweiKopienSpeichernZugleich()
    {
        TestVerzeichnis t;
        const QByteArray pfad = QFile::encodeName(t.datei(QStringLiteral("KtFlinko.ini"), QByteArray(458, 'o')));
        const QByteArray a(458, 'a');
        const QByteArray b(512, 'b');
        constexpr int kRunden = 100;

        std::atomic<int> gescheitert = 0;
        std::atomic<int> gemischt = 0;
        std::atomic<bool> fertig = false;
        const auto schreiber = [&](const QByteArray &inhalt) {
            for (int i = 0; i < kRunden; ++i) {
                try {
                    Textdatei::SchreibeErsetzend(pfad, inhalt);
                } catch (const PlatformError &) {
                    ++gescheitert;
                }
            }
        };
        // A reader sees one whole file or the other, never a mix.
        std::thread leser([&] {
            while (!fertig) {
                try {
                    const QByteArray gelesen = Textdatei::Lies(pfad, 64 * 1024).inhalt;
                    if (gelesen != a && gelesen != b && gelesen != QByteArray(458, 'o'))
                        ++gemischt;
                } catch (const PlatformError &) {
                    ++gemischt;
                }
            }
        });
        std::thread erster(schreiber, a);
        std::thread zweiter(schreiber, b);
        erster.join();
        zweiter.join();
        fertig = true;
        leser.join();

        QCOMPARE(gescheitert.load(), 0);
        QCOMPARE(gemischt.load(), 0);
        // Nothing is left over beside the file.
        QCOMPARE(QDir(t.pfad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("KtFlinko.ini")});
    }

    // A copy killed between making its new file and the rename leaves that
    // file behind, unlocked. The next save removes it, and only it: a new
    // file another living copy holds locked, things that are no new file of
    // ours, and other names stay.
    void resteGestorbenerKopienGehen()
    {
        TestVerzeichnis t;
        const QByteArray pfad = QFile::encodeName(t.datei(QStringLiteral("KtFlinko.ini"), "alt"));
        t.datei(QStringLiteral("KtFlinko.ini.neu-AbC123"), "Rest");
        t.datei(QStringLiteral("KtFlinko.ini.neu-kurz"), "anderer Name");
        t.datei(QStringLiteral("Andere.ini.neu-AbC123"), "andere Datei");
        const QString gesperrt = t.datei(QStringLiteral("KtFlinko.ini.neu-XyZ789"), "wird gerade geschrieben");
        const int sperre = ::open(QFile::encodeName(gesperrt).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(sperre >= 0 && ::flock(sperre, LOCK_EX) == 0);
        QCOMPARE(::mkfifo(QFile::encodeName(t.pfad(QStringLiteral("KtFlinko.ini.neu-Rohr00"))).constData(), 0600), 0);
        const QString opfer = t.datei(QStringLiteral("opfer"), "bleibt");
        QVERIFY(QFile::link(opfer, t.pfad(QStringLiteral("KtFlinko.ini.neu-Link00"))));

        Textdatei::SchreibeErsetzend(pfad, "neu");
        ::close(sperre);

        QCOMPARE(t.lies(QStringLiteral("KtFlinko.ini")), QByteArray("neu"));
        QCOMPARE(t.lies(QStringLiteral("opfer")), QByteArray("bleibt"));
        QStringList da = QDir(t.pfad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        da.sort();
        QCOMPARE(da, (QStringList{"Andere.ini.neu-AbC123", "KtFlinko.ini", "KtFlinko.ini.neu-Link00", "KtFlinko.ini.neu-Rohr00",
                                  "KtFlinko.ini.neu-XyZ789", "KtFlinko.ini.neu-kurz", "opfer"}));
    }
};

QTEST_GUILESS_MAIN(TestTextdatei)
#include "tst_textdatei.moc"
