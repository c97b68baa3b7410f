/*
 * Translates Qt keys into X11 key symbols and reads the server's keyboard and modifier maps, so
 * that a symbol can be turned back into key codes and a modifier bit. The constructor copies both
 * maps once. Codes, Modifikator and Sperrvarianten then search those copies, and Modifikatoren
 * builds on Modifikator. symbole_ is a flat table with proCode_ symbols for each key code,
 * starting at code erster_.
 */
#include "platform/screen/Tastatur.h"

#include <QChar>
#include <algorithm>
#include <cstdlib>

quint32 Tastensymbol(Qt::Key taste)
{
    const int code = int(taste);
    // Qt numbers letters by their capitals, and the small letter's symbol is returned: Key_C gives
    // 2 + 'a' = 'c'.
    if (code >= Qt::Key_A && code <= Qt::Key_Z)
        return quint32(code - Qt::Key_A + 'a');
    // Printable ASCII keys other than letters already carry their symbol's number.
    if (code >= 0x20 && code <= 0x7e)
        return quint32(code);
    // Latin-1: Qt names a letter by its capital, the key gives the small one.
    if (code >= 0xa0 && code <= 0xff)
        return QChar(code).toLower().unicode();
    // Function keys run in step in both numberings: Key_F3 gives 0xffbe + 2 = 0xffc0.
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

}

Tastatur::Tastatur(const Xcb &x)
{
    const xcb_setup_t *setup = x.xcb_get_setup(x.c);
    erster_ = setup->min_keycode;
    // Both ends are counted: min 8 and max 255 give 248 codes.
    const int anzahl = setup->max_keycode - setup->min_keycode + 1;
    // Both requests go out before either reply is awaited. A null reply leaves that table empty
    // (proCode_ 0), and every lookup then finds nothing.
    auto *karte = x.xcb_get_keyboard_mapping_reply(x.c, x.xcb_get_keyboard_mapping(x.c, erster_, quint8(anzahl)), nullptr);
    auto *mods = x.xcb_get_modifier_mapping_reply(x.c, x.xcb_get_modifier_mapping(x.c), nullptr);
    if (karte) {
        proCode_ = karte->keysyms_per_keycode;
        const xcb_keysym_t *s = x.xcb_get_keyboard_mapping_keysyms(karte);
        // As many as the server sent, whatever was asked for.
        const int gesendet = x.xcb_get_keyboard_mapping_keysyms_length(karte);
        // The min keeps the table to the rows asked for, so row i is always code erster_ + i.
        symbole_.assign(s, s + std::min(gesendet, anzahl * proCode_));
    }
    if (mods) {
        const xcb_keycode_t *k = x.xcb_get_modifier_mapping_keycodes(mods);
        // The server lists 8 modifiers, each with keycodes_per_modifier slots. Modifier m is bit 1
        // << m, and a 0 slot is empty and skipped.
        for (int m = 0; m < 8; ++m)
            for (int i = 0; i < mods->keycodes_per_modifier; ++i)
                if (k[m * mods->keycodes_per_modifier + i])
                    modcodes_[m].push_back(k[m * mods->keycodes_per_modifier + i]);
    }
    std::free(karte);
    std::free(mods);
}

QVector<quint8> Tastatur::Codes(quint32 symbol) const
{
    // Without Shift first; where no key gives it so, the keys that give it
    // with Shift: on a French keyboard the digits lie there, and Super+1 is
    // the key marked 1 all the same.
    for (int ebene = 0; ebene < std::min(proCode_, 2); ++ebene) {
        QVector<quint8> codes;
        // Row i is key code erster_ + i. Column ebene is that key's symbol at level 0 (plain) or 1
        // (Shift).
        for (int i = 0; i < int(symbole_.size()) / proCode_; ++i)
            if (symbole_[size_t(i * proCode_ + ebene)] == symbol)
                codes << quint8(erster_ + i);
        if (!codes.isEmpty())
            return codes;
    }
    return {};
}

quint16 Tastatur::Modifikator(quint32 symbol) const
{
    // The lowest modifier bit whose key gives symbol at any level wins. i is checked because a
    // modifier's code may lie outside the rows read.
    for (int m = 0; m < 8; ++m)
        for (const quint8 code : modcodes_[m])
            for (int s = 0; s < proCode_; ++s)
                if (const qsizetype i = qsizetype(code - erster_) * proCode_ + s;
                    i >= 0 && i < qsizetype(symbole_.size()) && symbole_[size_t(i)] == symbol)
                    return quint16(1 << m);
    return 0;
}

quint16 Tastatur::Modifikatoren(Qt::KeyboardModifiers qt) const
{
    quint16 maske = 0;
    if (qt & Qt::ShiftModifier)
        maske |= XCB_MOD_MASK_SHIFT;
    if (qt & Qt::ControlModifier)
        maske |= XCB_MOD_MASK_CONTROL;
    // Qt's Meta is the Super key on X11; Alt and Super default to the
    // bits that nearly every layout gives them.
    const auto bits = [this](quint32 links, quint32 rechts, quint16 sonst) {
        // Left and right keys are merged. Where neither is on a modifier, the usual bit is taken.
        const quint16 b = Modifikator(links) | Modifikator(rechts);
        return b ? b : sonst;
    };
    if (qt & Qt::AltModifier)
        maske |= bits(kAltL, kAltR, XCB_MOD_MASK_1);
    if (qt & Qt::MetaModifier)
        maske |= bits(kSuperL, kSuperR, XCB_MOD_MASK_4);
    return maske;
}

QVector<quint16> Tastatur::Sperrvarianten() const
{
    // Lock is always listed. NumLock and ScrollLock are added only where a modifier carries them
    // and their bit is not already there.
    QVector<quint16> sperren{XCB_MOD_MASK_LOCK};
    for (const quint32 symbol : {kNumLock, kScrollLock})
        if (const quint16 bit = Modifikator(symbol); bit && !sperren.contains(bit))
            sperren << bit;
    QVector<quint16> varianten;
    // Every subset of the listed bits, 2^n masks starting with 0: with Lock and one more bit, that
    // is 0, Lock, the other bit, and both.
    for (int auswahl = 0; auswahl < (1 << sperren.size()); ++auswahl) {
        quint16 v = 0;
        for (int i = 0; i < sperren.size(); ++i)
            if (auswahl & (1 << i))
                v |= sperren[i];
        varianten << v;
    }
    return varianten;
}
