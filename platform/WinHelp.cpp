/*
 * Passes help requests to the installed service, which is not owned here and must outlive its use.
 */
#include "platform/WinHelp.h"

namespace platform {
namespace {

HelpService* gService = nullptr;

} // namespace

void SetHelpService(HelpService* service) {
    gService = service;
}

bool WinHelp(const std::string& file, int command, uint32_t data) {
    if (!gService)
        return false;
    gService->Show(file, command, data);
    return true;
}

} // namespace platform
