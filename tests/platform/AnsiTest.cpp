#include "platform/Ansi.h"

#include <gtest/gtest.h>
#include <string>

using namespace platform;

namespace {

// Every byte but 0x90, the escape: the whole character set and four undefined bytes.
std::string EveryByteButTheEscape() {
    std::string bytes;
    for (int b = 1; b < 256; ++b)
        if (b != 0x90)
            bytes += static_cast<char>(b);
    return bytes;
}

TEST(AnsiWhole, TextOfTheCharacterSetKeepsItsBytes) {
    const std::string bytes = EveryByteButTheEscape();
    const std::string shown = AnsiToUtf8(bytes);
    EXPECT_EQ(Utf8ToAnsiWhole(shown), bytes);
    EXPECT_EQ(Utf8ToAnsiWhole(shown), Utf8ToAnsi(shown));
    EXPECT_EQ(AnsiWholeToUtf8(bytes), shown);
    EXPECT_EQ(Utf8ToAnsiWhole("Smith, Ann"), "Smith, Ann");
    EXPECT_EQ(Utf8ToAnsiWhole("Ren\u00E9 M\u00FCller \u20AC"), "Ren\xE9 M\xFCller \x80");
}

TEST(AnsiWhole, OtherCharactersTravelAsEscapesAndComeBack) {
    const struct {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"Ay\u015Fe \u0130nci Gr\u00F6\u00DFe", "Ay\x90"
                                                "015Fe \x90"
                                                "0130nci Gr\xF6\xDF"
                                                "e"},
        {"\u674E", "\x90"
                   "674E"},
        {"\U0001F600!", "\x90"
                        "D83D\x90"
                        "DE00!"},
        {"\u0090", "\x90"
                   "0090"}, // the escape byte's own control character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToAnsiWhole(c.text), c.bytes) << c.text;
        EXPECT_EQ(AnsiWholeToUtf8(c.bytes), c.text) << c.text;
    }
}

TEST(AnsiWhole, BytesThatAreNoEscapeShowAsBefore) {
    const std::string notEscapes[] = {
        "\x90", // at the end
        "\x90"
        "015", // too short
        "\x90"
        "015f", // lower-case digits are never written
        "\x90"
        "0041", // a character the set holds has a byte of its own
        "\x90"
        "0081", // so has an undefined byte
        "\x90"
        "D83D", // half a surrogate pair
        "\x90"
        "DE00\x90"
        "D83D", // the halves the wrong way round
        "\x90"
        "D83Dx",
    };
    for (const std::string& bytes : notEscapes)
        EXPECT_EQ(AnsiWholeToUtf8(bytes), AnsiToUtf8(bytes)) << bytes;
}

} // namespace
