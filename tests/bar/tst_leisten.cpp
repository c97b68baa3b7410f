/*
 * Tests the five bar forms held by Leisten: their sizes in twips and pixels, button geometry,
 * colours and focus chain. It also covers where Platzierung and LeistenPositionieren put a bar on
 * the primary screen, how TastenBeschriften captions the form named in the settings, and where
 * HauptForm::SlotTaste routes a key. Umgebung bundles a temporary directory, a fake desktop built
 * on it, the settings and the bars, and each test makes a fresh one. Sizes and positions are in
 * twips, at 15 twips a pixel.
 */
#include "FakeDesktop.h"
#include "TestVerzeichnis.h"

#include "bar/Leisten.h"
#include "bar/LeistenPositionieren.h"
#include "bar/TastenBeschriften.h"
#include "platform/messages/PlatformError.h"
#include "settings/EinstellDaten.h"

#include <QDialog>
#include <QtTest>

class TestLeisten : public QObject {
    Q_OBJECT

    struct Umgebung {
        TestVerzeichnis tmp;
        // The fake desktop gets one entry pairing 'C' with the temporary directory. It can use
        // tmp.pfad() because tmp is declared first and so is constructed before it.
        FakeDesktop desktop{{{QLatin1Char('C'), tmp.pfad(), {}}}, tmp.pfad()};
        EinstellDaten daten;
        Leisten leisten;
    };

