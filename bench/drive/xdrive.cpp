// xdrive: starts a program under X, drives it with keys from a script and times each step from
// the key event to the first frame that shows its result, as the X server sees it (XTest for
// the keys, XDamage for the frames).
//
//   xdrive [-q QUIET_MS] < SCRIPT
//
// A timed step begins once the program's windows have drawn nothing for 100 ms, and is over
// once its window has drawn nothing for QUIET_MS (default 300); the frame that
// shows the result is the first of the frames at the end that all look like the last one, so
// a repaint of old content on the way is not taken for the result. Each frame of the window
// being timed is read back from the server as it is reported, so a figure is exact to about
// the time of that read. The frames of the program's other windows are only noted: reading
// back a large one (a maximised window takes 10 ms and more) would hold up the server and the
// driver while the timed window is being drawn.
//
// Script lines (blank lines and lines starting with # are skipped; "..." quotes a word):
//   start DIR PROGRAM ARGS...   starts the program in DIR
//   shown LABEL NAME            waits for the program's window NAME; times it from the start
//   focus NAME                  waits until the window NAME has the input focus
//   keys KEY...                 sends keys (X key names, "alt+e" for a modifier)
//   open LABEL NAME KEY...      sends keys; times the new window NAME to its map and its frame
//   draw LABEL NAME KEY...      sends keys; times the window NAME to the frame of the result
//   close NAME KEY...           sends keys; waits until the window NAME is gone
//   idle MS                     waits until the program has used no processor time for MS
//   rss LABEL                   prints the program's resident memory in KB
//   stop                        ends the program
// NAME matches a window whose name holds it, or, as "=NAME", whose name is exactly NAME.
// With XDRIVE_FRAMES set, every frame of a timed step is listed on stderr.
// Output, one line per timed step: "LABEL MAP_MS FIRST_FRAME_MS RESULT_MS" ("-" for the map
// and first frame of a window that was shown before), and "LABEL KB" for rss. Exit status 1 when a
// step is not seen within 20 s.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double StepTimeoutMs = 20000;
constexpr double RestMs = 100;

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

bool xError = false;
int IgnoreXError(Display*, XErrorEvent*) {
    xError = true;
    return 0;
}

struct Frame {
    double time;
    uint64_t hash;
};

struct TrackedWindow {
    bool mapped = false;
    double mapTime = 0;
    long pid = -1; // -1 not read yet, 0 none
    std::vector<Frame> frames;
};

