/*
 * Turns a frame description into Motif hint bits and writes them to the X server over the
 * connection Qt already holds, and reads window properties there to tell whether a window manager
 * runs. ApplyWindowFrame fixes the size first if needed, then passes what MotifHintsFor worked out
 * to WriteMotifHints. Without an X11 connection the hints are skipped, while a fixed size still
 * holds.
 */
#include "platform/qt/WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

namespace platform {
namespace {

// Null when Qt runs on a platform other than X11, so callers test it before any xcb call.
xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
        nullptr);
    // The request lets the server create a name it lacks, so XCB_ATOM_NONE here means that the
    // request itself failed.
    xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

// The window named by the WINDOW property of another window, or none.
xcb_window_t WindowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t value = XCB_WINDOW_NONE;
    // The length of 1 asked for counts 32-bit units, hence 4 bytes. A property that is missing or
    // of another type comes back without a value, and a window that is gone gives no reply; each
    // ends as XCB_WINDOW_NONE.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        value = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
    free(reply);
    return value;
}

void WriteMotifHints(QWidget* window, const MotifHints& hints) {
    xcb_connection_t* connection = X11Connection();
    QWindow* handle = window->windowHandle();
    if (!connection || !handle)
        return;
    // Asked of the server once: the answer is a round trip, paid while the window is opening.
    static xcb_connection_t* askedOn = nullptr;
    static xcb_atom_t atom = XCB_ATOM_NONE;
    // Atom numbers belong to one server, so another connection asks anew.
    if (askedOn != connection) {
        atom = Atom(connection, "_MOTIF_WM_HINTS");
        askedOn = connection;
    }
    if (atom == XCB_ATOM_NONE)
        return;
    const uint32_t values[] = {hints.flags, hints.functions, hints.decorations, hints.inputMode,
                               hints.status};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(handle->winId()), atom, atom, 32, 5, values);
    // xcb only queues the change; without the flush it could wait until something else empties the
    // queue.
    xcb_flush(connection);
}

} // namespace

MotifHints MotifHintsFor(const WindowFrame& frame) {
    MotifHints hints;
    // Both flags are set even when no bits follow, so that zero reads as "none" and not as
    // "unspecified".
    hints.flags = MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS;
    if (!frame.caption)
        return hints; // no title bar, no border of the window manager's, nothing to offer
    hints.functions = MWM_FUNC_MOVE;
    hints.decorations = MWM_DECOR_BORDER | MWM_DECOR_TITLE;
    if (frame.sizable) {
        hints.functions |= MWM_FUNC_RESIZE;
        hints.decorations |= MWM_DECOR_RESIZEH;
    }
    // The minimise and maximise boxes count only along with the control menu. A sizable frame with
    // menu and minimise box gets functions 4+2+32+8 = 46 and decorations 2+8+4+16+32 = 62.
    if (frame.controlMenu) {
        hints.functions |= MWM_FUNC_CLOSE;
        hints.decorations |= MWM_DECOR_MENU;
        if (frame.minimizeBox) {
            hints.functions |= MWM_FUNC_MINIMIZE;
            hints.decorations |= MWM_DECOR_MINIMIZE;
        }
        if (frame.maximizeBox) {
            hints.functions |= MWM_FUNC_MAXIMIZE;
            hints.decorations |= MWM_DECOR_MAXIMIZE;
        }
    }
    return hints;
}

void ApplyWindowFrame(QWidget* window, const WindowFrame& frame) {
    if (!frame.sizable)
        window->setFixedSize(window->size());
    WriteMotifHints(window, MotifHintsFor(frame));
}

bool WindowManagerPresent() {
    if (QGuiApplication::platformName() == "wayland")
        return true;
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return false;
    xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    // Only the first screen's root window is asked.
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_window_t child = WindowProperty(connection, root, check);
    // A window manager that has gone leaves the root's property behind, naming a window
    // that no longer says so itself.
    return child != XCB_WINDOW_NONE && WindowProperty(connection, child, check) == child;
}

} // namespace platform
