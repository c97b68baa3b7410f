#pragma once

#include <xcb/xcb.h>

// The calls into libxcb that the program makes (the launch feedback, the
// dialog's frame hint, the keys it takes, a program's window brought back), on Qt's own X11 connection. Taken from the library
// that Qt's X11 back end has loaded, at their first use: linked to it, the
// program would load it before main on every start, also where it runs on no
// X server.
struct Xcb {
    xcb_connection_t *c = nullptr;
    // The first screen's root window, the one Qt's windows stand on: where
    // messages to the window manager and the launch feedback go.
    xcb_window_t wurzel = 0;
    decltype(&::xcb_change_property) xcb_change_property = nullptr;
    decltype(&::xcb_change_window_attributes_checked) xcb_change_window_attributes_checked = nullptr;
    decltype(&::xcb_configure_window) xcb_configure_window = nullptr;
    decltype(&::xcb_create_window) xcb_create_window = nullptr;
    decltype(&::xcb_discard_reply) xcb_discard_reply = nullptr;
    decltype(&::xcb_flush) xcb_flush = nullptr;
    decltype(&::xcb_generate_id) xcb_generate_id = nullptr;
    decltype(&::xcb_get_keyboard_mapping) xcb_get_keyboard_mapping = nullptr;
    decltype(&::xcb_get_keyboard_mapping_keysyms) xcb_get_keyboard_mapping_keysyms = nullptr;
    decltype(&::xcb_get_keyboard_mapping_keysyms_length) xcb_get_keyboard_mapping_keysyms_length = nullptr;
    decltype(&::xcb_get_keyboard_mapping_reply) xcb_get_keyboard_mapping_reply = nullptr;
    decltype(&::xcb_get_modifier_mapping) xcb_get_modifier_mapping = nullptr;
    decltype(&::xcb_get_modifier_mapping_keycodes) xcb_get_modifier_mapping_keycodes = nullptr;
    decltype(&::xcb_get_modifier_mapping_reply) xcb_get_modifier_mapping_reply = nullptr;
    decltype(&::xcb_get_property) xcb_get_property = nullptr;
    decltype(&::xcb_get_property_reply) xcb_get_property_reply = nullptr;
    decltype(&::xcb_get_property_value) xcb_get_property_value = nullptr;
    decltype(&::xcb_get_property_value_length) xcb_get_property_value_length = nullptr;
    decltype(&::xcb_get_setup) xcb_get_setup = nullptr;
    decltype(&::xcb_get_window_attributes) xcb_get_window_attributes = nullptr;
    decltype(&::xcb_get_window_attributes_reply) xcb_get_window_attributes_reply = nullptr;
    decltype(&::xcb_grab_key_checked) xcb_grab_key_checked = nullptr;
    decltype(&::xcb_intern_atom) xcb_intern_atom = nullptr;
    decltype(&::xcb_intern_atom_reply) xcb_intern_atom_reply = nullptr;
    decltype(&::xcb_query_extension) xcb_query_extension = nullptr;
    decltype(&::xcb_query_extension_reply) xcb_query_extension_reply = nullptr;
    decltype(&::xcb_query_tree) xcb_query_tree = nullptr;
    decltype(&::xcb_query_tree_children) xcb_query_tree_children = nullptr;
    decltype(&::xcb_query_tree_children_length) xcb_query_tree_children_length = nullptr;
    decltype(&::xcb_query_tree_reply) xcb_query_tree_reply = nullptr;
    decltype(&::xcb_request_check) xcb_request_check = nullptr;
    decltype(&::xcb_send_event) xcb_send_event = nullptr;
    decltype(&::xcb_set_input_focus) xcb_set_input_focus = nullptr;
    decltype(&::xcb_setup_roots_iterator) xcb_setup_roots_iterator = nullptr;
    decltype(&::xcb_ungrab_key) xcb_ungrab_key = nullptr;
};

// The atom of that name on x's connection, XCB_ATOM_NONE if the server
// gives none.
xcb_atom_t XcbAtom(const Xcb &x, const char *name);

// Qt's connection and the calls; nullptr where Qt runs on no X server.
const Xcb *XcbVerbindung();

// The calls, for code that runs only once XcbVerbindung() has answered.
inline const Xcb &X()
{
    return *XcbVerbindung();
}
