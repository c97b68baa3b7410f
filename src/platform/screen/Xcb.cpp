/*
 * Finds Qt's X11 connection and takes the libxcb functions the program calls from the copy of the
 * library that is already loaded. XcbVerbindung fills one static Xcb record on its first call, and
 * every later call returns the same pointer or the same nullptr. XcbAtom interns atoms through
 * that record and remembers each name that got a real atom, so a name it already knows costs no
 * further round trip to the server.
 */
#include "platform/screen/Xcb.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {
// Stores the symbol's address, cast to the member's pointer type. It returns true only where the
// symbol was found, so one missing name fails the whole chain of lookups.
template <typename F>
bool Hole(void *bibliothek, const char *name, F &funktion)
{
    funktion = reinterpret_cast<F>(::dlsym(bibliothek, name));
    return funktion != nullptr;
}
}

const Xcb *XcbVerbindung()
{
    // C++ runs the lambda only once, on the first call. Its answer, nullptr included, stays for
    // the rest of the run, so a failed lookup is never tried again.
    static const Xcb *verbindung = []() -> const Xcb * {
        // Not qGuiApp: a program without a GUI has a QCoreApplication only.
        const auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        // nativeInterface gives null where Qt's platform is not X11, so such runs end here.
        const auto *x11 = gui ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection())
            return nullptr;
        // Only the library already there: never a second copy.
        void *bibliothek = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        // With RTLD_NOLOAD, dlopen returns null unless the library is already loaded in the
        // process.
        if (!bibliothek)
            return nullptr;
        // Static, so the pointer handed out stays valid for the whole run.
        static Xcb x;
        x.c = x11->connection();
        // The && chain stops at the first symbol not found, which leaves the later members
        // nullptr. In that case the record is never handed out.
        const bool alle = true
            && Hole(bibliothek, "xcb_change_property", x.xcb_change_property)
            && Hole(bibliothek, "xcb_change_window_attributes_checked", x.xcb_change_window_attributes_checked)
            && Hole(bibliothek, "xcb_configure_window", x.xcb_configure_window)
            && Hole(bibliothek, "xcb_create_window", x.xcb_create_window)
            && Hole(bibliothek, "xcb_discard_reply", x.xcb_discard_reply)
            && Hole(bibliothek, "xcb_flush", x.xcb_flush)
            && Hole(bibliothek, "xcb_generate_id", x.xcb_generate_id)
            && Hole(bibliothek, "xcb_get_keyboard_mapping", x.xcb_get_keyboard_mapping)
            && Hole(bibliothek, "xcb_get_keyboard_mapping_keysyms", x.xcb_get_keyboard_mapping_keysyms)
            && Hole(bibliothek, "xcb_get_keyboard_mapping_keysyms_length", x.xcb_get_keyboard_mapping_keysyms_length)
            && Hole(bibliothek, "xcb_get_keyboard_mapping_reply", x.xcb_get_keyboard_mapping_reply)
            && Hole(bibliothek, "xcb_get_modifier_mapping", x.xcb_get_modifier_mapping)
            && Hole(bibliothek, "xcb_get_modifier_mapping_keycodes", x.xcb_get_modifier_mapping_keycodes)
            && Hole(bibliothek, "xcb_get_modifier_mapping_reply", x.xcb_get_modifier_mapping_reply)
            && Hole(bibliothek, "xcb_get_property", x.xcb_get_property)
            && Hole(bibliothek, "xcb_get_property_reply", x.xcb_get_property_reply)
            && Hole(bibliothek, "xcb_get_property_value", x.xcb_get_property_value)
            && Hole(bibliothek, "xcb_get_property_value_length", x.xcb_get_property_value_length)
            && Hole(bibliothek, "xcb_get_setup", x.xcb_get_setup)
            && Hole(bibliothek, "xcb_get_window_attributes", x.xcb_get_window_attributes)
            && Hole(bibliothek, "xcb_get_window_attributes_reply", x.xcb_get_window_attributes_reply)
            && Hole(bibliothek, "xcb_grab_key_checked", x.xcb_grab_key_checked)
            && Hole(bibliothek, "xcb_intern_atom", x.xcb_intern_atom)
            && Hole(bibliothek, "xcb_intern_atom_reply", x.xcb_intern_atom_reply)
            && Hole(bibliothek, "xcb_query_extension", x.xcb_query_extension)
            && Hole(bibliothek, "xcb_query_extension_reply", x.xcb_query_extension_reply)
            && Hole(bibliothek, "xcb_query_tree", x.xcb_query_tree)
            && Hole(bibliothek, "xcb_query_tree_children", x.xcb_query_tree_children)
            && Hole(bibliothek, "xcb_query_tree_children_length", x.xcb_query_tree_children_length)
            && Hole(bibliothek, "xcb_query_tree_reply", x.xcb_query_tree_reply)
            && Hole(bibliothek, "xcb_request_check", x.xcb_request_check)
            && Hole(bibliothek, "xcb_send_event", x.xcb_send_event)
            && Hole(bibliothek, "xcb_set_input_focus", x.xcb_set_input_focus)
            && Hole(bibliothek, "xcb_setup_roots_iterator", x.xcb_setup_roots_iterator)
            && Hole(bibliothek, "xcb_ungrab_key", x.xcb_ungrab_key)
            ;
        if (!alle)
            return nullptr;
        // The setup belongs to the connection and is not freed here. The iterator's first entry is
        // the first screen the server lists.
        x.wurzel = x.xcb_setup_roots_iterator(x.xcb_get_setup(x.c)).data->root;
        return &x;
    }();
    return verbindung;
}

xcb_atom_t XcbAtom(const Xcb &x, const char *name)
{
    // An atom stays what it is for as long as the server runs: asked once.
    // The program has the one connection.
    static QHash<QByteArray, xcb_atom_t> bekannt;
    if (const auto it = bekannt.constFind(QByteArray(name)); it != bekannt.constEnd())
        return *it;
    // only_if_exists is 0, so the server creates the atom for a new name. With a null error
    // argument, a failed request gives a null reply.
    xcb_intern_atom_reply_t *antwort =
        x.xcb_intern_atom_reply(x.c, x.xcb_intern_atom(x.c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
    // The reply is allocated by libxcb and is released with free. Freeing null does nothing, so
    // the failed case needs no branch of its own.
    std::free(antwort);
    // XCB_ATOM_NONE is not cached, so a name that failed is asked for again on the next call.
    if (atom != XCB_ATOM_NONE)
        bekannt.insert(QByteArray(name), atom);
    return atom;
}
