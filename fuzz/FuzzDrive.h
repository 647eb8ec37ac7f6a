#pragma once
// What every fuzz target shares: a private drive C: in a fresh temporary directory, made the
// current directory, with a data directory C:\TOLMERA beside the course files; a message
// service that answers every box silently; and the one call that puts an input on the disc.

#include "shared/ProgramState.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzzing {

// Sets the drive up on first use; later calls return the same host directory of C:.
const std::filesystem::path& DriveC();

// C:\TOLMERA, the data directory the tutor writes to and reads from.
inline constexpr const char* DataDirectory = "C:\\TOLMERA";

// Writes the input as the host file of a name in C:\ (the current directory) or, with
// inData, in the data directory.
void PutFile(const std::string& name, const uint8_t* data, size_t size, bool inData = false);

// A state with the lesson file of chapter 1, section 1 loaded (as written by PutFile first).
tolmera::ProgramState StateWithLesson();

// Writes a well-formed lesson of 32 problems as chapter 1, section 1: a review section, shared
// and graphic examples and details, a graphic problem and marked lines, so that the files
// that point into a lesson (save and resume) have something real to point into.
void PutSampleLesson();

} // namespace fuzzing
