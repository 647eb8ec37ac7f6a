/*
 * Finds the help file once and later opens it through the path kept in HelpFilePath. The search
 * uses HelpFileName and the viewer call depends on WindowsVersion, so ClassifyWindows has to set
 * both before either is used.
 */
#include "startup/HelpFile.h"

#include "platform/DosNamespace.h"
#include "platform/WinHelp.h"
#include "shared/HelpTopics.h"

namespace tolmera {

bool SearchHelpFile(ProgramState& state, const std::string& programDirectory,
                    const std::string& pathVariable) {
    const platform::DosNamespace& dos = platform::DosNamespace::Instance();
    // A name that cannot be tested (missing drive or directory) is simply not found.
    std::vector<std::string> places = {programDirectory};
    for (const std::string& entry : platform::PathEntries(pathVariable))
        places.push_back(entry); // an empty entry is "\", the root of the current drive
    // The first match wins, so a copy beside the program hides those along PATH. When nothing
    // matches, HelpFilePath keeps its former value.
    for (const std::string& place : places) {
        std::string file = platform::WithTrailingBackslash(place) + state.HelpFileName;
        if (dos.FileExists(file)) {
            state.HelpFilePath = file;
            return true;
        }
    }
    return false;
}

bool LocateHelpFile(ProgramState& state) {
    const platform::DosNamespace& dos = platform::DosNamespace::Instance();
    return SearchHelpFile(state, dos.ProgramDirectory(), dos.PathVariable());
}

void ShowHelpTopic(const ProgramState& state, int topic) {
    if (topic < HelpContentsTopic || topic > UsingHelpTopic)
        return;
    bool windows95 = state.WindowsVersion == "95";
    if (!windows95 && state.WindowsVersion != "3.1")
        return;
    // Help on using help needs no file of the tutor's. Under "95" topics 0 to 3 all open the same
    // finder and the number is dropped; under "3.1" topic 1 is passed on as context 1.
    if (topic == UsingHelpTopic)
        platform::WinHelp("", platform::HELP_HELPONHELP, 0);
    else if (windows95)
        platform::WinHelp(state.HelpFilePath, platform::HELP_FINDER, 0);
    else
        platform::WinHelp(state.HelpFilePath, platform::HELP_CONTEXT, static_cast<uint32_t>(topic));
}

} // namespace tolmera
