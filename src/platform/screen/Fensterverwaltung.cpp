/*
 * Helpers that read and send window-manager properties over an Xcb connection. Werte and
 * AktivesFenster each wait for one reply from the server, and Versteht waits for one reply more.
 */
#include "platform/screen/Fensterverwaltung.h"

#include <algorithm>
#include <cstdlib>

namespace Fensterverwaltung {

std::vector<quint32> Zahlen(const Xcb &x, const xcb_get_property_reply_t *antwort)
{
    // A null reply (failed request) or one not of format 32 gives an empty list.
    if (!antwort || antwort->format != 32)
        return {};
    const auto *daten = static_cast<const quint32 *>(x.xcb_get_property_value(antwort));
    // The length is in bytes, so 12 bytes give three values.
    return std::vector<quint32>(daten, daten + x.xcb_get_property_value_length(antwort) / 4);
}

std::vector<quint32> Werte(const Xcb &x, xcb_window_t fenster, const char *name, xcb_atom_t typ)
{
    const xcb_atom_t atom = XcbAtom(x, name);
    if (atom == XCB_ATOM_NONE)
        return {};
    // Reads up to 1024 units from offset 0 of the given type only; a property of another type
    // gives no values.
    xcb_get_property_reply_t *antwort =
        x.xcb_get_property_reply(x.c, x.xcb_get_property(x.c, 0, fenster, atom, typ, 0, 1024), nullptr);
    std::vector<quint32> werte = Zahlen(x, antwort);
    std::free(antwort);
    return werte;
}

void Nachricht(const Xcb &x, xcb_window_t fenster, const char *typ, std::array<quint32, 5> daten)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = fenster;
    e.type = XcbAtom(x, typ);
    for (std::size_t i = 0; i < daten.size(); ++i)
        e.data.data32[i] = daten[i];
    // Sent to the root with the substructure masks so the window manager receives it; the window
    // concerned travels inside the event. The flush sends it at once.
    x.xcb_send_event(x.c, 0, x.wurzel, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                     reinterpret_cast<const char *>(&e));
    x.xcb_flush(x.c);
}

bool Versteht(const Xcb &x, const char *nachricht)
{
    const xcb_atom_t atom = XcbAtom(x, nachricht);
    const std::vector<quint32> unterstuetzt = Werte(x, x.wurzel, "_NET_SUPPORTED", XCB_ATOM_ATOM);
    // A missing atom or an empty _NET_SUPPORTED list (no window manager) gives false.
    return atom != XCB_ATOM_NONE && std::find(unterstuetzt.begin(), unterstuetzt.end(), atom) != unterstuetzt.end();
}

quint32 AktivesFenster(const Xcb &x)
{
    const std::vector<quint32> aktiv = Werte(x, x.wurzel, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    // 0 when the root names no active window.
    return aktiv.empty() ? 0 : aktiv.front();
}

}
