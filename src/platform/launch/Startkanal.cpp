/*
 * Hands out the one Startkanal, filled at the first call; if that call finds no X connection,
 * every later call returns nullptr as well.
 */
#include "platform/launch/Startkanal.h"

#include "platform/screen/Xcb.h"

const Startkanal *StartkanalHolen()
{
    static const Startkanal *kanal = []() -> const Startkanal * {
        const Xcb *x = XcbVerbindung();
        if (!x)
            return nullptr;
        // Static, so the returned pointer stays valid after the lambda returns.
        static Startkanal k;
        k.c = x->c;
        k.wurzel = x->wurzel;
        k.beginn = XcbAtom(*x, "_NET_STARTUP_INFO_BEGIN");
        k.weiter = XcbAtom(*x, "_NET_STARTUP_INFO");
        return &k;
    }();
    return kanal;
}
