#pragma once

#include "platform/screen/Xcb.h"

#include <QByteArray>
#include <array>
#include <vector>

// Questions to the X server about windows, and requests to the window
// manager, as EWMH has them; on the connection x.
namespace Fensterverwaltung {

// The source a pager gives its requests: window managers follow it, where
// an application's request may be refused as a focus theft.
constexpr quint32 kWieEinPager = 2;

// The 32-bit values in a property's reply (not freed here); empty where the
// property is missing or of another format.
std::vector<quint32> Zahlen(const Xcb &x, const xcb_get_property_reply_t *antwort);

// The 32-bit values of a property of a window; empty where it has none.
std::vector<quint32> Werte(const Xcb &x, xcb_window_t fenster, const char *name, xcb_atom_t typ);

// A message to the window manager about a window: window managers take such
// requests on the root window, not on the window itself.
void Nachricht(const Xcb &x, xcb_window_t fenster, const char *typ, std::array<quint32, 5> daten);

// Whether the window manager says it understands that message.
bool Versteht(const Xcb &x, const char *nachricht);

// The active window as the window manager names it; 0 for none.
quint32 AktivesFenster(const Xcb &x);

}
