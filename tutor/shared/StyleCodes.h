#pragma once
// Inline style codes of marked lesson lines: single bytes that switch face and style of the
// text after them and print nothing themselves.

#include "platform/FaceNames.h"

#include <optional>
#include <string>

namespace tolmera {

struct TextStyle {
    std::string face = platform::LessonFace;
    bool italic = false;
    bool underline = false;
    bool operator==(const TextStyle&) const = default;
};

inline TextStyle PlainStyle() {
    return {};
}

// The style a code selects, or nothing when the byte is not a style code.
inline std::optional<TextStyle> StyleForCode(unsigned char code) {
    switch (code) {
    case 182:
        return TextStyle{platform::LessonBoldFace, false, false};
    case 183:
        return TextStyle{platform::LessonFace, true, false};
    case 184:
        return TextStyle{platform::LessonFace, false, true};
    case 185:
        return TextStyle{platform::LessonBoldFace, false, true};
    case 186:
        return TextStyle{platform::LessonFace, true, true};
    case 187:
        return TextStyle{platform::LessonFace, false, false};
    default:
        return std::nullopt;
    }
}

// On screen a marked line prints codes 32 to 150 as themselves and every other byte as a blank.
inline bool PrintsOnScreen(unsigned char code) {
    return code >= 32 && code <= 150;
}

// Walks a line byte by byte: a style code goes to onStyle with the style it selects, every
// other byte to onByte.
template <typename OnStyle, typename OnByte>
void WalkStyleCodes(const std::string& line, OnStyle onStyle, OnByte onByte) {
    for (char c : line) {
        if (std::optional<TextStyle> style = StyleForCode(static_cast<unsigned char>(c)))
            onStyle(*style);
        else
            onByte(c);
    }
}

} // namespace tolmera
