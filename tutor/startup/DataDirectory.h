#pragma once
// The data directory where the tutor keeps the files it writes.

#include <string>

namespace tolmera {

// Makes sure the directory exists, creating each missing level; true on success. The
// program's own directory is current again afterwards, in success and failure alike.
bool MakeDataDirectory(std::string path);

} // namespace tolmera
