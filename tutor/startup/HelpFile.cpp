#include "startup/HelpFile.h"

#include "platform/DosNamespace.h"
#include "platform/WinHelp.h"

namespace tolmera {
namespace {

std::string WithBackslash(std::string dir) {
    if (dir.empty() || dir.back() != '\\')
        dir += '\\';
    return dir;
}

} // namespace

bool SearchHelpFile(ProgramState& state, const std::string& programDirectory,
                    const std::string& pathVariable) {
    const platform::DosNamespace& dos = platform::DosNamespace::Instance();
    // A name that cannot be tested (missing drive or directory) is simply not found.
    std::string dir = WithBackslash(programDirectory);
    bool found = dos.FileExists(dir + state.HelpFileName);
    if (!found && !pathVariable.empty()) {
        std::string path = pathVariable;
        if (path.back() != ';')
            path += ';';
        size_t p = path.find(';');
        do {
            // An empty entry becomes "\", the root of the current drive.
            dir = WithBackslash(path.substr(0, p));
            found = dos.FileExists(dir + state.HelpFileName);
            path.erase(0, p + 1);
            p = path.find(';');
        } while (p != std::string::npos && !found);
    }
    if (found)
        state.HelpFilePath = dir + state.HelpFileName;
    return found;
}

bool LocateHelpFile(ProgramState& state) {
    const platform::DosNamespace& dos = platform::DosNamespace::Instance();
    return SearchHelpFile(state, dos.ProgramDirectory(), dos.PathVariable());
}

void ShowHelpTopic(const ProgramState& state, int topic) {
    if (topic < 0 || topic > 4)
        return;
    bool windows95 = state.WindowsVersion == "95";
    if (!windows95 && state.WindowsVersion != "3.1")
        return;
    if (topic == 4)
        platform::WinHelp("", platform::HELP_HELPONHELP, 0);
    else if (windows95)
        platform::WinHelp(state.HelpFilePath, platform::HELP_FINDER, 0);
    else
        platform::WinHelp(state.HelpFilePath, platform::HELP_CONTEXT, static_cast<uint32_t>(topic));
}

} // namespace tolmera