class Driver {
  public:
    explicit Driver(double quietMs) : quietMs_(quietMs) {
        display_ = XOpenDisplay(nullptr);
        if (!display_) {
            std::fprintf(stderr, "xdrive: no display\n");
            std::exit(2);
        }
        int error, major, minor;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error) ||
            !XTestQueryExtension(display_, &error, &error, &major, &minor)) {
            std::fprintf(stderr, "xdrive: the X server lacks DAMAGE or XTEST\n");
            std::exit(2);
        }
        XSetErrorHandler(IgnoreXError);
        netWmPid_ = XInternAtom(display_, "_NET_WM_PID", False);
        netWmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
        utf8_ = XInternAtom(display_, "UTF8_STRING", False);
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        // Windows that exist already (a window manager's) are followed too.
        Window parent, *children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display_, root_, &root_, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i)
                Track(children[i]);
            XFree(children);
        }
        XSync(display_, False);
    }

    ~Driver() {
        Stop();
        XCloseDisplay(display_);
    }

    bool Run(std::istream& script) {
        std::string line;
        while (std::getline(script, line)) {
            std::vector<std::string> words = Split(line);
            if (words.empty() || words[0][0] == '#')
                continue;
            if (!Command(words)) {
                std::fprintf(stderr, "xdrive: failed: %s\n", line.c_str());
                return false;
            }
            std::fflush(stdout);
        }
        return true;
    }

  private:
    static std::vector<std::string> Split(const std::string& line) {
        std::vector<std::string> words;
        size_t i = 0;
        while (i < line.size()) {
            if (line[i] == ' ' || line[i] == '\t') {
                ++i;
                continue;
            }
            std::string word;
            if (line[i] == '"') {
                size_t end = line.find('"', i + 1);
                if (end == std::string::npos)
                    end = line.size();
                word = line.substr(i + 1, end - i - 1);
                i = end + 1;
            } else {
                size_t end = line.find_first_of(" \t", i);
                if (end == std::string::npos)
                    end = line.size();
                word = line.substr(i, end - i);
                i = end;
            }
            words.push_back(word);
        }
        return words;
    }

    bool Command(const std::vector<std::string>& w) {
        const std::string& c = w[0];
        std::vector<std::string> keys(w.begin() + std::min<size_t>(w.size(), 3), w.end());
        if (c == "start" && w.size() >= 3)
            return Start(w[1], std::vector<std::string>(w.begin() + 2, w.end()));
        if (c == "shown" && w.size() == 3)
            return Shown(w[1], w[2]);
        if (c == "focus" && w.size() == 2)
            return Focus(w[1]);
        if (c == "keys" && w.size() >= 2)
            return SendKeys(std::vector<std::string>(w.begin() + 1, w.end())), true;
        if ((c == "open" || c == "draw") && w.size() >= 4)
            return Step(w[1], w[2], keys, c == "open");
        if (c == "close" && w.size() >= 3)
            return Close(w[1], std::vector<std::string>(w.begin() + 2, w.end()));
        if (c == "idle" && w.size() == 2)
            return Idle(std::atof(w[1].c_str()));
        if (c == "rss" && w.size() == 2)
            return Rss(w[1]);
        if (c == "stop" && w.size() == 1)
            return Stop(), true;
        std::fprintf(stderr, "xdrive: unknown command %s\n", c.c_str());
        return false;
    }

    // --- the program ---

    bool Start(const std::string& dir, const std::vector<std::string>& argv) {
        Stop();
        startTime_ = NowMs();
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(dir.c_str()) != 0)
                _exit(127);
            // What the program says on its own is not part of the figures.
            if (int quiet = open("/dev/null", O_WRONLY); quiet >= 0)
                dup2(quiet, STDERR_FILENO);
            std::vector<char*> args;
            for (const std::string& a : argv)
                args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execvp(args[0], args.data());
            _exit(127);
        }
        return pid_ > 0;
    }

    void Stop() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 200 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
            usleep(10000);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    // Processor time used so far, in clock ticks, or -1 when the program has gone.
    long CpuTicks() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        size_t end = text.rfind(')');
        if (end == std::string::npos)
            return -1;
        std::istringstream fields(text.substr(end + 2));
        std::string field;
        long user = 0, system = 0;
        // After the name: state, then ten fields up to utime and stime.
        for (int i = 0; i < 11 && fields >> field; ++i) {
        }
        fields >> user >> system;
        return user + system;
    }

    // Waits for the program to be idle; a program still busy after the step's time limit is
    // taken as it is.
    bool Idle(double ms) {
        double since = NowMs(), still = since;
        long ticks = CpuTicks();
        while (ticks >= 0 && NowMs() - still < ms && NowMs() - since < StepTimeoutMs) {
            usleep(10000);
            long now = CpuTicks();
            if (now != ticks) {
                ticks = now;
                still = NowMs();
            }
        }
        return ticks >= 0;
    }

    bool Rss(const std::string& label) {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmRSS:", 0) == 0) {
                std::printf("%s %ld\n", label.c_str(), std::strtol(line.c_str() + 6, nullptr, 10));
                return true;
            }
        return false;
    }

    // --- windows ---

    void Track(Window w) {
        if (windows_.count(w))
            return;
        TrackedWindow& t = windows_[w];
        XSelectInput(display_, w, StructureNotifyMask | PropertyChangeMask);
        // The damage object goes with the window.
        XDamageCreate(display_, w, XDamageReportNonEmpty);
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, w, &attributes) && attributes.map_state == IsViewable) {
            t.mapped = true;
            t.mapTime = NowMs();
        }
    }

    long PidOf(Window w, TrackedWindow& t) {
        if (t.pid > 0)
            return t.pid;
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        t.pid = 0;
        if (XGetWindowProperty(display_, w, netWmPid_, 0, 1, False, XA_CARDINAL, &type, &format,
                               &count, &after, &data) == Success &&
            data) {
            if (count == 1 && format == 32)
                t.pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
            XFree(data);
        }
        return t.pid;
    }

    std::string NameOf(Window w) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        std::string name;
        if (XGetWindowProperty(display_, w, netWmName_, 0, 1024, False, utf8_, &type, &format,
                               &count, &after, &data) == Success &&
            data) {
            name.assign(reinterpret_cast<char*>(data), count);
            XFree(data);
            return name;
        }
        char* plain = nullptr;
        if (XFetchName(display_, w, &plain) && plain) {
            name = plain;
            XFree(plain);
        }
        return name;
    }

    static bool NameMatches(const std::string& name, const std::string& want) {
        if (!want.empty() && want[0] == '=')
            return name == want.substr(1);
        return name.find(want) != std::string::npos;
    }

    // True for the program and the processes it started (a program run under strace).
    bool OfProgram(long pid) const {
        for (int depth = 0; pid > 1 && depth < 8; ++depth) {
            if (pid == pid_)
                return true;
            std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
            std::string text((std::istreambuf_iterator<char>(stat)),
                             std::istreambuf_iterator<char>());
            size_t end = text.rfind(')');
            if (end == std::string::npos)
                return false;
            std::istringstream fields(text.substr(end + 2));
            std::string state;
            fields >> state >> pid;
        }
        return false;
    }

    // The program's mapped window named want, mapped after the time given.
    std::optional<Window> Find(const std::string& want, double mappedAfter = -1) {
        for (auto& [w, t] : windows_)
            if (t.mapped && t.mapTime > mappedAfter && OfProgram(PidOf(w, t)) &&
                NameMatches(NameOf(w), want))
                return w;
        return std::nullopt;
    }

    uint64_t HashOf(Window w) {
        XWindowAttributes a;
        xError = false;
        if (!XGetWindowAttributes(display_, w, &a) || a.map_state != IsViewable)
            return 0;
        XImage* image = XGetImage(display_, w, 0, 0, static_cast<unsigned>(a.width),
                                  static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
        if (!image || xError)
            return 0;
        uint64_t hash = 1469598103934665603ull;
        for (int y = 0; y < image->height; ++y) {
            const auto* row =
                reinterpret_cast<const unsigned char*>(image->data + y * image->bytes_per_line);
            const int bytes = image->width * image->bits_per_pixel / 8;
            for (int i = 0; i + 8 <= bytes; i += 8) {
                uint64_t word;
                std::memcpy(&word, row + i, 8);
                hash = (hash ^ word) * 1099511628211ull;
            }
        }
        XDestroyImage(image);
        return hash;
    }

    // Handles one event; the frames of the window being timed are read back as reported.
    void Handle(XEvent& e) {
        if (e.type == CreateNotify) {
            Track(e.xcreatewindow.window);
        } else if (e.type == MapNotify) {
            auto it = windows_.find(e.xmap.window);
            if (it != windows_.end() && !it->second.mapped) {
                it->second.mapped = true;
                it->second.mapTime = NowMs();
            }
        } else if (e.type == UnmapNotify) {
            auto it = windows_.find(e.xunmap.window);
            if (it != windows_.end())
                it->second.mapped = false;
        } else if (e.type == DestroyNotify) {
            windows_.erase(e.xdestroywindow.window);
        } else if (e.type == damageEvent_ + XDamageNotify) {
            const auto& d = reinterpret_cast<XDamageNotifyEvent&>(e);
            double time = NowMs();
            auto it = windows_.find(d.drawable);
            if (it == windows_.end())
                return;
            XDamageSubtract(display_, d.damage, None, None);
            if (OfProgram(PidOf(it->first, it->second))) {
                bool timed = !timedName_.empty() && NameMatches(NameOf(it->first), timedName_);
                it->second.frames.push_back({time, timed ? HashOf(it->first) : 0});
                lastFrame_ = time;
            }
        }
    }

    // Handles events until done() holds or the step times out; waits at most until the time
    // wake() gives (or 5 ms when it gives none) before asking again.
    template <typename Done, typename Wake> bool Pump(double since, Done done, Wake wake) {
        while (!done()) {
            double now = NowMs();
            if (now - since > StepTimeoutMs)
                return false;
            while (XPending(display_)) {
                XEvent e;
                XNextEvent(display_, &e);
                Handle(e);
            }
            if (done())
                return true;
            double until = wake();
            int timeout = until > 0 ? static_cast<int>(until - NowMs()) + 1 : 5;
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, std::max(0, std::min(timeout, 50)));
        }
        return true;
    }

    // The time of the first frame of the run of frames at the end that look like the last.
    double ResultTime(const std::vector<Frame>& frames, double since) const {
        size_t first = frames.size() - 1;
        while (first > 0 && frames[first - 1].hash == frames.back().hash)
            --first;
        if (showFrames_)
            for (size_t i = 0; i < frames.size(); ++i)
                std::fprintf(stderr, "  frame %6.2f %016llx%s\n", frames[i].time - since,
                             static_cast<unsigned long long>(frames[i].hash),
                             i == first ? " result" : "");
        return frames[first].time;
    }

    // Waits until the window has drawn and then stayed still; returns the result's time.
    std::optional<double> Settle(Window w, double since) {
        auto quiet = [&] {
            auto it = windows_.find(w);
            if (it == windows_.end())
                return false;
            const std::vector<Frame>& f = it->second.frames;
            return !f.empty() && NowMs() - f.back().time >= quietMs_;
        };
        auto wake = [&] {
            auto it = windows_.find(w);
            if (it == windows_.end() || it->second.frames.empty())
                return 0.0;
            return it->second.frames.back().time + quietMs_;
        };
        if (!Pump(since, quiet, wake))
            return std::nullopt;
        return ResultTime(windows_[w].frames, since);
    }

    // Takes in what the server has reported so far and forgets the frames drawn before now.
    void ClearFrames() {
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent e;
            XNextEvent(display_, &e);
            Handle(e);
        }
        for (auto& [w, t] : windows_)
            t.frames.clear();
    }

    // Waits until none of the program's windows has drawn for a while, so that a timed step
    // starts from a screen at rest and not while the last one is still being drawn.
    bool AtRest() {
        ClearFrames();
        double since = NowMs();
        bool rested = Pump(
            since, [&] { return NowMs() - lastFrame_ >= RestMs; },
            [&] { return lastFrame_ + RestMs; });
        ClearFrames();
        return rested;
    }

    // --- keys ---

    KeyCode Code(const std::string& name) {
        KeySym sym = XStringToKeysym(name.c_str());
        if (sym == NoSymbol) {
            std::fprintf(stderr, "xdrive: no key %s\n", name.c_str());
            return 0;
        }
        return XKeysymToKeycode(display_, sym);
    }

    // Sends the keys; returns the time the last key was pressed.
    double SendKeys(const std::vector<std::string>& keys) {
        double pressed = NowMs();
        for (const std::string& key : keys) {
            std::vector<KeyCode> modifiers;
            std::string rest = key;
            for (size_t plus; (plus = rest.find('+')) != std::string::npos && plus > 0;) {
                std::string mod = rest.substr(0, plus);
                modifiers.push_back(Code(mod == "alt"     ? "Alt_L"
                                         : mod == "shift" ? "Shift_L"
                                                          : "Control_L"));
                rest = rest.substr(plus + 1);
            }
            for (KeyCode m : modifiers)
                XTestFakeKeyEvent(display_, m, True, CurrentTime);
            KeyCode code = Code(rest);
            XFlush(display_);
            pressed = NowMs();
            XTestFakeKeyEvent(display_, code, True, CurrentTime);
            XFlush(display_);
            XTestFakeKeyEvent(display_, code, False, CurrentTime);
            for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
                XTestFakeKeyEvent(display_, *m, False, CurrentTime);
            XFlush(display_);
        }
        return pressed;
    }

    // --- steps ---

    // Waits for the program's window named name (one mapped after since, when newWindow) and
    // for its frames to settle; prints the times from since to its map, to its first frame and
    // to the result. A new window's first frame draws it whole; the later ones up to the
    // result are what changes once it is shown (the focus frame drawn as it is activated).
    bool Timed(const std::string& label, const std::string& name, double since, bool newWindow) {
        timedName_ = name;
        std::optional<Window> found;
        bool seen = Pump(
            since, [&] { return (found = Find(name, newWindow ? since : -1)).has_value(); },
            [] { return 0.0; });
        std::optional<double> frame = seen ? Settle(*found, since) : std::nullopt;
        timedName_.clear();
        if (!frame)
            return false;
        const TrackedWindow& shown = windows_[*found];
        if (newWindow)
            std::printf("%s %.2f %.2f %.2f\n", label.c_str(), shown.mapTime - since,
                        shown.frames.front().time - since, *frame - since);
        else
            std::printf("%s - - %.2f\n", label.c_str(), *frame - since);
        return true;
    }

    bool Shown(const std::string& label, const std::string& name) {
        return Timed(label, name, startTime_, true);
    }

    // The program's window named name has the input focus.
    bool HasFocus(const std::string& name) {
        Window focus;
        int revert;
        XGetInputFocus(display_, &focus, &revert);
        auto it = windows_.find(focus);
        return it != windows_.end() && it->second.mapped && OfProgram(PidOf(focus, it->second)) &&
               NameMatches(NameOf(focus), name);
    }

    // Waits for the window to have the input focus. When none comes, says where the focus is
    // and which window the window manager takes as active, so the failure can be told apart.
    bool Focus(const std::string& name) {
        if (Pump(
                NowMs(), [&] { return HasFocus(name); }, [] { return 0.0; }))
            return true;
        Window focus;
        int revert;
        XGetInputFocus(display_, &focus, &revert);
        Window active = None;
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, root_, XInternAtom(display_, "_NET_ACTIVE_WINDOW", False),
                               0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                               &data) == Success &&
            data) {
            if (count == 1)
                active = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
            XFree(data);
        }
        std::fprintf(stderr,
                     "xdrive: no focus on %s; the focus is on 0x%lx \"%s\", the window "
                     "manager's active window 0x%lx \"%s\"\n",
                     name.c_str(), focus, focus > PointerRoot ? NameOf(focus).c_str() : "", active,
                     active != None ? NameOf(active).c_str() : "");
        return false;
    }

    // A timed step: keys sent to a program at rest, then the window that shows the result.
    bool Step(const std::string& label, const std::string& name,
              const std::vector<std::string>& keys, bool newWindow) {
        if (!AtRest())
            return false;
        return Timed(label, name, SendKeys(keys), newWindow);
    }

    bool Close(const std::string& name, const std::vector<std::string>& keys) {
        ClearFrames();
        std::optional<Window> shown = Find(name);
        if (!shown)
            return false;
        Window w = *shown;
        double pressed = SendKeys(keys);
        return Pump(
            pressed,
            [&] {
                auto it = windows_.find(w);
                return it == windows_.end() || !it->second.mapped;
            },
            [] { return 0.0; });
    }

    Display* display_;
    Window root_;
    int damageEvent_ = 0;
    Atom netWmPid_, netWmName_, utf8_;
    double quietMs_;
    bool showFrames_ = std::getenv("XDRIVE_FRAMES") != nullptr;
    pid_t pid_ = -1;
    double startTime_ = 0;
    double lastFrame_ = 0;
    std::string timedName_; // the name of the window being timed, while a step is timed
    std::map<Window, TrackedWindow> windows_;
};

} // namespace

int main(int argc, char** argv) {
    double quietMs = 300;
    int option;
    while ((option = getopt(argc, argv, "q:")) != -1) {
        if (option != 'q') {
            std::fprintf(stderr, "usage: xdrive [-q QUIET_MS] < SCRIPT\n");
            return 2;
        }
        quietMs = std::atof(optarg);
    }
    Driver driver(quietMs);
    return driver.Run(std::cin) ? 0 : 1;
}
