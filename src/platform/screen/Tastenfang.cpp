#include "platform/screen/Tastenfang.h"

#include "platform/screen/Tastatur.h"
#include "platform/screen/Xcb.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>
#include <cstring>

Tastenfang::Tastenfang()
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

Tastenfang::~Tastenfang()
{
    Loslassen();
    if (const Xcb *x = XcbVerbindung())
        x->xcb_flush(x->c);
}

void Tastenfang::Fangen(const QVector<std::pair<int, QKeyCombination>> &tasten)
{
    gewuenscht_ = tasten;
    nochmal_ = false;
    Ergreifen();
}

bool Tastenfang::Haelt(int nummer) const
{
    for (const Griff &g : griffe_)
        if (g.nummer == nummer)
            return true;
    return false;
}

void Tastenfang::Loslassen()
{
    const Xcb *x = XcbVerbindung();
    if (!x)
        return;
    for (const Griff &g : griffe_)
        x->xcb_ungrab_key(x->c, g.tastencode, x->wurzel, g.modifikatoren);
    griffe_.clear();
}

void Tastenfang::Ergreifen()
{
    const Xcb *x = XcbVerbindung();
    if (!x)
        return;
    if (xkbEreignis_ < 0) {
        // The mapping changes that XKB reports in place of the core event
        // to a client that uses it, as Qt does.
        const char name[] = "XKEYBOARD";
        auto *xkb = x->xcb_query_extension_reply(x->c, x->xcb_query_extension(x->c, std::strlen(name), name), nullptr);
        xkbEreignis_ = xkb && xkb->present ? xkb->first_event : 0;
        std::free(xkb);
    }
    // The map asked for before anything is let go: the old grabs and the
    // new ones then go out together, and no other program that grabs again
    // on the same change finds our keys free in between.
    const Tastatur tastatur(*x);
    QSet<int> vorher;
    for (const Griff &g : griffe_)
        vorher << g.nummer;
    Loslassen();

    const QVector<quint16> varianten = tastatur.Sperrvarianten();
    quint16 sperren = 0;
    for (const quint16 v : varianten)
        sperren |= v;
    vergleich_ = quint16(0xff & ~sperren);

    struct Versuch {
        Griff griff;
        xcb_void_cookie_t cookie;
    };
    // All asked for at once, then all answers read: one round trip.
    QVector<QVector<Versuch>> versuche;
    for (const auto &[nummer, kombination] : gewuenscht_) {
        const quint32 symbol = Tastensymbol(kombination.key());
        const quint16 mods = tastatur.Modifikatoren(kombination.keyboardModifiers());
        QVector<Versuch> taste;
        for (const quint8 code : tastatur.Codes(symbol)) {
            for (const quint16 v : varianten) {
                const Griff g{nummer, code, quint16(mods | v)};
                taste.push_back({g, x->xcb_grab_key_checked(x->c, 0, x->wurzel, g.modifikatoren, code,
                                                            XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)});
            }
        }
        versuche << taste;
    }
    QSet<int> jetzt;
    for (const QVector<Versuch> &taste : versuche) {
        QVector<Griff> gehalten;
        bool alle = !taste.isEmpty();
        for (const Versuch &v : taste) {
            if (xcb_generic_error_t *fehler = x->xcb_request_check(x->c, v.cookie)) {
                std::free(fehler);
                alle = false;
            } else {
                gehalten << v.griff;
            }
        }
        if (alle) {
            griffe_ << gehalten;
            jetzt << taste.first().griff.nummer;
        } else {
            // Half a key would work with NumLock and not without: none.
            for (const Griff &g : gehalten)
                x->xcb_ungrab_key(x->c, g.tastencode, x->wurzel, g.modifikatoren);
        }
    }
    x->xcb_flush(x->c);
    // A key held down through a new map stays down: its repeats are no
    // new presses.
    if (jetzt != vorher)
        emit Geaendert();
    // A key another program held at that moment may have been let go since
    // (two programs that grab on the same start or change): asked once more,
    // a moment later, and then left to it.
    if (jetzt.size() < gewuenscht_.size() && !nochmal_) {
        nochmal_ = true;
        QTimer::singleShot(1000, this, [this] { Ergreifen(); });
    }
}

bool Tastenfang::nativeEventFilter(const QByteArray &typ, void *nachricht, qintptr *)
{
    if (typ != "xcb_generic_event_t" || gewuenscht_.isEmpty())
        return false;
    const auto *ereignis = static_cast<const xcb_generic_event_t *>(nachricht);
    const int art = ereignis->response_type & ~0x80;
    switch (art) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE: {
        const auto *taste = reinterpret_cast<const xcb_key_press_event_t *>(ereignis);
        const Xcb *x = XcbVerbindung();
        if (!x || taste->event != x->wurzel)
            return false;
        // Released with the modifiers let go first or not: the grab ends
        // with the key, and its release comes here either way.
        if (art == XCB_KEY_RELEASE) {
            unten_.remove(taste->detail);
            losgelassen_.insert(taste->detail, taste->time);
            return false;
        }
        // The server's repeat of a key held down comes as a release and a
        // press at the same moment, unless the client asked XKB for presses
        // alone; either way it is no new press.
        const bool wiederholt = unten_.contains(taste->detail) || losgelassen_.value(taste->detail, 0) == taste->time;
        unten_.insert(taste->detail);
        for (const Griff &g : griffe_) {
            if (g.tastencode != taste->detail || (taste->state & vergleich_) != (g.modifikatoren & vergleich_))
                continue;
            if (!wiederholt) {
                // Not from within the event: what the key starts may open a
                // message box, which runs events of its own.
                QMetaObject::invokeMethod(this, [this, n = g.nummer, t = taste->time] { emit Gedrueckt(n, t); },
                                          Qt::QueuedConnection);
            }
            break;
        }
        // Qt still sees it: it takes the key's time as the latest user
        // action, which a window of ours shown for the key then carries.
        return false;
    }
    case XCB_MAPPING_NOTIFY: {
        const auto *aenderung = reinterpret_cast<const xcb_mapping_notify_event_t *>(ereignis);
        if (aenderung->request != XCB_MAPPING_POINTER)
            neuGreifen_.Anfragen();
        return false;
    }
    default:
        // XKB's new keyboard (0) and map (1) notices; its state notices,
        // one per modifier pressed, change nothing here.
        if (xkbEreignis_ > 0 && art == xkbEreignis_ && ereignis->pad0 <= 1)
            neuGreifen_.Anfragen();
        return false;
    }
}
