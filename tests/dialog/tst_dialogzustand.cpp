// The dialog's rules on its plain state: no window, no control.
#include "dialog/DialogZustand.h"
#include "settings/EinstellDaten.h"

#include <QtTest>

namespace {

// Gives each slot n a name "Name n" and a path "C:\Pn.EXE" that differ from every other slot's, so
// a test can tell which slot a value came from. Slot n, counted from 1, lands in array entry n-1.
EinstellDaten mitNamen()
{
    EinstellDaten d;
    for (int n = 1; n <= 6; ++n) {
        d.TastenName[n - 1] = QStringLiteral("Name %1").arg(n);
        d.ProgrammDatei[n - 1] = QStringLiteral("C:\\P%1.EXE").arg(n);
    }
    return d;
}

}

class TestDialogZustand : public QObject {
    Q_OBJECT

private slots:
    // Box i, its flag and what the bar choice reads of it belong together.
    void boxUndFlagUndSicht_data()
    {
        // The box index runs 0 to 7 in the same order as the flag names below. Box 0, Flipper, has
        // no field in LeistenwahlSicht, which is why its sicht is empty.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("sicht");  // the field of LeistenwahlSicht, "" for none
        QTest::newRow("Flipper") << 0 << "FlipperWert" << "";
        QTest::newRow("Zusatz1") << 1 << "Zusatz1Wert" << "Zusatz1";
        QTest::newRow("Zusatz2") << 2 << "Zusatz2Wert" << "Zusatz2";
        QTest::newRow("Zusatz3") << 3 << "Zusatz3Wert" << "Zusatz3";
        QTest::newRow("EndCheck") << 4 << "EndCheckWert" << "EndCheck";
        QTest::newRow("ExplorerCheck") << 5 << "ExplorerCheckWert" << "ExplorerCheck";
        QTest::newRow("DefragCheck") << 6 << "DefragCheckWert" << "DefragCheck";
        QTest::newRow("ScanDiskCheck") << 7 << "ScanDiskCheckWert" << "ScanDiskCheck";
    }
    void boxUndFlagUndSicht()
    {
        QFETCH(int, box);
        QFETCH(QString, flag);
        QFETCH(QString, sicht);
        EinstellDaten d;
        // A lambda rather than a list, so that each call reads the eight fields again after
        // OptionSetzen has written them.
        const auto flags = [&d] {
            return QStringList{d.FlipperWert, d.Zusatz1Wert, d.Zusatz2Wert, d.Zusatz3Wert,
                               d.EndCheckWert, d.ExplorerCheckWert, d.DefragCheckWert, d.ScanDiskCheckWert};
        };
        const QStringList namen{"FlipperWert", "Zusatz1Wert", "Zusatz2Wert", "Zusatz3Wert",
                                "EndCheckWert", "ExplorerCheckWert", "DefragCheckWert", "ScanDiskCheckWert"};
        DialogZustand z;
        OptionSetzen(z, d, std::size_t(box), true);
        // Every other flag must stay at its default empty text, so this proves a box writes only
        // its own flag. For example, box 3 finds "Zusatz3Wert" at index 3, and only that entry
        // becomes "1".
        QStringList erwartet(8, QString());
        erwartet[namen.indexOf(flag)] = QStringLiteral("1");
        QCOMPARE(flags(), erwartet);

        const LeistenwahlSicht s = z.SichtFuerLeistenwahl();
        const QList<std::pair<QString, bool>> gelesen{{"Zusatz1", s.Zusatz1}, {"Zusatz2", s.Zusatz2},
                                                      {"Zusatz3", s.Zusatz3}, {"EndCheck", s.EndCheck},
                                                      {"ExplorerCheck", s.ExplorerCheck}, {"DefragCheck", s.DefragCheck},
                                                      {"ScanDiskCheck", s.ScanDiskCheck}};
        // Exactly the view field named by sicht must be true. For Flipper sicht is empty, so all
        // seven fields must be false.
        for (const auto &[feld, an] : gelesen)
            QCOMPARE(an, feld == sicht);

        // Switching the box off writes "0", not an empty text, and the box itself must then read
        // false.
        OptionSetzen(z, d, std::size_t(box), false);
        erwartet[namen.indexOf(flag)] = QStringLiteral("0");
        QCOMPARE(flags(), erwartet);
        QVERIFY(!z.Boxen[std::size_t(box)]);
    }

