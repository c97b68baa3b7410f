#include "platform/screen/NachVorn.h"

#include "platform/screen/Xcb.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

xcb_window_t Wurzel(const Xcb &x)
{
    return x.xcb_setup_roots_iterator(x.xcb_get_setup(x.c)).data->root;
}

// The 32-bit values of a property of the root window; empty where it has none.
std::vector<quint32> Wurzelwerte(const Xcb &x, const char *name, xcb_atom_t typ)
{
    std::vector<quint32> werte;
    const xcb_atom_t atom = XcbAtom(x, name);
    if (atom == XCB_ATOM_NONE)
        return werte;
    xcb_get_property_reply_t *antwort =
        x.xcb_get_property_reply(x.c, x.xcb_get_property(x.c, 0, Wurzel(x), atom, typ, 0, 1024), nullptr);
    if (antwort && antwort->format == 32) {
        const auto *daten = static_cast<const quint32 *>(x.xcb_get_property_value(antwort));
        werte.assign(daten, daten + x.xcb_get_property_value_length(antwort) / 4);
    }
    std::free(antwort);
    return werte;
}

// A message to the window manager about a window, as the window manager
// specification has them: sent to the root window.
void AnFensterverwaltung(const Xcb &x, xcb_window_t fenster, const char *typ, std::array<quint32, 5> daten)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = fenster;
    e.type = XcbAtom(x, typ);
    for (std::size_t i = 0; i < daten.size(); ++i)
        e.data.data32[i] = daten[i];
    x.xcb_send_event(x.c, 0, Wurzel(x), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                     reinterpret_cast<const char *>(&e));
    x.xcb_flush(x.c);
}

constexpr quint32 kWieEinPager = 2;

bool Versteht(const Xcb &x, const char *nachricht)
{
    const xcb_atom_t atom = XcbAtom(x, nachricht);
    const std::vector<quint32> unterstuetzt = Wurzelwerte(x, "_NET_SUPPORTED", XCB_ATOM_ATOM);
    return atom != XCB_ATOM_NONE && std::find(unterstuetzt.begin(), unterstuetzt.end(), atom) != unterstuetzt.end();
}

quint32 AktivesFenster(const Xcb &x)
{
    const std::vector<quint32> aktiv = Wurzelwerte(x, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return aktiv.empty() ? 0 : aktiv.front();
}

}

void NachVorn::Holen(QWidget &fenster)
{
    const Xcb *x = XcbVerbindung();
    QWindow *handle = fenster.windowHandle();
    if (!x || !handle) {
        fenster.raise();
        return;
    }
    const auto eigenes = quint32(handle->winId());
    if (hebenAktiviert_) {
        AnFensterverwaltung(*x, eigenes, "_NET_WM_STATE",
                            {1, XcbAtom(*x, "_NET_WM_STATE_DEMANDS_ATTENTION"), XCB_ATOM_NONE, kWieEinPager, 0});
        return;
    }
    const quint32 vorher = AktivesFenster(*x);
    if (Versteht(*x, "_NET_RESTACK_WINDOW"))
        AnFensterverwaltung(*x, eigenes, "_NET_RESTACK_WINDOW", {kWieEinPager, XCB_NONE, XCB_STACK_MODE_ABOVE, 0, 0});
    else
        fenster.raise();
    // Where another program's window had the keys, what the window manager
    // does with them is watched for a moment.
    if (vorher != 0 && vorher != eigenes && !QGuiApplication::focusWindow())
        Beobachten(fenster, vorher);
}

void NachVorn::Beobachten(QWidget &fenster, quint32 vorher)
{
    auto *wache = new QObject(this);
    QPointer<QWidget> ziel(&fenster);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, wache, [this, wache, ziel, vorher](QWindow *aktiv) {
        if (!ziel)
            return;
        const Xcb *x = XcbVerbindung();
        if (aktiv && aktiv == ziel->windowHandle()) {
            // Activated by the raise: the keys go back where they went, and
            // the next time the window only asks for attention.
            hebenAktiviert_ = true;
            if (x)
                AnFensterverwaltung(*x, vorher, "_NET_ACTIVE_WINDOW", {kWieEinPager, XCB_CURRENT_TIME, 0, 0, 0});
            return;
        }
        // The keys are back: now the window asks for attention; a window
        // manager drops that request for the window that has the keys.
        if (hebenAktiviert_ && x && ziel->windowHandle())
            AnFensterverwaltung(*x, quint32(ziel->windowHandle()->winId()), "_NET_WM_STATE",
                                {1, XcbAtom(*x, "_NET_WM_STATE_DEMANDS_ATTENTION"), XCB_ATOM_NONE, kWieEinPager, 0});
        if (hebenAktiviert_)
            wache->deleteLater();
    });
    // A window manager that activates does so at once; the watch ends soon,
    // so that nothing stays awake.
    QTimer::singleShot(1000, wache, [wache] { wache->deleteLater(); });
}
