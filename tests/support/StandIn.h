#pragma once
// A stand-in for a program the launcher or ProcessStart starts: a shell script that writes its
// argument count, each argument in brackets and its working directory to a record file.

#include "TempDrives.h"

#include <QTest>
#include <chrono>
#include <filesystem>
#include <string>

namespace testsupport {

inline void WriteStandIn(const std::filesystem::path& program, const std::filesystem::path& record,
                         bool executable = true) {
    TempDrives::WriteFile(
        program, "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"[$a]\"; done; pwd; } > '" +
                     record.string() + ".part' && mv '" + record.string() + ".part' '" +
                     record.string() + "'\n");
    std::filesystem::permissions(program, executable ? std::filesystem::perms::owner_all
                                                     : std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_write);
}

// The record once the stand-in has written it, or "" when it did not run within the wait.
inline std::string WaitForRecord(const std::filesystem::path& record,
                                 std::chrono::milliseconds wait = std::chrono::seconds(5)) {
    return QTest::qWaitFor([&] { return std::filesystem::exists(record); },
                           static_cast<int>(wait.count()))
               ? TempDrives::ReadFile(record)
               : "";
}

// What a stand-in started with the single argument "AUTOPLAY" in dir records.
inline std::string AutoplayRecord(const std::filesystem::path& dir) {
    return "1\n[AUTOPLAY]\n" + dir.string() + "\n";
}

} // namespace testsupport
