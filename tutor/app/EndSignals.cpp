#include "app/EndSignals.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tolmera {
namespace {

// Kept in fixed storage: a signal handler may call only async-signal-safe functions, so it
// neither allocates nor touches C++ objects.
char gFile[4096];
char gText[4096];
size_t gTextSize = 0;

void RemoveIfStillOurs() {
    int fd = open(gFile, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    char held[sizeof gText + 1];
    ssize_t n = read(fd, held, sizeof held);
    close(fd);
    if (n == static_cast<ssize_t>(gTextSize) && std::memcmp(held, gText, gTextSize) == 0)
        unlink(gFile);
}

void OnSignal(int signal) {
    RemoveIfStillOurs();
    // Then the end the signal itself makes, with its status.
    std::signal(signal, SIG_DFL);
    raise(signal);
}

} // namespace

void RemoveLockAtEveryEnd(const std::filesystem::path& lockFile, const std::string& text) {
    const std::string file = lockFile.string();
    if (file.size() >= sizeof gFile || text.size() >= sizeof gText)
        return;
    std::memcpy(gFile, file.c_str(), file.size() + 1);
    std::memcpy(gText, text.data(), text.size());
    gTextSize = text.size();
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    std::atexit(RemoveIfStillOurs);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
}

} // namespace tolmera
