#include "Desktophilfen.h"
#include "Einstellungstext.h"
#include "Warten.h"
#include "X11Fenster.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <X11/Xlib.h>
#include <X11/keysym.h>

using namespace Desktophilfen;

namespace {

// Slots whose program leaves "markerN" in the bar's folder; the settings
// lines that set them, named "MarkeN".
QList<std::pair<int, QByteArray>> markenAlsProgramme(Flinko &flinko, const QList<int> &nummern)
{
    QList<std::pair<int, QByteArray>> zeilen;
    const QByteArray d = QFile::encodeName(flinko.verzeichnis());
    for (const int n : nummern) {
        const QString name = QStringLiteral("marke%1.sh").arg(n);
        flinko.datei(name, "#!/bin/sh\ntouch '" + d + "/marker" + QByteArray::number(n) + "'\n");
        const QString skript = QDir(flinko.verzeichnis()).filePath(name);
        QFile::setPermissions(skript, QFile::permissions(skript) | QFile::ExeOwner);
        zeilen << std::pair{n, alsDos(flinko.verzeichnis())} << std::pair{6 + n, alsDosGross(skript)}
               << std::pair{12 + n, "Marke" + QByteArray::number(n)};
    }
    return zeilen;
}

bool markeDa(const Flinko &flinko, int n)
{
    return QFile::exists(QDir(flinko.verzeichnis()).filePath(QStringLiteral("marker%1").arg(n)));
}

// Takes the marker away; whether it was there.
bool markeNehmen(const Flinko &flinko, int n)
{
    return warteBis([&] { return markeDa(flinko, n); }, 5000)
        && QFile::remove(QDir(flinko.verzeichnis()).filePath(QStringLiteral("marker%1").arg(n)));
}

// Whether no marker n comes in the time a launch takes.
bool keineMarke(const Flinko &flinko, int n)
{
    QTest::qWait(800);
    return !markeDa(flinko, n);
}



// Another program of the user's that holds Super+key on the root window,
// in every lock variant, for as long as it lives.
class FremdeTaste {
public:
    explicit FremdeTaste(KeySym symbol) : d_(XOpenDisplay(nullptr))
    {
        for (const unsigned sperre : {0u, unsigned(LockMask), unsigned(Mod2Mask), unsigned(LockMask | Mod2Mask)})
            XGrabKey(d_, XKeysymToKeycode(d_, symbol), Mod4Mask | sperre, DefaultRootWindow(d_), True, GrabModeAsync, GrabModeAsync);
        XSync(d_, False);
    }
    ~FremdeTaste() { XCloseDisplay(d_); }

private:
    Display *d_;
};

}

