#include "platform/PlatformError.h"
#include "platform/Textdatei.h"

#include "TestVerzeichnis.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <atomic>
#include <thread>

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
};

QTEST_GUILESS_MAIN(TestTextdatei)
#include "tst_textdatei.moc"
