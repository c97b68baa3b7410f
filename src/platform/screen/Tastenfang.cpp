#include "platform/screen/Tastenfang.h"

#include "platform/screen/Xcb.h"

#include <QCoreApplication>
#include <QChar>
#include <cstdlib>
#include <cstring>

quint32 Tastensymbol(Qt::Key taste)
{
    const int code = int(taste);
    if (code >= Qt::Key_A && code <= Qt::Key_Z)
        return quint32(code - Qt::Key_A + 'a');
    if (code >= 0x20 && code <= 0x7e)
        return quint32(code);
    // Latin-1: Qt names a letter by its capital, the key gives the small one.
    if (code >= 0xa0 && code <= 0xff)
        return QChar(code).toLower().unicode();
    if (code >= Qt::Key_F1 && code <= Qt::Key_F35)
        return quint32(0xffbe + (code - Qt::Key_F1));
    switch (taste) {
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Backspace: return 0xff08;
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Enter: return 0xff8d;
    case Qt::Key_Insert: return 0xff63;
    case Qt::Key_Delete: return 0xffff;
    case Qt::Key_Pause: return 0xff13;
    case Qt::Key_Print: return 0xff61;
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_End: return 0xff57;
    case Qt::Key_Left: return 0xff51;
    case Qt::Key_Up: return 0xff52;
    case Qt::Key_Right: return 0xff53;
    case Qt::Key_Down: return 0xff54;
    case Qt::Key_PageUp: return 0xff55;
    case Qt::Key_PageDown: return 0xff56;
    default: return 0;
    }
}

namespace {

constexpr quint32 kNumLock = 0xff7f, kScrollLock = 0xff14;
constexpr quint32 kSuperL = 0xffeb, kSuperR = 0xffec, kAltL = 0xffe9, kAltR = 0xffea;

// The keyboard as the server maps it now: which key codes give which
// symbols, and which codes are which modifier.
class Tastatur {
public:
    explicit Tastatur(const Xcb &x)
    {
        const xcb_setup_t *setup = x.xcb_get_setup(x.c);
        erster_ = setup->min_keycode;
        const int anzahl = setup->max_keycode - setup->min_keycode + 1;
        auto *karte = x.xcb_get_keyboard_mapping_reply(x.c, x.xcb_get_keyboard_mapping(x.c, erster_, quint8(anzahl)), nullptr);
        auto *mods = x.xcb_get_modifier_mapping_reply(x.c, x.xcb_get_modifier_mapping(x.c), nullptr);
        if (karte) {
            proCode_ = karte->keysyms_per_keycode;
            const xcb_keysym_t *s = x.xcb_get_keyboard_mapping_keysyms(karte);
            symbole_.assign(s, s + anzahl * proCode_);
        }
        if (mods) {
            const xcb_keycode_t *k = x.xcb_get_modifier_mapping_keycodes(mods);
            for (int m = 0; m < 8; ++m)
                for (int i = 0; i < mods->keycodes_per_modifier; ++i)
                    if (k[m * mods->keycodes_per_modifier + i])
                        modcodes_[m].push_back(k[m * mods->keycodes_per_modifier + i]);
        }
        std::free(karte);
        std::free(mods);
    }

    // The codes whose key gives symbol without Shift.
    QVector<quint8> Codes(quint32 symbol) const
    {
        QVector<quint8> codes;
        for (int i = 0; proCode_ && i < int(symbole_.size()) / proCode_; ++i)
            if (symbole_[i * proCode_] == symbol)
                codes << quint8(erster_ + i);
        return codes;
    }

    // The modifier bit a key of that symbol sets; 0 where none does.
    quint16 Modifikator(quint32 symbol) const
    {
        for (int m = 0; m < 8; ++m)
            for (const quint8 code : modcodes_[m])
                for (int s = 0; s < proCode_; ++s)
                    if (symbole_[(code - erster_) * proCode_ + s] == symbol)
                        return quint16(1 << m);
        return 0;
    }

    quint16 Modifikatoren(Qt::KeyboardModifiers qt) const
    {
        quint16 maske = 0;
        if (qt & Qt::ShiftModifier)
            maske |= XCB_MOD_MASK_SHIFT;
        if (qt & Qt::ControlModifier)
            maske |= XCB_MOD_MASK_CONTROL;
        // Qt's Meta is the Super key on X11; Alt and Super default to the
        // bits that nearly every layout gives them.
        const auto bits = [this](quint32 links, quint32 rechts, quint16 sonst) {
            const quint16 b = Modifikator(links) | Modifikator(rechts);
            return b ? b : sonst;
        };
        if (qt & Qt::AltModifier)
            maske |= bits(kAltL, kAltR, XCB_MOD_MASK_1);
        if (qt & Qt::MetaModifier)
            maske |= bits(kSuperL, kSuperR, XCB_MOD_MASK_4);
        return maske;
    }

    // Every combination of the lock keys that are mapped.
    QVector<quint16> Sperrvarianten() const
    {
        QVector<quint16> sperren{XCB_MOD_MASK_LOCK};
        for (const quint32 symbol : {kNumLock, kScrollLock})
            if (const quint16 bit = Modifikator(symbol); bit && !sperren.contains(bit))
                sperren << bit;
        QVector<quint16> varianten;
        for (int auswahl = 0; auswahl < (1 << sperren.size()); ++auswahl) {
            quint16 v = 0;
            for (int i = 0; i < sperren.size(); ++i)
                if (auswahl & (1 << i))
                    v |= sperren[i];
            varianten << v;
        }
        return varianten;
    }

private:
    int erster_ = 8;
    int proCode_ = 0;
    std::vector<xcb_keysym_t> symbole_;
    std::vector<quint8> modcodes_[8];
};

}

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
    QSet<int> vorher;
    for (const Griff &g : griffe_)
        vorher << g.nummer;
    Loslassen();

    const Tastatur tastatur(*x);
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
    unten_.clear();
    losgelassen_.clear();
    if (jetzt != vorher)
        emit Geaendert();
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
