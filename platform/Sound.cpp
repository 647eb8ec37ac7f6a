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
    std::vector<std::string> places = {dos.CurrentDirectory(), dos.WindowsDirectory()};
    for (const std::string& entry : PathEntries(dos.PathVariable()))
        if (!entry.empty())
            places.push_back(entry);
    for (const std::string& place : places) {
        std::string file = WithTrailingBackslash(place) + name;
        if (dos.FileExists(file))
            return dos.Resolve(file).host;
    }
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
