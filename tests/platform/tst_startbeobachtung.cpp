#include "platform/launch/Startbeobachtung.h"
#include "platform/launch/Startkanal.h"
#include "platform/screen/Xcb.h"

#include <QtTest>

#include <cstring>

namespace {

// One piece of a text as any client can send it, under any window's name:
// the watch selects the root window's PropertyChange, so this very
// connection gets it back, as every other listener does.
void senden(quint32 fenster, bool beginn, const QByteArray &stueck)
{
    const Startkanal &k = *StartkanalHolen();
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 8;
    e.window = fenster;
    e.type = beginn ? k.beginn : k.weiter;
    std::memcpy(e.data.data8, stueck.constData(), size_t(std::min<qsizetype>(20, stueck.size())));
    X().xcb_send_event(k.c, 0, k.wurzel, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&e));
}

}

// The launch feedback's watch on a real X display, in this process: what
// other clients send while it runs.
class TestStartbeobachtung : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(StartkanalHolen(), "no X11 display");
    }

    // Texts that strangers begin and never end are let go with the watch:
    // their next pieces would go unseen until the next one anyway.
    void angefangeneTexteGehenMitDerBeobachtung()
    {
        Startbeobachtung beobachtung;
        beobachtung.Vorbereiten();
        constexpr int kSender = 50;
        for (int i = 0; i < kSender; ++i)
            senden(quint32(0x7000000 + i), true, QByteArray(20, 'x'));
        X().xcb_flush(StartkanalHolen()->c);
        QTRY_VERIFY2(beobachtung.Gehalten() >= kSender * 20, QByteArray::number(beobachtung.Gehalten()).constData());
        // Nothing to follow: the watch ends.
        beobachtung.Abbrechen();
        QCOMPARE(beobachtung.Gehalten(), qsizetype(0));
    }
};

QTEST_MAIN(TestStartbeobachtung)
#include "tst_startbeobachtung.moc"
