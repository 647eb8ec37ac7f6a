#pragma once
// What the programs ask of the operating system: its version, the Windows directory, the
// mode flags and the free memory.

#include <cstdint>
#include <string>

namespace platform {

// GetVersion: minor version in the high byte of the low word, major in the low byte.
// 3.95 unless TOLMERA_WINVER names another version ("3.10").
uint32_t GetVersion();

// GetWindowsDirectory: the Windows directory as a DOS path, made on first use.
std::string GetWindowsDirectory();

inline constexpr uint32_t WF_ENHANCED = 32;
inline constexpr uint32_t WF_80x87 = 1024;

// GetWinFlags: 386 enhanced mode and a co-processor.
uint32_t GetWinFlags();

// GetFreeSpace: the host's available memory in bytes.
uint64_t GetFreeSpace();

} // namespace platform
