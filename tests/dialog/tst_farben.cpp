#include "DialogUmgebung.h"
#include "Farbbild.h"
#include "Kontrast.h"

#include <QApplication>
#include <QLabel>

namespace {

// A dark desktop palette, as qt6ct's "darker" or Adwaita-dark give it: light
// text on dark grounds.
QPalette dunklePalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, QColor(238, 238, 236));
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    p.setColor(QPalette::Text, QColor(238, 238, 236));
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// The least contrast between the background role and any role a control may
// draw its text with, in the active and the inactive window.
double schwaechsterKontrast(const QWidget &w, QPalette::ColorRole hintergrund)
{
    double wenigste = 21;
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole text : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            wenigste = std::min(wenigste, kontrastZwischen(w.palette().color(gruppe, text), w.palette().color(gruppe, hintergrund)));
    return wenigste;
}

}

// Under a dark desktop palette every control with a fixed light background
// still shows its text dark on it, and the bar's buttons stay readable.
class TestFarben : public QObject {
    Q_OBJECT

    QPalette hell_;

private slots:
    void initTestCase() { hell_ = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(hell_); }

    void festeHintergruende_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rolle");  // what the control fills its ground with
        QTest::addColumn<QColor>("grund");
        QTest::addColumn<bool>("spaeter");  // the desktop turns dark while the program runs
        const QList<std::tuple<const char *, QPalette::ColorRole, QColor>> felder{
            {"Laufwerk", QPalette::Base, QColor(255, 255, 192)},
            {"Directory", QPalette::Base, QColor(192, 255, 192)},
            {"Dateien", QPalette::Base, QColor(192, 255, 255)},
            {"Label1", QPalette::Window, QColor(255, 192, 192)},
            {"FeldTastenName", QPalette::Window, QColor(224, 224, 224)},
            {"Text1", QPalette::Base, QColor(192, 192, 255)},
        };
        for (const auto &[name, rolle, grund] : felder) {
            QTest::addRow("%s, dunkel von Anfang an", name) << QString::fromLatin1(name) << int(rolle) << grund << false;
            QTest::addRow("%s, später dunkel", name) << QString::fromLatin1(name) << int(rolle) << grund << true;
        }
    }
    void festeHintergruende()
    {
        QFETCH(QString, name);
        QFETCH(int, rolle);
        QFETCH(QColor, grund);
        QFETCH(bool, spaeter);
        if (!spaeter)
            QApplication::setPalette(dunklePalette());
        DialogUmgebung u;
        if (spaeter)
            QApplication::setPalette(dunklePalette());
        auto *w = u.form->findChild<QWidget *>(name);
        QVERIFY(w);
        QVERIFY(u.zeigen());
        // What the user sees: the control painted on its own light ground.
        const QString abweichung = grundAbweichung(*w, grund);
        QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));
        const auto hintergrund = QPalette::ColorRole(rolle);
        const double kontrast = schwaechsterKontrast(*w, hintergrund);
        QVERIFY2(kontrast >= 4.5, qPrintable(QStringLiteral("%1: %2 : 1").arg(name).arg(kontrast)));
    }

    // The bar keeps a light face: the slot captions read as well as any
    // text; the design's colours of the tools (blue), settings (green) and
    // quit (red) are kept, which on a light face reach about 10, 4.5 and
    // 3.5 : 1, never the 1.3 : 1 of blue on a dark face.
    void leistenTasten_data()
    {
        QTest::addColumn<bool>("spaeter");
        QTest::newRow("dunkel von Anfang an") << false;
        QTest::newRow("später dunkel") << true;
    }
    void leistenTasten()
    {
        QFETCH(bool, spaeter);
        if (!spaeter)
            QApplication::setPalette(dunklePalette());
        Leisten leisten;
        if (spaeter)
            QApplication::setPalette(dunklePalette());
        for (int k = 1; k <= 5; ++k) {
            const HauptForm &f = leisten.Form(k);
            QList<std::pair<const QPushButton *, double>> tasten;
            for (int n = 1; n <= 6; ++n)
                tasten.append({f.Programm(n), 4.5});
            for (int n = 7; n <= 6 + f.WerkzeugAnzahl(); ++n)
                tasten.append({f.Programm(n), 4.5});
            tasten.append({f.TasteEinstellung(), 4.4});
            tasten.append({f.TasteBeenden(), 3.4});
            for (const auto &[taste, mindestens] : tasten) {
                const QPalette &p = taste->palette();
                for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive}) {
                    const double kontrast = kontrastZwischen(p.color(gruppe, QPalette::ButtonText), p.color(gruppe, QPalette::Button));
                    QVERIFY2(kontrast >= mindestens,
                             qPrintable(QStringLiteral("%1 %2: %3 : 1").arg(f.objectName(), taste->objectName()).arg(kontrast)));
                }
            }
        }
    }
};

QTEST_MAIN(TestFarben)
#include "tst_farben.moc"
