#include "FakeDesktop.h"
#include "TestVerzeichnis.h"

#include "app/Anwendung.h"
#include "settings/EinstellDaten.h"

#include <QtTest>

// Every slot and tool button of every bar form reaches its own launch, with
// the form it sits on as the one to minimise.
class TestTastenverdrahtung : public QObject {
    Q_OBJECT

private slots:
    void klick_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("start");
        const QStringList werkzeuge{"Explorer", "Defrag", "SCANDSKW"};
        for (int k = 1; k <= 5; ++k) {
            const int tasten = 6 + (k <= 2 ? 0 : k - 2);
            for (int n = 1; n <= tasten; ++n)
                QTest::addRow("HauptForm%d Programm%d", k, n)
                    << k << n << (n <= 6 ? QStringLiteral("C:\\P%1").arg(n) : werkzeuge[n - 7]);
        }
    }
    void klick()
    {
        QFETCH(int, form);
        QFETCH(int, taste);
        TestVerzeichnis tmp;
        FakeDesktop desktop({{QLatin1Char('C'), tmp.pfad(), {}}}, tmp.pfad());
        EinstellDaten daten;
        for (int n = 1; n <= 6; ++n) {
            daten.ProgrammDatei[n - 1] = QStringLiteral("C:\\P%1").arg(n);
            daten.TastenName[n - 1] = QStringLiteral("Name");
            daten.ProgrammVerzeichnis[n - 1] = QStringLiteral("C:\\");
        }
        daten.FlipperWert = QStringLiteral("1");
        Anwendung anwendung(desktop, daten);
        HauptForm &f = anwendung.LeistenFuerTests().Form(form);
        for (int n = 7; n <= 6 + f.WerkzeugAnzahl(); ++n)
            f.SetzeBeschriftung(n, QStringList{"Explorer", "Defrag", "ScanDisk"}[n - 7]);

        f.Programm(taste)->click();

        QTEST(desktop.gestartet.value(0), "start");
        QCOMPARE(desktop.gestartet.size(), 1);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(anwendung.LeistenFuerTests().Form(k).isMinimized(), k == form);
    }
};

QTEST_MAIN(TestTastenverdrahtung)
#include "tst_tastenverdrahtung.moc"
