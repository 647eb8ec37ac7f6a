/*
 * Checks whether HasDisplay expects a visible screen for given values of three environment
 * variables. The rows show that a platform named in QT_QPA_PLATFORM decides, by its first entry if
 * there are several, and needs its own display variable; with none named, either display will do.
 * The variables belong to the whole process, so a guard object restores them after the test.
 */
#include "launcher/Display.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

// Sets the three variables for one case and puts the test process's values back afterwards.
class DisplayEnvironment {
  public:
    DisplayEnvironment() {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(names[i]);
            // An unset variable and an empty one both save as "", so this flag tells the
            // destructor which of the two to restore.
            had_[i] = value != nullptr;
            saved_[i] = value ? value : "";
        }
    }
    ~DisplayEnvironment() {
        for (int i = 0; i < 3; ++i)
            had_[i] ? setenv(names[i], saved_[i].c_str(), 1) : unsetenv(names[i]);
    }
    void Set(const char* qpa, const char* x11, const char* wayland) {
        const char* values[] = {qpa, x11, wayland};
        for (int i = 0; i < 3; ++i)
            values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
    }

  private:
    static constexpr const char* names[3] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    std::string saved_[3];
    bool had_[3] = {false, false, false};
};

} // namespace

TEST(LauncherDisplay, FollowsThePlatformQtWouldChoose) {
    DisplayEnvironment environment;
    // A null pointer leaves the variable unset, while "" sets it to nothing; the two must give the
    // same answer.
    struct Case {
        const char *qpa, *x11, *wayland;
        bool display;
    } cases[] = {
        {nullptr, nullptr, nullptr, false},
        {nullptr, ":0", nullptr, true},
        {nullptr, nullptr, "wayland-0", true},
        {"", "", "", false},
        {"offscreen", ":0", "wayland-0", false}, // a box there would wait unseen for ever
        {"minimal", ":0", nullptr, false},
        {"offscreen;xcb", ":0", nullptr, false},
        {"xcb", ":0", nullptr, true},
        {"xcb", nullptr, "wayland-0", false},
        {"wayland", ":0", nullptr, false},
        {"wayland-egl", nullptr, "wayland-0", true},
        {"vnc:size=800x600", nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        environment.Set(c.qpa, c.x11, c.wayland);
        EXPECT_EQ(launcher::HasDisplay(), c.display)
            << (c.qpa ? c.qpa : "-") << " / " << (c.x11 ? c.x11 : "-") << " / "
            << (c.wayland ? c.wayland : "-");
    }
}
