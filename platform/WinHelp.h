#pragma once
// WinHelp: every request for help goes to one help viewer, so that tests can record the
// requests and the program shows them in its own viewer window.

#include <cstdint>
#include <string>

namespace platform {

inline constexpr int HELP_CONTEXT = 1;    // the topic whose context number is the data
inline constexpr int HELP_HELPONHELP = 4; // the viewer's own page on using help
inline constexpr int HELP_FINDER = 11;    // the help file's topic list

class HelpService {
  public:
    virtual ~HelpService() = default;
    // file: the help file as a DOS path in Windows-1252, possibly empty.
    virtual void Show(const std::string& file, int command, uint32_t data) = 0;
};

// Installs the viewer (nullptr: no viewer, help requests do nothing).
void SetHelpService(HelpService* service);

// Returns whether a viewer took the request; callers do not have to look.
bool WinHelp(const std::string& file, int command, uint32_t data);

} // namespace platform
