#pragma once

#include <xcb/xcb.h>

// Where the launch feedback's messages go and come, on Qt's own X11
// connection: the first screen's root window (the one Qt's windows and the
// programs' stand on) and the two message types. Asked of the server once,
// at the first use, for the sender and the watch alike.
struct Startkanal {
    xcb_connection_t *c = nullptr;
    xcb_window_t wurzel = 0;
    xcb_atom_t beginn = 0, weiter = 0;
};

// nullptr where Qt runs on no X server.
const Startkanal *StartkanalHolen();
