#pragma once
// Checks one lesson for everything that would misbehave in the tutor: the tutor's loader reads
// it, its scans walk it, and what they would get wrong is reported by file line.

#include "Finding.h"
#include "LoadingPlace.h"

#include <string>

namespace lessontool {

struct LessonReport {
    Findings findings; // sorted by line
    int problems = 0;  // PROBLEM tokens the loader counted
};

// A lesson file as the tutor reads it; lines are the file's own, the count line being line 1.
LessonReport CheckLessonFile(const std::string& bytes, LoadingPlace& place);

// A readable lesson source, packed as the build packs it; lines are the source's.
LessonReport CheckLessonSource(const std::string& source, LoadingPlace& place);

} // namespace lessontool
