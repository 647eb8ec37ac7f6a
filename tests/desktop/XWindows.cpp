/*
 * Asks the X server about windows over Qt's own xcb connection, and starts wmctrl and xdotool to
 * act on them. Property reads go through Values, which turns a name into an atom and gives an
 * empty list when there is nothing usable. Each query waits for the server's reply and shows one
 * moment only, so a caller expecting a change has to poll.
 */
#include "XWindows.h"

#include <QGuiApplication>
#include <QProcess>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <xcb/xcb.h>

namespace desktop {
namespace {

// The connection belongs to Qt and must not be closed here. On another platform qFatal ends the
// program, so callers need no null check.
xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        qFatal("These tests run on an X server, on Qt's xcb platform (QT_QPA_PLATFORM=xcb).");
    return x11->connection();
}

xcb_window_t Root() {
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

// The second argument, 0, lets the server create an atom that does not exist yet. A property
// nobody has set therefore shows up as missing in Values, not as a failure here.
xcb_atom_t Atom(std::string_view name) {
    xcb_connection_t* c = Connection();
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr),
        &free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property, of any type.
std::vector<uint32_t> Values(xcb_window_t window, std::string_view name) {
    xcb_connection_t* c = Connection();
    // The length 1024 counts 32-bit units, so a longer list is cut there. xcb allocates replies
    // with malloc, hence free as the deleter.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr),
        &free);
    // A missing property comes back with format 0, and a failed request with no reply.
    if (!reply || reply->format != 32)
        return {};
    auto* data = static_cast<uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes give the four values of a frame.
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

} // namespace

// The window must already have its native handle; a widget never shown may have none.
uint32_t XId(QWidget* window) {
    return static_cast<uint32_t>(window->windowHandle()->winId());
}

Motif MotifHintsOf(QWidget* window) {
    std::vector<uint32_t> v = Values(XId(window), "_MOTIF_WM_HINTS");
    if (v.size() < 3)
        return {};
    return {v[0], v[1], v[2]};
}

SizeHints SizeHintsOf(QWidget* window) {
    // XSizeHints: flags, x, y, width, height, min width/height, max width/height, ...
    std::vector<uint32_t> v = Values(XId(window), "WM_NORMAL_HINTS");
    SizeHints hints;
    if (v.size() < 9)
        return hints;
    // Bits of the flags word: 48 would mean that both sizes are given.
    constexpr uint32_t PMinSize = 16, PMaxSize = 32;
    hints.hasMinimum = v[0] & PMinSize;
    hints.hasMaximum = v[0] & PMaxSize;
    hints.minWidth = static_cast<int>(v[5]);
    hints.minHeight = static_cast<int>(v[6]);
    hints.maxWidth = static_cast<int>(v[7]);
    hints.maxHeight = static_cast<int>(v[8]);
    return hints;
}

std::vector<uint32_t> FrameExtentsOf(QWidget* window) {
    return Values(XId(window), "_NET_FRAME_EXTENTS");
}

uint32_t ActiveWindow() {
    std::vector<uint32_t> v = Values(Root(), "_NET_ACTIVE_WINDOW");
    return v.empty() ? 0 : v[0];
}

std::vector<uint32_t> StackingOrder() {
    return Values(Root(), "_NET_CLIENT_LIST_STACKING");
}

bool Viewable(QWidget* window) {
    if (!window->windowHandle())
        return false;
    xcb_connection_t* c = Connection();
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, XId(window)), nullptr),
        &free);
    // Viewable is more than mapped: the ancestors, such as the window manager's frame, must be
    // mapped too.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool HasTheKeys(QWidget* window) {
    return window && window->windowHandle() && ActiveWindow() == XId(window) &&
           QGuiApplication::focusWindow() == window->windowHandle();
}

bool Run(const QString& program, const QStringList& arguments) {
    // Waits for the tool to end. A tool that cannot start or crashes gives a negative code and so
    // counts as failed.
    return QProcess::execute(program, arguments) == 0;
}

bool CloseFromWindowManager(QWidget* window) {
    return Run("wmctrl", {"-i", "-c", QString("0x%1").arg(XId(window), 0, 16)});
}

bool TypeKeys(const QStringList& keys) {
    return Run("xdotool", QStringList{"key", "--clearmodifiers"} + keys);
}

} // namespace desktop
