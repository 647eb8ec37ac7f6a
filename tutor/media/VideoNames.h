#pragma once
// The names of a chapter's video files: its introduction, its application problem and the
// problem's solution. Names have no directory and keep exactly this letter case.

#include <string>

namespace tolmera {

std::string ChapterIntroVideoName(int chapter);       // "chap3.avi"
std::string ApplicationProblemVideoName(int chapter); // "App3.avi"

// The solution of a problem video: "A" inserted after the name's first three characters.
std::string SolutionVideoName(const std::string& problemName); // "AppA3.avi"

// Whether a video name is a solution's: its first four characters, trimmed and in upper
// case, are "APPA".
bool IsSolutionVideoName(const std::string& name);

} // namespace tolmera
