#pragma once
// The profile-file service: one string read from an INI file by section and key.

#include <cstddef>
#include <string>
#include <utility>

namespace platform {

// GetPrivateProfileString: the value of key in [section] of fileName, trimmed of blanks and of
// one pair of enclosing quotes, or defaultValue (without trailing blanks) when the file, the
// section or the key is missing. Section and key match without regard to case; the first match
// counts. A file name without a drive or directory is the file of that name in the Windows
// directory. At most bufferSize - 1 characters are returned, as the caller's buffer holds the
// terminating zero too. Never fails.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::size_t bufferSize,
                                    const std::string& fileName);

// A reader bound to one INI file, read afresh on every call.
class IniFile {
  public:
    explicit IniFile(std::string fileName) : fileName_(std::move(fileName)) {}

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue, std::size_t bufferSize = 256) const {
        return GetPrivateProfileString(section, key, defaultValue, bufferSize, fileName_);
    }

  private:
    std::string fileName_;
};

} // namespace platform
