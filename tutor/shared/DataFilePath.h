#pragma once
// Where the tutor keeps a file it writes: in the data directory, under its bare name.

#include <string>

namespace tolmera {

// "C:\TOLMERA\TOLMERA2.DAT" for dataDirectory "C:\TOLMERA"; empty when there is no data
// directory, and so no file.
inline std::string DataFilePath(const std::string& dataDirectory, const std::string& bareName) {
    if (dataDirectory.empty())
        return std::string();
    return dataDirectory + "\\" + bareName;
}

} // namespace tolmera
