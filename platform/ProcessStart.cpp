#include "platform/ProcessStart.h"

#include "platform/DosNamespace.h"

#include <cerrno>
#include <filesystem>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace platform {
namespace {

int ResultForErrno(int error) {
    switch (error) {
    case ENOENT:
        return EXEC_FILE_NOT_FOUND;
    case ENOTDIR:
        return EXEC_PATH_NOT_FOUND;
    case ENOMEM:
    case EAGAIN:
        return EXEC_OUT_OF_MEMORY;
    default:
        return EXEC_BAD_FORMAT;
    }
}

} // namespace

int WinExec(const std::string& programPath, const std::vector<std::string>& arguments, int) {
    ResolvedPath resolved = DosNamespace::Instance().Resolve(programPath);
    if (resolved.error) // a drive or directory on the way is missing
        return EXEC_PATH_NOT_FOUND;
    struct stat info {};
    if (stat(resolved.host.c_str(), &info) != 0)
        return ResultForErrno(errno);
    if (!S_ISREG(info.st_mode))
        return EXEC_BAD_FORMAT;

    std::string host = resolved.host.string();
    std::vector<char*> argv;
    argv.push_back(host.data());
    std::vector<std::string> args = arguments;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    // posix_spawn, not posix_spawnp: the path is taken as it is, never searched for.
    int error = posix_spawn(&child, host.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0)
        return ResultForErrno(error);
    // Like an instance handle, a started program always gives 32 or more.
    return child >= 32 ? static_cast<int>(child) : 32;
}

std::string ProgramFilePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : DosNamespace::Instance().ToDos(exe);
}

} // namespace platform
