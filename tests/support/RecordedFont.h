#pragma once
// The font a recording text surface or printer was given, compared whole.

#include <string>

namespace testsupport {

struct Font {
    std::string face;
    double points = 0;
    bool bold = false, italic = false, underline = false;
    bool operator==(const Font&) const = default;
};

} // namespace testsupport