    // Only a flag that is exactly "1" switches its box on; none is switched off.
    void laden_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("vorher");
        QTest::addColumn<bool>("nachher");
        QTest::newRow("1") << "1" << false << true;
        QTest::newRow("0") << "0" << false << false;
        QTest::newRow("0, schon an") << "0" << true << true;
        QTest::newRow("leer") << "" << false << false;
        QTest::newRow("mit Blank") << " 1" << false << false;
        QTest::newRow("11") << "11" << false << false;
    }
    void laden()
    {
        QFETCH(QString, flag);
        QFETCH(bool, vorher);
        EinstellDaten d;
        d.DefragCheckWert = flag;
        DialogZustand z;
        // Box 6 is DefragCheck. The "0, schon an" row presets it to on and shows that loading a
        // "0" leaves a box that is already on as it is.
        z.Boxen[6] = vorher;
        ZustandLaden(z, d);
        QTEST(z.Boxen[6], "nachher");
        // The number of boxes that are on must equal box 6's own state, so loading switched on no
        // other box.
        QCOMPARE(std::count(z.Boxen.begin(), z.Boxen.end(), true), qsizetype(z.Boxen[6]));
    }

    // A text that matches an entry exactly is kept, and PositionsIndex becomes that entry's place
    // in the list, for example "Mitte" at 8 and "Links unten +" at 6. An empty text becomes
    // "Topleiste" at 0. A partial text, a lower-case text or a text with a leading blank returns
    // false and leaves both the text and the index "5" alone.
    void positionsregel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("position");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<QString>("index");  // PositionsIndex was "5"
        QTest::newRow("Mitte") << "Mitte" << true << "Mitte" << "8";
        QTest::newRow("Topleiste") << "Topleiste" << true << "Topleiste" << "0";
        QTest::newRow("leer") << "" << true << "Topleiste" << "0";
        QTest::newRow("Links unten +") << "Links unten +" << true << "Links unten +" << "6";
        QTest::newRow("unterwegs") << "Links unten " << false << "Links unten " << "5";
        QTest::newRow("klein") << "mitte" << false << "mitte" << "5";
        QTest::newRow("Blank davor") << " Mitte" << false << " Mitte" << "5";
    }
    void positionsregel()
    {
        QFETCH(QString, text);
        EinstellDaten d;
        d.PositionsIndex = QStringLiteral("5");
        DialogZustand z;
        z.Position = text;
        // The return value tells whether the text was taken as a position.
        QTEST(Positionsregel(z, d), "position");
        QTEST(z.Position, "danach");
        QTEST(d.PositionsIndex, "index");
    }

    // Compared as text, as stored files have always been read.
    void zusatzFrei_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<bool>("frei");
        // The rows agree with a text comparison against "0": "-1" and the empty text sort before
        // it, because '-' precedes '0'. "00", "12" and "9" sort after it and so count as free.
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("8") << "8" << true;
        QTest::newRow("9") << "9" << true;
        QTest::newRow("12") << "12" << true;
        QTest::newRow("leer") << "" << false;
        QTest::newRow("-1") << "-1" << false;
        QTest::newRow("00") << "00" << true;
    }
    void zusatzFrei()
    {
        QFETCH(QString, index);
        QFETCH(bool, frei);
        EinstellDaten d = mitNamen();
        d.PositionsIndex = index;
        DialogZustand z;
        // The refresh also writes ZusatzAktiv back into the settings as "1" or "0", and it copies
        // the six slot names into Optionen unchanged.
        ZustandAuffrischen(z, d);
        QCOMPARE(z.ZusatzFrei, frei);
        QCOMPARE(d.ZusatzAktiv, frei ? QStringLiteral("1") : QStringLiteral("0"));
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(z.Optionen[n - 1], QStringLiteral("Name %1").arg(n));
    }

    // The caption rule, as the refresh tick applies it to every slot.
    void slotBeschriften_data()
    {
        QTest::addColumn<bool>("gewaehlt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QString>("box");  // "Undefiniert" is only ever set, the box starts at "x"

        // A chosen slot whose name is exactly "Frei" or empty gets the caption "Programm 4" and
        // sets the name box to "Undefiniert". The lower-case "frei" counts as a real name. A slot
        // that is not chosen always shows its stored name, even an empty one.
        QTest::newRow("gewählt, Frei") << true << "Frei" << "Programm 4" << "Undefiniert";
        QTest::newRow("gewählt, leer") << true << "" << "Programm 4" << "Undefiniert";
        QTest::newRow("gewählt, benannt") << true << "Editor" << "Editor" << "x";
        QTest::newRow("gewählt, frei") << true << "frei" << "frei" << "x";
        QTest::newRow("nicht gewählt, Frei") << false << "Frei" << "Frei" << "x";
        QTest::newRow("nicht gewählt, leer") << false << "" << "" << "x";
        QTest::newRow("nicht gewählt, benannt") << false << "Editor" << "Editor" << "x";
    }
    void slotBeschriften()
    {
        QFETCH(bool, gewaehlt);
        QFETCH(QString, name);
        EinstellDaten d;
        d.TastenName[3] = name;
        DialogZustand z;
        // Slot counts from 1, so slot 4 is shown in Optionen[3] and read from TastenName[3].
        // Leaving Slot at its default means no slot is chosen.
        if (gewaehlt)
            z.Slot = 4;
        // The box is preset to "x" so that any write to it shows up in the comparison.
        z.Name = QStringLiteral("x");

        SlotBeschriften(z, d, 4);

        QTEST(z.Optionen[3], "beschriftung");
        QTEST(z.Name, "box");
        // Captioning must not change the stored name, not even for "Frei" or an empty name.
        QCOMPARE(d.TastenName[3], name);
    }

    void slotWaehlen()
    {
        const EinstellDaten d = mitNamen();
        DialogZustand z;
        // Slot 3 reads array entry 2, giving the path "C:\P3.EXE" in Label and "Name 3" in Name.
        SlotWaehlen(z, d, 3);
        QCOMPARE(z.Slot, 3);
        QCOMPARE(z.Label, QStringLiteral("C:\\P3.EXE"));
        QCOMPARE(z.Name, QStringLiteral("Name 3"));
    }

    // The name box left: what the slot takes, and what the box shows after.
    void nameUebernehmen_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("gemeldet"); // what the user is told, if anything
        QTest::addColumn<QString>("name");     // the slot's afterwards
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("option");

        const QString zeilenumbruch = QStringLiteral("Der Tastenname enthält einen Zeilenumbruch und kann nicht gespeichert werden!");
        const auto ersetzt = [](const char *zeichen) {
            return QStringLiteral("Der Tastenname enthält Zeichen, die KtFlinko.ini nicht speichern kann: „%1“. "
                                  "Sie wurden durch „?“ ersetzt.").arg(QString::fromUtf8(zeichen));
        };
        // With no slot chosen nothing is stored, and the box keeps what was typed. A cleared name
        // empties the slot and shows "Undefiniert" and "Programm 2".
        QTest::newRow("kein Slot") << 0 << "Alt" << "Neu" << "" << "Alt" << "Neu" << "Alt";
        QTest::newRow("benannt") << 2 << "Alt" << "Neu" << "" << "Neu" << "Neu" << "Neu";
        QTest::newRow("geleert") << 2 << "Alt" << "" << "" << "" << "Undefiniert" << "Programm 2";
        // A line feed or a carriage return rejects the whole name, and the slot keeps its old one.
        // If that old name was "Frei", the box and the option show the placeholder texts instead.
        QTest::newRow("Zeilenumbruch") << 2 << "Alt" << "a\nb" << zeilenumbruch << "Alt" << "Alt" << "Alt";
        QTest::newRow("Wagenrücklauf") << 2 << "Alt" << "a\rb" << zeilenumbruch << "Alt" << "Alt" << "Alt";
        QTest::newRow("Zeilenumbruch, war Frei") << 2 << "Frei" << "a\n" << zeilenumbruch << "Frei" << "Undefiniert" << "Programm 2";
        // Taken as the file will give it back, and said so.
        QTest::newRow("Windows-1252 ganz") << 2 << "Alt" << "Grüße €‚ÿ" << "" << "Grüße €‚ÿ" << "Grüße €‚ÿ" << "Grüße €‚ÿ";
        QTest::newRow("Ω außerhalb") << 2 << "Alt" << "Grüße Ω€" << ersetzt("Ω") << "Grüße ?€" << "Grüße ?€" << "Grüße ?€";
        QTest::newRow("jedes Zeichen einmal, eines außerhalb der Ebene")
            << 2 << "Alt" << "Ω😀Ωж" << ersetzt("Ω😀ж") << "????" << "????" << "????";
        QTest::newRow("kein Slot: nichts ersetzt") << 0 << "Alt" << "Ω" << "" << "Alt" << "Ω" << "Alt";
    }
    void nameUebernehmen()
    {
        QFETCH(int, slot);
        QFETCH(QString, alt);
        QFETCH(QString, getippt);
        EinstellDaten d;
        // Every slot starts with the same old name, so a write to any slot other than slot 2 would
        // show in the final check of slot 1.
        for (QString &n : d.TastenName)
            n = alt;
        DialogZustand z;
        z.Slot = slot;
        // Optionen[1] is slot 2's caption.
        z.Optionen[1] = alt;
        z.Name = getippt;

        // value_or turns "no message" into a Meldung with an empty text, which the rows without a
        // message expect.
        QTEST(NameUebernehmen(z, d).value_or(Meldung{}).text, "gemeldet");
        QTEST(d.TastenName[1], "name");
        QTEST(z.Name, "box");
        QTEST(z.Optionen[1], "option");
        // No other slot changes.
        QCOMPARE(d.TastenName[0], alt);
    }

    void muster_data()
    {
        QTest::addColumn<bool>("exe");
        QTest::addColumn<bool>("com");
        QTest::addColumn<bool>("bat");
        QTest::addColumn<QString>("muster");
        // The chosen types are joined with ";" in the order EXE, COM, BAT. With none chosen, every
        // file matches "*.*".
        QTest::newRow("keiner") << false << false << false << "*.*";
        QTest::newRow("EXE") << true << false << false << "*.EXE";
        QTest::newRow("BAT") << false << false << true << "*.BAT";
        QTest::newRow("alle") << true << true << true << "*.EXE;*.COM;*.BAT";
    }
    void muster()
    {
        QFETCH(bool, exe);
        QFETCH(bool, com);
        QFETCH(bool, bat);
        DialogZustand z;
        z.Typen = {exe, com, bat};
        QTEST(z.Muster(), "muster");
    }
};

// No window is built here, so the test runs without an application object.
QTEST_APPLESS_MAIN(TestDialogZustand)
#include "tst_dialogzustand.moc"
