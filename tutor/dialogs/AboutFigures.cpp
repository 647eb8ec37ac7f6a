/*
 * Builds the system lines as two texts whose line breaks must stay in step, since captions and
 * values are shown in separate labels.
 */
#include "dialogs/AboutFigures.h"

#include "platform/SystemInfo.h"

namespace tolmera {

AboutFigures SystemFigures(uint32_t winFlags, uint64_t freeBytes) {
    const std::string lineBreak = "\r\n";
    std::string mode = winFlags & platform::WF_ENHANCED ? "386 Enhanced Mode" : "Standard Mode";
    std::string coprocessor = winFlags & platform::WF_80x87 ? "Present" : "None";
    AboutFigures figures;
    figures.info = mode + lineBreak + "Free Memory:" + lineBreak + "Math Co-processor:";
    // The division drops the remainder: 1000000 bytes give "976 KB", on the line beside "Free
    // Memory:".
    figures.values = lineBreak + std::to_string(freeBytes / 1024) + " KB" + lineBreak + coprocessor;
    return figures;
}

AboutFigures CurrentSystemFigures() {
    return SystemFigures(platform::GetWinFlags(), platform::GetFreeSpace());
}

} // namespace tolmera