    // Collects the captions of slots 1 to 6 followed by the form's tool buttons, which are
    // numbered 7 up to 6 plus WerkzeugAnzahl.
    static QStringList beschriftungen(const HauptForm &f)
    {
        QStringList b;
        for (int n = 1; n <= 6 + f.WerkzeugAnzahl(); ++n)
            b << f.Programm(n)->text();
        return b;
    }

private slots:
    void formGroesse_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("hoehe");
        QTest::addColumn<QSize>("pixel");
        // Pixels are twips divided by 15: 9555 / 15 = 637 and 285 / 15 = 19.
        QTest::newRow("HauptForm1") << 1 << 9555.0 << 285.0 << QSize(637, 19);
        // Each vertical form is 360 twips (24 px) taller than the one before, one row per tool.
        // Form k has k - 2 tools, so 2910 + 3 * 360 = 3990 for form 5.
        QTest::newRow("HauptForm2") << 2 << 1560.0 << 2910.0 << QSize(104, 194);
        QTest::newRow("HauptForm3") << 3 << 1560.0 << 3270.0 << QSize(104, 218);
        QTest::newRow("HauptForm4") << 4 << 1560.0 << 3630.0 << QSize(104, 242);
        QTest::newRow("HauptForm5") << 5 << 1560.0 << 3990.0 << QSize(104, 266);
    }
    void formGroesse()
    {
        QFETCH(int, form);
        Leisten leisten;
        const HauptForm &f = leisten.Form(form);
        QTEST(f.Breite(), "breite");
        QTEST(f.Hoehe(), "hoehe");
        QTEST(f.size(), "pixel");
        QCOMPARE(f.windowTitle(), QStringLiteral("Flinko V1.0"));
        QVERIFY(f.windowFlags() & Qt::FramelessWindowHint);
        // Every form starts at the same Left and Top and hidden, before any placement.
        QCOMPARE(QPoint(f.Left(), f.Top()), QPoint(60, 345));
        QVERIFY(!f.isVisible());
    }

    // Button rectangles in pixels (15 twips a pixel at 96 DPI) and the focus
    // chain, TasteBeenden first.
    void tastenUndTabReihenfolge_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QStringList>("tabFolge");
        QTest::addColumn<QList<QRect>>("rechtecke");  // Programm1 … 6, tools, settings, quit

        // Horizontal buttons are 79 px wide and placed 78 px apart, so neighbours overlap by one
        // pixel. The settings button is 91 wide, and quit ends at 558 + 79 = 637, the form's
        // width.
        QTest::newRow("waagerecht")
            << 1
            << QStringList{"TasteBeenden", "Programm1", "Programm2", "Programm3", "TasteEinstellung", "Programm4", "Programm5", "Programm6"}
            << QList<QRect>{{0, 0, 79, 19}, {78, 0, 79, 19}, {156, 0, 79, 19}, {234, 0, 79, 19}, {312, 0, 79, 19}, {390, 0, 79, 19}, {468, 0, 91, 19}, {558, 0, 79, 19}};
        // Vertical rows are 25 px high every 24 px and 103 wide inside the 104 px form. With 11
        // rows the last one ends at 240 + 25 = 265, inside the 266 px form.
        const auto spalte = [](int zeilen) {
            QList<QRect> r;
            for (int i = 0; i < zeilen; ++i)
                r << QRect(0, 24 * i, 103, 25);
            return r;
        };
        QTest::newRow("keine Werkzeuge")
            << 2 << QStringList{"TasteBeenden", "Programm1", "Programm2", "Programm3", "TasteEinstellung", "Programm4", "Programm5", "Programm6"}
            << spalte(8);
        // With tools, the settings button moves to the end of the chain, while without tools it
        // sits between Programm3 and Programm4.
        QTest::newRow("drei Werkzeuge")
            << 5
            << QStringList{"TasteBeenden", "Programm1", "Programm2", "Programm3", "Programm4", "Programm5", "Programm6", "Programm7", "Programm8", "Programm9", "TasteEinstellung"}
            << spalte(11);
    }
    void tastenUndTabReihenfolge()
    {
        QFETCH(int, form);
        QFETCH(QStringList, tabFolge);
        QFETCH(QList<QRect>, rechtecke);
        Leisten leisten;
        const HauptForm &f = leisten.Form(form);

        QStringList folge;
        QWidget *w = f.TasteBeenden();
        // Walks the chain from TasteBeenden for exactly as many steps as names are expected.
        for (int i = 0; i < tabFolge.size(); ++i, w = w->nextInFocusChain())
            folge << w->objectName();
        QCOMPARE(folge, tabFolge);
        // Quit first from the window on, and the bar's focus before it was
        // ever shown or active: Return on a bar the user comes to presses it.
        QCOMPARE(f.nextInFocusChain(), f.TasteBeenden());
        QCOMPARE(f.focusWidget(), f.TasteBeenden());

        QList<QRect> ist;
        for (int n = 1; n <= 6 + f.WerkzeugAnzahl(); ++n)
            ist << f.Programm(n)->geometry();
        ist << f.TasteEinstellung()->geometry() << f.TasteBeenden()->geometry();
        QCOMPARE(ist, rechtecke);
        QCOMPARE(f.TasteEinstellung()->text(), QStringLiteral("Einstellungen"));
        QCOMPARE(f.TasteBeenden()->text(), QStringLiteral("Beenden"));
        QCOMPARE(f.Programm(1)->text(), QStringLiteral("Programm 1"));
        QCOMPARE(f.TasteBeenden()->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
        QCOMPARE(f.TasteEinstellung()->palette().color(QPalette::ButtonText), QColor(0, 128, 0));
        // Only forms that have tools are checked for the tool colour and for a missing icon, since
        // Programm(7) exists only there.
        if (f.WerkzeugAnzahl() > 0) {
            QCOMPARE(f.Programm(7)->palette().color(QPalette::ButtonText), QColor(0, 0, 192));
            QVERIFY(f.Programm(7)->icon().isNull());
        }
        QVERIFY(!f.Programm(1)->icon().isNull());
        QVERIFY(f.font().bold());
    }

    void platzierung_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("abstand");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("left");
        // Screen 9600 x 7200 twips throughout.
        QTest::newRow("0 Topleiste, HauptForm1") << "0" << "450" << 9555.0 << 285.0 << 0.0 << 22.5;
        QTest::newRow("1 Oben mitte, HauptForm1") << "1" << "450" << 9555.0 << 285.0 << 0.0 << 22.5;
        QTest::newRow("2 Links oben") << "2" << "450" << 1560.0 << 2910.0 << 0.0 << 0.0;
        // Right edge: 9600 - 1560 = 8040.
        QTest::newRow("3 Rechts oben") << "3" << "450" << 1560.0 << 2910.0 << 0.0 << 8040.0;
        // Bottom edge: 7200 - 3990 = 3210.
        QTest::newRow("4 Links unten") << "4" << "450" << 1560.0 << 3990.0 << 3210.0 << 0.0;
        QTest::newRow("5 Rechts unten") << "5" << "450" << 1560.0 << 3990.0 << 3210.0 << 8040.0;
        // Only indexes 6 and 7 subtract the gap: 7200 - 3630 - 450 = 3120.
        QTest::newRow("6 Links unten +") << "6" << "450" << 1560.0 << 3630.0 << 3120.0 << 0.0;
        QTest::newRow("7 Rechts unten +, HauptForm5") << "7" << "450" << 1560.0 << 3990.0 << 2760.0 << 8040.0;
        // With no gap, index 7 lands where index 5 does.
        QTest::newRow("7 mit Abstand 0 gleich 5") << "7" << "0" << 1560.0 << 3990.0 << 3210.0 << 8040.0;
        // The gap text is read with the spaces around it ignored.
        QTest::newRow("7 Abstand mit Leerzeichen") << "7" << " 450 " << 1560.0 << 3990.0 << 2760.0 << 8040.0;
        // Index 8 centres both ways: (7200 - 3270) / 2 = 1965 and (9600 - 1560) / 2 = 4020.
        QTest::newRow("8 Mitte, HauptForm3") << "8" << "450" << 1560.0 << 3270.0 << 1965.0 << 4020.0;
        // Index 8 does not use the gap, so text that is no number does no harm there.
        QTest::newRow("Abstand nicht gebraucht, nicht gelesen") << "8" << "x" << 1560.0 << 3270.0 << 1965.0 << 4020.0;

        // Wholly on the screen, whatever the numbers: a gap that would push
        // the bar off the screen leaves it at the edge, with no overflow.
        QTest::newRow("Abstand 1e5: oben") << "7" << "1e5" << 1560.0 << 3990.0 << 0.0 << 8040.0;
        QTest::newRow("Abstand mit 20 Ziffern: oben") << "6" << "99999999999999999999" << 1560.0 << 3990.0 << 0.0 << 0.0;
        QTest::newRow("Abstand inf: oben") << "7" << "inf" << 1560.0 << 3990.0 << 0.0 << 8040.0;
        // 7200 - 3990 - 3210 = 0 exactly, the largest gap that needs no clamping.
        QTest::newRow("Abstand passt gerade") << "6" << "3210" << 1560.0 << 3990.0 << 0.0 << 0.0;
        // A negative gap would put the bar below the screen's bottom, so it stays at 3210.
        QTest::newRow("negativer Abstand: unten") << "7" << "-1e5" << 1560.0 << 3990.0 << 3210.0 << 8040.0;
        QTest::newRow("Abstand -inf: unten") << "6" << "-inf" << 1560.0 << 3990.0 << 3210.0 << 0.0;
        QTest::newRow("kleiner negativer Abstand: unten") << "7" << "-1" << 1560.0 << 3990.0 << 3210.0 << 8040.0;
        // A bar larger than the screen keeps its top left corner (and with it
        // its first buttons) on the screen.
        QTest::newRow("größer als der Bildschirm") << "5" << "450" << 12000.0 << 8000.0 << 0.0 << 0.0;
        // The top is centred, (7200 - 285) / 2 = 3457.5, while left is clamped to 0 because the
        // bar is wider than the screen.
        QTest::newRow("breiter als der Bildschirm, mittig") << "8" << "450" << 12000.0 << 285.0 << 3457.5 << 0.0;
    }
    void platzierung()
    {
        QFETCH(QString, index);
        QFETCH(QString, abstand);
        QFETCH(double, w);
        QFETCH(double, h);
        // Platzierung gives an optional position in twips from the index text, the gap text, the
        // screen rectangle and the bar's width and height.
        const auto p = Platzierung(index, abstand, QRectF(0, 0, 9600, 7200), w, h);
        QVERIFY(p.has_value());
        QTEST(p->y(), "top");
        QTEST(p->x(), "left");

        // The same on a primary screen that does not stand at the desktop's
        // origin (another monitor left of it and above it).
        const auto versetzt = Platzierung(index, abstand, QRectF(19200, -1500, 9600, 7200), w, h);
        QVERIFY(versetzt.has_value());
        QCOMPARE(versetzt->x(), p->x() + 19200);
        QCOMPARE(versetzt->y(), p->y() - 1500);
    }

    void unbekannterIndexBewegtNichts_data()
    {
        QTest::addColumn<QString>("index");
        // Only exact index texts count: a leading zero, a leading space, a negative or
        // out-of-range number leaves the bars where they were, without an error.
        for (const char *i : {"9", "", "01", " 1", "x", "-1"})
            QTest::newRow(i) << QString::fromLatin1(i);
    }
    void unbekannterIndexBewegtNichts()
    {
        QFETCH(QString, index);
        Umgebung u;
        u.daten.PositionsIndex = index;
        u.daten.TaskleistenAbstand = QStringLiteral("450");
        LeistenPositionieren(u.daten, u.leisten, u.desktop);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(QPointF(u.leisten.Form(k).Left(), u.leisten.Form(k).Top()), QPointF(60, 345));
    }

    void abstandKeineZahlBewegtKeineForm_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("abstand");
        QTest::newRow("6, leer") << "6" << "";
        QTest::newRow("7, Wort") << "7" << "viel";
        QTest::newRow("6, nan") << "6" << "nan";
        // Too large even for a double: the text reads as no number.
        QTest::newRow("7, 1e400") << "7" << "1e400";
    }
    void abstandKeineZahlBewegtKeineForm()
    {
        QFETCH(QString, index);
        QFETCH(QString, abstand);
        Umgebung u;
        // Index 3 needs no gap, so this first call succeeds and sets the positions the failing
        // call must keep.
        u.daten.PositionsIndex = QStringLiteral("3");
        LeistenPositionieren(u.daten, u.leisten, u.desktop);
        u.daten.PositionsIndex = index;
        u.daten.TaskleistenAbstand = abstand;
        // A gap that reads as no number at an index that uses it raises PlatformError.
        QVERIFY_THROWS_EXCEPTION(PlatformError, LeistenPositionieren(u.daten, u.leisten, u.desktop));
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(u.leisten.Form(k).Top(), 0.0);
        // 45 is 9600 - 9555, the right-edge place from index 3. It shows that the failing call
        // moved no form, not even one before its error.
        QCOMPARE(u.leisten.Form(1).Left(), 45.0);
    }

    void alleFormenGleicheRegel()
    {
        Umgebung u;
        u.daten.PositionsIndex = QStringLiteral("7");
        u.daten.TaskleistenAbstand = QStringLiteral("450");
        LeistenPositionieren(u.daten, u.leisten, u.desktop);
        // LeistenPositionieren applies the index to every form with its own size, so form 1 lands
        // at 7200 - 285 - 450 = 6465 and form 5 at 7200 - 3990 - 450.
        QCOMPARE(u.leisten.Form(1).Top(), 7200.0 - 285 - 450);
        QCOMPARE(u.leisten.Form(1).Left(), 45.0);
        // Its top of 2760 twips is 184 pixels.
        QCOMPARE(u.leisten.Form(5).Top(), 2760.0);
        // The window itself moved: 8040 twips are 536 pixels.
        QCOMPARE(u.leisten.Form(5).pos(), QPoint(536, 184));
    }

    // The primary screen on the right of a second monitor and lower down:
    // every position counts from its top left corner, and the windows move
    // there.
    void primaererBildschirmMitUrsprung()
    {
        Umgebung u;
        u.desktop.bildschirmLeft = 19200;
        u.desktop.bildschirmTop = 1500;
        u.daten.TaskleistenAbstand = QStringLiteral("1e5");
        u.daten.PositionsIndex = QStringLiteral("0");
        LeistenPositionieren(u.daten, u.leisten, u.desktop);
        // 19200 + 22.5 along and the screen's top of 1500. The gap of 1e5 is not used at index 0.
        QCOMPARE(QPointF(u.leisten.Form(1).Left(), u.leisten.Form(1).Top()), QPointF(19222.5, 1500));
        // 1500 / 15 = 100, and 19222.5 / 15 = 1281.5, which is rounded to 1282.
        QCOMPARE(u.leisten.Form(1).pos(), QPoint(1282, 100));
        u.daten.PositionsIndex = QStringLiteral("7");
        LeistenPositionieren(u.daten, u.leisten, u.desktop);
        // The huge gap is clamped to the screen's top, 1500, and left is 19200 + 8040.
        QCOMPARE(QPointF(u.leisten.Form(5).Left(), u.leisten.Form(5).Top()), QPointF(27240, 1500));
        u.daten.PositionsIndex = QStringLiteral("8");
        LeistenPositionieren(u.daten, u.leisten, u.desktop);
        // Centred: 19200 + 4020 and 1500 + 1965.
        QCOMPARE(QPointF(u.leisten.Form(3).Left(), u.leisten.Form(3).Top()), QPointF(23220, 3465));
    }

    // A window manager that keeps the top edge free for its panel puts the
    // bar below it. Placing it again at the same place leaves it there (it
    // would only jump); a place that differs moves it.
    void gleicheStelleBewegtNicht()
    {
        Umgebung u;
        u.daten.PositionsIndex = QStringLiteral("0");
        LeistenPositionieren(u.daten, u.leisten, u.desktop);
        HauptForm &form = u.leisten.Form(1);
        const QPoint verlangt = form.pos();
        // 22.5 twips is 1.5 px, which rounds to 2.
        QCOMPARE(verlangt, QPoint(2, 0));
        const QPoint unterPanel = verlangt + QPoint(0, 27);
        form.move(unterPanel);  // as the window manager does
        // The requested place has not changed, so the 27 px offset set by the move stays.
        LeistenPositionieren(u.daten, u.leisten, u.desktop);
        QCOMPARE(form.pos(), unterPanel);

        u.daten.PositionsIndex = QStringLiteral("8");
        LeistenPositionieren(u.daten, u.leisten, u.desktop);
        // A new index moves the form again. Form 1 centred is (7200 - 285) / 2 = 3457.5 twips,
        // which is 230.5 px and rounds to 231.
        QCOMPARE(form.pos(), QPoint(2, 231));
    }

    void beschriftungen_data()
    {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QStringList>("flags");       // Zusatz1Wert … Zusatz3Wert
        QTest::addColumn<QStringList>("vorher");      // WerkzeugName7 … 9 before
        QTest::addColumn<QStringList>("werkzeuge");   // captions of the tool buttons afterwards
        QTest::addColumn<QStringList>("namenDanach"); // WerkzeugName7 … 9 after

        const QStringList leer{"", "", ""};
        // Bars 1 and 2 have no tool buttons and leave the stored tool names as they were, whatever
        // the flags.
        QTest::newRow("1: nur Tasten") << "1" << QStringList{"1", "1", "1"} << leer << QStringList{} << leer;
        QTest::newRow("2: nur Tasten") << "2" << QStringList{"1", "1", "1"} << leer << QStringList{} << leer;
        QTest::newRow("3: Explorer") << "3" << QStringList{"1", "0", "0"} << leer << QStringList{"Explorer"} << QStringList{"Explorer", "", ""};
        // Bar 3 shows one tool. When several flags are "1", the later one in the order Explorer,
        // Defrag, ScanDisk wins, and its name goes to WerkzeugName7.
        QTest::newRow("3: Explorer und ScanDisk, letzter gewinnt") << "3" << QStringList{"1", "0", "1"} << leer << QStringList{"ScanDisk"} << QStringList{"ScanDisk", "", ""};
        // With no flag set, bar 3 shows the name already stored in WerkzeugName7.
        QTest::newRow("3: keiner behält den Namen") << "3" << QStringList{"0", "0", "0"} << QStringList{"Defrag", "", ""} << QStringList{"Defrag"} << QStringList{"Defrag", "", ""};
        // Only the exact text "1" counts as on. With the stored name empty, the caption stays
        // empty.
        QTest::newRow("3: Schalter '1 ' ist aus") << "3" << QStringList{"1 ", "0", "0"} << leer << QStringList{""} << leer;
        QTest::newRow("4: Explorer Defrag") << "4" << QStringList{"1", "1", "0"} << leer << QStringList{"Explorer", "Defrag"} << QStringList{"Explorer", "Defrag", ""};
        QTest::newRow("4: Explorer ScanDisk") << "4" << QStringList{"1", "0", "1"} << leer << QStringList{"Explorer", "ScanDisk"} << QStringList{"Explorer", "ScanDisk", ""};
        // Bar 4 fills names 7 and 8 from the two set flags in order, and leaves name 9 with its
        // old value.
        QTest::newRow("4 aus 5: Defrag ScanDisk, 9 bleibt") << "4" << QStringList{"0", "1", "1"} << QStringList{"Explorer", "Defrag", "ScanDisk"}
                                                           << QStringList{"Defrag", "ScanDisk"} << QStringList{"Defrag", "ScanDisk", "ScanDisk"};
        // Three set flags fit no choice of two, so bar 4's names stay empty.
        QTest::newRow("4: alle drei lassen Namen leer") << "4" << QStringList{"1", "1", "1"} << leer << QStringList{"", ""} << leer;
        // Bar 5 always shows all three tools, whatever the flags say.
        QTest::newRow("5: gleich welche Schalter") << "5" << QStringList{"0", "0", "0"} << leer << QStringList{"Explorer", "Defrag", "ScanDisk"}
                                               << QStringList{"Explorer", "Defrag", "ScanDisk"};
    }
    void beschriftungen()
    {
        QFETCH(QString, nummer);
        QFETCH(QStringList, flags);
        QFETCH(QStringList, vorher);
        Umgebung u;
        u.daten.LeistenNummer = nummer;
        u.daten.Zusatz1Wert = flags[0];
        u.daten.Zusatz2Wert = flags[1];
        u.daten.Zusatz3Wert = flags[2];
        u.daten.WerkzeugName7 = vorher[0];
        u.daten.WerkzeugName8 = vorher[1];
        u.daten.WerkzeugName9 = vorher[2];
        // The slot names include an empty one, one in lowercase and one with spaces. The
        // comparison below shows that they are copied unchanged.
        u.daten.TastenName = {QStringLiteral("Editor"), QStringLiteral("Frei"), QString(), QStringLiteral("frei"), QStringLiteral(" x "), QStringLiteral("Büro")};
        TastenBeschriften(u.daten, u.leisten);

        // HolenOderBauen takes the number as text and returns the form it names. Its captions are
        // read back here.
        const HauptForm &f = *u.leisten.HolenOderBauen(nummer);
        const QStringList b = beschriftungen(f);
        QCOMPARE(b.mid(0, 6), (QStringList{"Editor", "Frei", "", "frei", " x ", "Büro"}));
        QTEST(b.mid(6), "werkzeuge");
        QTEST((QStringList{u.daten.WerkzeugName7, u.daten.WerkzeugName8, u.daten.WerkzeugName9}), "namenDanach");
        // Only the named form is captioned.
        for (int k = 1; k <= 5; ++k)
            if (&u.leisten.Form(k) != &f)
                QCOMPARE(u.leisten.Form(k).Programm(1)->text(), QStringLiteral("Programm 1"));
    }

    void unbekannteLeistenNummerBeschriftetNichts()
    {
        Umgebung u;
        // "7" names no form, so TastenBeschriften captions nothing and every sixth slot keeps its
        // default text.
        u.daten.LeistenNummer = QStringLiteral("7");
        u.daten.TastenName.fill(QStringLiteral("X"));
        TastenBeschriften(u.daten, u.leisten);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(u.leisten.Form(k).Programm(6)->text(), QStringLiteral("Programm 6"));
    }

    // A slot's key goes where a click on its button would go at that moment:
    // to the slot, with the key's time, asking for the program back or (with
    // Shift) for a start as the click's; to the dialog while the bar waits
    // for it; nowhere while a message box holds the program.
    void slotTasteWieEinKlick_data()
    {
        QTest::addColumn<QString>("lage");
        QTest::addColumn<bool>("mitShift");
        QTest::addColumn<int>("geklickt");   // the slot ProgrammGeklickt names, 0 for none
        QTest::addColumn<int>("getastet");   // the slot ProgrammGetastet names, 0 for none
        QTest::addColumn<int>("gesperrt");   // how often GesperrtGeklickt came
        QTest::newRow("bedienbar") << "bedienbar" << false << 0 << 4 << 0;
        QTest::newRow("bedienbar, mit Shift") << "bedienbar" << true << 4 << 0 << 0;
        QTest::newRow("Dialog offen") << "gesperrt" << false << 0 << 0 << 1;
        QTest::newRow("Dialog offen, mit Shift") << "gesperrt" << true << 0 << 0 << 1;
        QTest::newRow("Meldung offen") << "meldung" << false << 0 << 0 << 0;
        QTest::newRow("Meldung offen, mit Shift") << "meldung" << true << 0 << 0 << 0;
    }
    void slotTasteWieEinKlick()
    {
        QFETCH(QString, lage);
        QFETCH(bool, mitShift);
        Umgebung u;
        HauptForm &form = u.leisten.Form(2);
        form.show();
        // The bar counts as usable unless the row wants it locked for the dialog.
        u.leisten.SetzeBedienbar(lage != u"gesperrt");
        QDialog meldung;
        // An application-modal dialog stands in for a message box holding the program.
        if (lage == u"meldung") {
            meldung.setWindowModality(Qt::ApplicationModal);
            meldung.show();
        }
        QSignalSpy geklickt(&form, &HauptForm::ProgrammGeklickt);
        QSignalSpy getastet(&form, &HauptForm::ProgrammGetastet);
        QSignalSpy gesperrt(&form, &HauptForm::GesperrtGeklickt);
        // 4711 is the key's time. Shift asks for a start, and no Shift asks for the program back
        // or a start.
        form.SlotTaste(4, 4711, mitShift ? HauptForm::Tastenwunsch::Starten : HauptForm::Tastenwunsch::HolenOderStarten);
        QTEST(geklickt.isEmpty() ? 0 : geklickt.first().first().toInt(), "geklickt");
        QTEST(getastet.isEmpty() ? 0 : getastet.first().first().toInt(), "getastet");
        QTEST(int(gesperrt.size()), "gesperrt");
        // When one of the two signals came, the form has also stored the key's time as the click
        // time.
        if (!geklickt.isEmpty() || !getastet.isEmpty())
            QCOMPARE(form.KlickZeit(), 4711u);
    }
};

QTEST_MAIN(TestLeisten)
#include "tst_leisten.moc"
