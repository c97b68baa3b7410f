#include "FakeDesktop.h"
#include "TestVerzeichnis.h"
#include "Warten.h"
#include "X11Fenster.h"
#include "bar/Leisten.h"
#include "bar/SlotTasten.h"
#include "platform/screen/Tastenfang.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <memory>

namespace {

// Another X client of the user's: it tries keys on the root window as any
// program with keys of its own does.
class AndererClient {
public:
    AndererClient() : d_(XOpenDisplay(nullptr)) {}
    ~AndererClient()
    {
        if (d_)
            XCloseDisplay(d_);
    }
    Display *d() const { return d_; }

    // Grabs Super (Mod4) + the key with the extra modifiers; whether the
    // server granted it.
    bool greife(KeySym symbol, unsigned extra)
    {
        fehler_ = false;
        const auto alt = XSetErrorHandler(&AndererClient::Fehler);
        aktiv_ = this;
        XGrabKey(d_, XKeysymToKeycode(d_, symbol), Mod4Mask | extra, DefaultRootWindow(d_), True, GrabModeAsync, GrabModeAsync);
        XSync(d_, False);
        XSetErrorHandler(alt);
        return !fehler_;
    }
    void lasseLos(KeySym symbol, unsigned extra)
    {
        XUngrabKey(d_, XKeysymToKeycode(d_, symbol), Mod4Mask | extra, DefaultRootWindow(d_));
        XSync(d_, False);
    }

private:
    static int Fehler(Display *, XErrorEvent *e)
    {
        if (e->error_code == BadAccess)
            aktiv_->fehler_ = true;
        return 0;
    }
    static inline AndererClient *aktiv_ = nullptr;
    Display *d_;
    bool fehler_ = false;
};

// The lock keys' variants the X server matches separately: CapsLock
// (LockMask) and NumLock (Mod2 on the server's standard map).
const QList<unsigned> kSperren{0, LockMask, Mod2Mask, LockMask | Mod2Mask};



}

