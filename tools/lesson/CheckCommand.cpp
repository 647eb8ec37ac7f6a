/*
 * Turns a list of paths into one exit code. The paths are first all tested for existence, then
 * handed in turn to a single CourseCheck, whose counters add up over the whole run and feed the
 * summary line. Findings are written to out while the checks run, so a failure halfway leaves
 * those already printed.
 */
#include "CheckCommand.h"

#include "CourseCheck.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <optional>

namespace lessontool {

int RunCheck(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err) {
    if (paths.empty()) {
        err << "check: name lesson files, catalogues or course directories\n";
        return CheckBadUsage;
    }
    for (const std::string& path : paths) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            err << path << ": no such file or directory\n";
            return CheckBadUsage;
        }
    }
    auto start = std::chrono::steady_clock::now();
    // Constructed inside the try because its constructor can throw too; the optional keeps it
    // alive for the summary after the block.
    std::optional<CourseCheck> check;
    try {
        check.emplace(out);
        for (const std::string& path : paths) {
            if (!check->CheckPath(path)) {
                err << path << ": neither a file nor a directory\n";
                return CheckBadUsage;
            }
        }
    } catch (const std::exception& failure) { // no temporary directory, a full disk
        err << "check: " << failure.what() << "\n";
        return CheckBadUsage;
    }
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    err << "checked " << check->Chapters() << " catalogues, " << check->Lessons() << " lessons, "
        << check->Problems() << " problems in " << elapsed.count() << " ms: " << check->Findings()
        << (check->Findings() == 1 ? " finding\n" : " findings\n");
    return check->Findings() == 0 ? CheckClean : CheckFoundFaults;
}

} // namespace lessontool
