#include "app/DisplayPlatform.h"

#include <gtest/gtest.h>

using tolmera::ChosenDisplayPlatform;

TEST(DisplayPlatform, ThroughAnXServerOnAWaylandSessionUnlessTheUserChose) {
    struct Case {
        const char *qpa, *x11, *wayland, *chosen;
    } cases[] = {
        {nullptr, ":0", "wayland-0", "xcb;wayland"}, // GNOME or KDE with XWayland
        {"", ":0", "wayland-0", "xcb;wayland"},      // an empty setting is no setting
        {nullptr, nullptr, "wayland-0", ""},         // no X server: Qt's own, natively
        {nullptr, "", "wayland-0", ""},
        {nullptr, ":0", nullptr, ""}, // an X11 session
        {nullptr, nullptr, nullptr, ""},
        {"wayland", ":0", "wayland-0", ""}, // the user's choice stands
        {"xcb", ":0", "wayland-0", ""},
        {"offscreen", ":0", "wayland-0", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChosenDisplayPlatform(c.qpa, c.x11, c.wayland), c.chosen)
            << (c.qpa ? c.qpa : "-") << " " << (c.x11 ? c.x11 : "-") << " "
            << (c.wayland ? c.wayland : "-");
}
