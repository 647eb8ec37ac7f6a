#include "platform/Sound.h"

#include "platform/DosNamespace.h"

namespace platform {
namespace {
SoundDevice* gDevice = nullptr;
} // namespace

void SetSoundDevice(SoundDevice* device) {
    gDevice = device;
}

std::optional<std::filesystem::path> FindSoundFile(const std::string& name) {
    DosNamespace& dos = DosNamespace::Instance();
    auto lookIn = [&](const std::string& place) -> std::optional<std::filesystem::path> {
        std::string file = WithTrailingBackslash(place) + name;
        if (dos.FileExists(file))
            return dos.Resolve(file).host;
        return std::nullopt;
    };
    for (const std::string& place : {dos.CurrentDirectory(), dos.WindowsDirectory()})
        if (auto found = lookIn(place))
            return found;
    // The path is translated only when needed: each of its directories is resolved on the
    // host, which costs more than the look-up itself.
    for (const std::string& entry : PathEntries(dos.PathVariable()))
        if (!entry.empty())
            if (auto found = lookIn(entry))
                return found;
    return std::nullopt;
}

bool sndPlaySound(const std::string& name, int flags) {
    if (!gDevice || name.empty())
        return false;
    auto file = FindSoundFile(name);
    if (!file)
        return false;
    gDevice->Play(*file, (flags & SND_ASYNC) == 0);
    return true;
}

} // namespace platform