// The keys the bar takes on a real X server: every lock variant or none,
// none of another program's, again after the keyboard's map changes.
class TestE2eTastenfang : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X display (the test command runs these under Xvfb)");
    }
    void cleanup()
    {
        X11::setzeSperren(false, false);
    }

    void haeltJedeSperrvariante_data()
    {
        QTest::addColumn<bool>("caps");
        QTest::addColumn<bool>("num");
        QTest::newRow("ohne Sperren") << false << false;
        QTest::newRow("CapsLock") << true << false;
        QTest::newRow("NumLock") << false << true;
        QTest::newRow("beide") << true << true;
    }
    void haeltJedeSperrvariante()
    {
        QFETCH(bool, caps);
        QFETCH(bool, num);
        Tastenfang fang;
        QSignalSpy gedrueckt(&fang, &Tastenfang::Gedrueckt);
        fang.Fangen({{1, QKeyCombination(Qt::MetaModifier, Qt::Key_1)}, {5, QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_P)}});
        QVERIFY(fang.Haelt(1));
        QVERIFY(fang.Haelt(5));
        AndererClient anderer;
        for (const unsigned sperre : kSperren)
            QVERIFY2(!anderer.greife(XK_1, sperre), qPrintable(QStringLiteral("variant %1 is free").arg(sperre)));

        X11::setzeSperren(caps, num);
        X11::druecke(QStringLiteral("super+1"));
        X11::druecke(QStringLiteral("ctrl+alt+p"));
        // Not the key with other modifiers.
        X11::druecke(QStringLiteral("super+shift+1"));
        QTRY_COMPARE(gedrueckt.size(), 2);
        QTest::qWait(200);
        QCOMPARE(gedrueckt.size(), 2);
        QCOMPARE(gedrueckt[0][0].toInt(), 1);
        QCOMPARE(gedrueckt[1][0].toInt(), 5);
        QVERIFY(gedrueckt[0][1].toUInt() > 0);
    }

    // A key held down repeats its press, as long as it is held; the bar
    // starts once for each time it goes down.
    void gehalteneTasteEinmal()
    {
        Tastenfang fang;
        QSignalSpy gedrueckt(&fang, &Tastenfang::Gedrueckt);
        fang.Fangen({{2, QKeyCombination(Qt::MetaModifier, Qt::Key_2)}});
        // The server's own repeat starts after 660 ms and runs at 25 a second;
        // without it the test would show nothing.
        {
            Display *d = XOpenDisplay(nullptr);
            XKeyboardState zustand{};
            XGetKeyboardControl(d, &zustand);
            XCloseDisplay(d);
            QCOMPARE(zustand.global_auto_repeat, AutoRepeatModeOn);
        }
        X11::xdotool({QStringLiteral("keydown"), QStringLiteral("super+2")});
        QTest::qWait(1500);
        X11::xdotool({QStringLiteral("keyup"), QStringLiteral("2")});
        QTRY_COMPARE(gedrueckt.size(), 1);
        X11::xdotool({QStringLiteral("keydown"), QStringLiteral("2")});
        X11::xdotool({QStringLiteral("keyup"), QStringLiteral("super+2")});
        QTRY_COMPARE(gedrueckt.size(), 2);
        QTest::qWait(200);
        QCOMPARE(gedrueckt.size(), 2);
    }

    // Another program holds Super+3 with NumLock on only: the bar takes
    // none of Super+3's variants, keeps none it got, and holds the others.
    void fremdeTasteBleibtFremd()
    {
        AndererClient anderer;
        QVERIFY(anderer.greife(XK_3, Mod2Mask));
        Tastenfang fang;
        QSignalSpy gedrueckt(&fang, &Tastenfang::Gedrueckt);
        fang.Fangen({{1, QKeyCombination(Qt::MetaModifier, Qt::Key_1)}, {3, QKeyCombination(Qt::MetaModifier, Qt::Key_3)}});
        QVERIFY(fang.Haelt(1));
        QVERIFY(!fang.Haelt(3));
        anderer.lasseLos(XK_3, Mod2Mask);
        for (const unsigned sperre : kSperren)
            QVERIFY2(anderer.greife(XK_3, sperre), qPrintable(QStringLiteral("variant %1 still held").arg(sperre)));
        X11::druecke(QStringLiteral("super+3"));
        X11::druecke(QStringLiteral("super+1"));
        QTRY_COMPARE(gedrueckt.size(), 1);
        QCOMPARE(gedrueckt[0][0].toInt(), 1);
    }

    // The key "1" moves to another key code: the bar follows it there.
    void nachNeuerBelegung()
    {
        Tastenfang fang;
        QSignalSpy gedrueckt(&fang, &Tastenfang::Gedrueckt);
        fang.Fangen({{1, QKeyCombination(Qt::MetaModifier, Qt::Key_1)}});
        const auto xmodmap = [](const QString &ausdruck) {
            QVERIFY(X11::ausfuehren(QStringLiteral("xmodmap"), {QStringLiteral("-e"), ausdruck}).ok);
        };
        xmodmap(QStringLiteral("keycode 200 = 1 exclam"));
        xmodmap(QStringLiteral("keycode 10 = F20"));
        const auto zurueck = qScopeGuard([&] {
            xmodmap(QStringLiteral("keycode 10 = 1 exclam"));
            xmodmap(QStringLiteral("keycode 200 ="));
        });
        // "1" is on key 200 alone now: held there once the bar has followed.
        QVERIFY(X11::warteBisGehalten(QStringLiteral("super+1")));
        X11::druecke(QStringLiteral("super+1"));
        QTRY_COMPARE(gedrueckt.size(), 1);
        QVERIFY(fang.Haelt(1));
    }

    // What the tooltip says of a slot's key: only a key the bar holds, the
    // key file's choice where it made one, nothing in a Wayland session.
    void hinweis_data()
    {
        QTest::addColumn<QByteArray>("tastendatei");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<QStringList>("hinweise");  // slots 1 … 6
        QTest::newRow("Standard") << QByteArray() << false
                                  << QStringList{" (Super+1)", " (Super+2)", "", " (Super+4)", " (Super+5)", " (Super+6)"};
        QTest::newRow("Tastendatei") << QByteArray("Taste2=Ctrl+Alt+2\nTaste4=\n") << false
                                     << QStringList{" (Super+1)", " (Ctrl+Alt+2)", "", "", " (Super+5)", " (Super+6)"};
        QTest::newRow("Wayland") << QByteArray() << true << QStringList{"", "", "", "", "", ""};
    }
    void hinweis()
    {
        QFETCH(QByteArray, tastendatei);
        QFETCH(bool, wayland);
        QFETCH(QStringList, hinweise);
        // Super+3 is another program's.
        AndererClient anderer;
        QVERIFY(anderer.greife(XK_3, 0));
        TestVerzeichnis tmp;
        if (!tastendatei.isEmpty())
            tmp.datei(QStringLiteral("KtFlinko-Tasten.ini"), tastendatei);
        EinstellDaten daten;
        StartVerzeichnisMerken(daten, QStringLiteral("C:\\"), QFile::encodeName(tmp.pfad()));
        FakeDesktop desktop({{QLatin1Char('C'), QStringLiteral("/"), {}}}, tmp.pfad());
        Leisten leisten;
        // The session this test runs in has no say.
        qunsetenv("XDG_SESSION_TYPE");
        if (wayland)
            qputenv("WAYLAND_DISPLAY", "wayland-0");
        const auto ohneWayland = qScopeGuard([] { qunsetenv("WAYLAND_DISPLAY"); });
        SlotTasten tasten(leisten, daten, desktop);
        tasten.Einrichten();
        QStringList ist;
        for (int n = 1; n <= 6; ++n)
            ist << tasten.Hinweis(n);
        QCOMPARE(ist, hinweise);
        // In a Wayland session the keys stay free for others.
        QCOMPARE(anderer.greife(XK_1, 0), wayland);
    }
};

QTEST_MAIN(TestE2eTastenfang)
#include "tst_e2e_tastenfang.moc"
