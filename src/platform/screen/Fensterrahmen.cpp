#include "platform/screen/Fensterrahmen.h"

#include "platform/screen/Xcb.h"

#include <QGuiApplication>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The Motif window manager hints, which most window managers read for the
// frame and the actions they offer: flags (which fields count), functions,
// decorations, input mode, status.
constexpr std::uint32_t kFunktionenGelten = 1u << 0, kDekorGilt = 1u << 1;
constexpr std::uint32_t kVerschieben = 1u << 2;
constexpr std::uint32_t kRand = 1u << 1, kTitel = 1u << 3;

}

void FesterDialograhmen(QWindow *fenster)
{
    // Qt's offscreen platform answers as X11 too, without a connection.
    const Xcb *x = QGuiApplication::platformName() == QLatin1String("xcb") ? XcbVerbindung() : nullptr;
    if (!x || !fenster || !fenster->handle())
        return;
    const xcb_atom_t atom = XcbAtom(*x, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE)
        return;
    const std::array<std::uint32_t, 5> hinweise = {kFunktionenGelten | kDekorGilt, kVerschieben, kRand | kTitel, 0, 0};
    x->xcb_change_property(x->c, XCB_PROP_MODE_REPLACE, xcb_window_t(fenster->winId()), atom, atom, 32,
                           std::uint32_t(hinweise.size()), hinweise.data());
    x->xcb_flush(x->c);
}
