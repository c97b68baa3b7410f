/*
 * Checks Twips::ZuPixel, which turns twips at a given dpi into whole pixels: 1440 twips make an
 * inch, so 15 twips at 96 dpi give 1 pixel and 9555 at 120 give 796.25, hence 796; halves round
 * away from zero, results are held within ±2^24, and NaN gives 0.
 */
#include "platform/screen/Twips.h"

#include <QtTest>
#include <cmath>
#include <limits>

// Twips to pixels, the one place where halves are rounded, for any number a
// hand-edited settings file can bring.
class TestTwips : public QObject {
    Q_OBJECT

private slots:
    void zuPixel_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixel");
        const double unendlich = std::numeric_limits<double>::infinity();
        QTest::newRow("15 Twips bei 96 dpi") << 15.0 << 96.0 << 1;
        QTest::newRow("ein halbes Pixel rundet weg von 0") << 22.5 << 96.0 << 2;
        QTest::newRow("negative Hälfte") << -22.5 << 96.0 << -2;
        QTest::newRow("bei 120 dpi") << 9555.0 << 120.0 << 796;
        // 0.49999999999999994 is the largest double below 0.5, so this is just under half a pixel;
        // rounding by adding 0.5 and then cutting would land on 1 here.
        QTest::newRow("knapp unter einem halben Pixel") << 0.49999999999999994 * 15 << 96.0 << 0;
        QTest::newRow("knapp unter minus einem halben") << -0.49999999999999994 * 15 << 96.0 << 0;
        QTest::newRow("2^24 - 0.5 rundet weg von 0") << ((1 << 24) - 0.5) * 15 << 96.0 << (1 << 24);
        // Any value past the bound, infinity included, comes back as ±2^24 rather than overflowing
        // an int.
        QTest::newRow("1e20: kein Überlauf") << 1e20 << 96.0 << (1 << 24);
        QTest::newRow("-1e20: kein Überlauf") << -1e20 << 96.0 << -(1 << 24);
        QTest::newRow("unendlich") << unendlich << 96.0 << (1 << 24);
        QTest::newRow("NaN") << std::nan("") << 96.0 << 0;
    }
    void zuPixel()
    {
        QFETCH(double, twips);
        QFETCH(double, dpi);
        QTEST(Twips::ZuPixel(twips, dpi), "pixel");
    }
};

QTEST_GUILESS_MAIN(TestTwips)
#include "tst_twips.moc"
