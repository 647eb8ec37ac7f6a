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
    std::string path = dos.PathVariable();
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(';', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            places.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    for (std::string dir : places) {
        if (dir.empty() || dir.back() != '\\')
            dir += '\\';
        if (dos.FileExists(dir + name))
            return dos.Resolve(dir + name).host;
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
