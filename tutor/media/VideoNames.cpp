/*
 * Builds the video file names and recognises a solution by its prefix.
 */
#include "media/VideoNames.h"

#include "platform/Ansi.h"

namespace tolmera {

std::string ChapterIntroVideoName(int chapter) {
    return "chap" + std::to_string(chapter) + ".avi";
}

std::string ApplicationProblemVideoName(int chapter) {
    return "App" + std::to_string(chapter) + ".avi";
}

std::string SolutionVideoName(const std::string& problemName) {
    std::string name = problemName.substr(0, 3) + "A";
    // For names shorter than three characters, substr(3) would throw, so they only gain the "A".
    if (problemName.size() > 3)
        name += problemName.substr(3);
    return name;
}

bool IsSolutionVideoName(const std::string& name) {
    // "AppA3.avi" yields "APPA" and matches; "App3.avi" yields "APP3" and does not.
    return platform::UpperAnsi(platform::TrimBlanks(name.substr(0, 4))) == "APPA";
}

} // namespace tolmera