// The slots' keys on the real bar, with another program active.
class TestE2eTasten : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(anzeigeDa(), kOhneAnzeige);
    }
    void cleanup()
    {
        X11::setzeSperren(false, false);
    }

    // Each key starts its slot, whatever the lock keys, and the program the
    // user works in keeps the keyboard.
    void tasteStartetIhrenSlot()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko, Einstellungstext::mit(markenAlsProgramme(flinko, {1, 6})));
        QVERIFY2(!leiste.isEmpty(), "no bar");
        FremdesProgramm fremd(X11::hauptbildschirm().center());
        QVERIFY(X11::fokussiere(fremd.fenster));
        // The keys are taken once the bar is drawn, a moment after its window.
        QVERIFY(X11::warteBisGehalten(QStringLiteral("super+1")));
        for (const auto &[caps, num] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
            const QByteArray fall = QStringLiteral("CapsLock %1, NumLock %2").arg(caps).arg(num).toUtf8();
            X11::setzeSperren(caps, num);
            X11::druecke(QStringLiteral("super+1"));
            QVERIFY2(markeNehmen(flinko, 1), fall.constData());
            X11::druecke(QStringLiteral("super+6"));
            QVERIFY2(markeNehmen(flinko, 6), fall.constData());
            QVERIFY2(X11::hatFokus(fremd.fenster), fall.constData());
        }
        QVERIFY(X11::fensterMitTitel(kMeldung).isEmpty());
    }

    // Super+3 is another program's: the bar leaves it to that program and
    // says nothing; its other keys work.
    void fremdeTasteOhneMeldung()
    {
        FremdeTaste super3(XK_3);
        Flinko flinko;
        QVERIFY2(!starteMit(flinko, Einstellungstext::mit(markenAlsProgramme(flinko, {1, 3}))).isEmpty(), "no bar");
        QVERIFY(X11::warteBisGehalten(QStringLiteral("super+1")));
        X11::druecke(QStringLiteral("super+3"));
        QVERIFY(keineMarke(flinko, 3));
        X11::druecke(QStringLiteral("super+1"));
        QVERIFY(markeNehmen(flinko, 1));
        QVERIFY(X11::fensterMitTitel(kMeldung).isEmpty());
    }

    // The key file's choice replaces the default, and a slot may have no
    // key; a second bar in another folder gets the keys the first left free.
    void tastendateiUndZweiteLeiste()
    {
        Flinko a;
        a.datei(QStringLiteral("KtFlinko-Tasten.ini"), "Taste1=Ctrl+Alt+1\r\nTaste2=\r\n");
        QVERIFY2(!starteMit(a, Einstellungstext::mit(markenAlsProgramme(a, {1, 2, 3}))).isEmpty(), "no bar A");
        QVERIFY(X11::warteBisGehalten(QStringLiteral("ctrl+alt+1")));
        X11::druecke(QStringLiteral("ctrl+alt+1"));
        QVERIFY(markeNehmen(a, 1));
        X11::druecke(QStringLiteral("super+1"));
        QVERIFY(keineMarke(a, 1));
        X11::druecke(QStringLiteral("super+2"));
        QVERIFY(keineMarke(a, 2));

        Flinko b;
        QVERIFY2(!starteMit(b, Einstellungstext::mit(markenAlsProgramme(b, {1, 2, 3}))).isEmpty(), "no bar B");
        QVERIFY(X11::warteBisGehalten(QStringLiteral("super+2")));
        X11::druecke(QStringLiteral("super+2"));
        QVERIFY(markeNehmen(b, 2));
        X11::druecke(QStringLiteral("super+1"));
        QVERIFY(markeNehmen(b, 1));
        X11::druecke(QStringLiteral("super+3"));
        QVERIFY(markeNehmen(a, 3));
        QVERIFY(!markeDa(b, 3));
        QVERIFY(X11::fensterMitTitel(kMeldung).isEmpty());
    }

    // While a message box of the bar is open a click on the bar does
    // nothing, and so does a key; while the dialog is open a click on the
    // bar brings the dialog back, and so does a key.
    void tastenWieKlicks()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko, Einstellungstext::mit(markenAlsProgramme(flinko, {1})));
        QVERIFY2(!leiste.isEmpty(), "no bar");
        QVERIFY(X11::warteBisGehalten(QStringLiteral("super+1")));
        // Slot 2 has no program: its key says so, as its click does.
        X11::druecke(QStringLiteral("super+2"));
        const QString meldung = X11::warteAufFenster(kMeldung);
        QVERIFY(!meldung.isEmpty());
        X11::druecke(QStringLiteral("super+1"));
        QVERIFY(keineMarke(flinko, 1));
        X11::taste(meldung, QStringLiteral("Return"));
        QVERIFY(warteBis([] { return X11::fensterMitTitel(kMeldung).isEmpty(); }, 3000));
        X11::druecke(QStringLiteral("super+1"));
        QVERIFY(markeNehmen(flinko, 1));

        const QString dialog = dialogOeffnen(leiste);
        QVERIFY(!dialog.isEmpty());
        FremdesProgramm fremd(X11::hauptbildschirm().center());
        QVERIFY(X11::fokussiere(fremd.fenster));
        X11::druecke(QStringLiteral("super+1"));
        QVERIFY(keineMarke(flinko, 1));
        QVERIFY(warteBis([&] { return X11::hatFokus(dialog); }, 3000));
    }

    // Super+0 takes the keyboard to the bar's first slot: Return there
    // starts it.
    void superNullZurLeiste()
    {
        Flinko flinko;
        const QString leiste = starteMit(flinko, Einstellungstext::mit(markenAlsProgramme(flinko, {1})));
        QVERIFY2(!leiste.isEmpty(), "no bar");
        FremdesProgramm fremd(X11::hauptbildschirm().center());
        QVERIFY(X11::fokussiere(fremd.fenster));
        QVERIFY(X11::warteBisGehalten(QStringLiteral("super+0")));
        X11::druecke(QStringLiteral("super+0"));
        QVERIFY(warteBis([&] { return X11::hatFokus(leiste); }, 3000));
        X11::druecke(QStringLiteral("space"));
        QVERIFY(markeNehmen(flinko, 1));
    }
};

QTEST_GUILESS_MAIN(TestE2eTasten)
#include "tst_e2e_tasten.moc"
