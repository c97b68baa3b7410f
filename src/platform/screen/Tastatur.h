#pragma once

#include "platform/screen/Xcb.h"

#include <QVector>
#include <Qt>
#include <vector>

// The X11 key symbol a key press of that Qt key gives without Shift; 0 for a
// key this program cannot take on its own (a modifier, a media key).
quint32 Tastensymbol(Qt::Key taste);

// The keyboard as the server maps it now: which key codes give which
// symbols, and which codes are which modifier. Asked of the server when made.
class Tastatur {
public:
    explicit Tastatur(const Xcb &x);

    // The codes whose key gives symbol without Shift; where none does, those
    // that give it with Shift.
    QVector<quint8> Codes(quint32 symbol) const;
    // The modifier bit a key of that symbol sets; 0 where none does.
    quint16 Modifikator(quint32 symbol) const;
    // The modifier bits of Qt's modifiers.
    quint16 Modifikatoren(Qt::KeyboardModifiers qt) const;
    // Every combination of the lock keys that are mapped (CapsLock, and
    // NumLock and ScrollLock where a modifier has them).
    QVector<quint16> Sperrvarianten() const;

private:
    int erster_ = 8;
    int proCode_ = 0;
    std::vector<xcb_keysym_t> symbole_;
    std::vector<quint8> modcodes_[8];
};
