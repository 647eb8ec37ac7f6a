/*
 * Looks up one profile value by reading the file whole, cutting it into lines and scanning these
 * until the key turns up in the wanted section. A failed read and a failed search both come back
 * as an empty optional, so either one leads to the caller's default. Nothing is kept between
 * calls.
 */
#include "platform/IniFile.h"

#include "platform/Ansi.h"
#include "platform/DosNamespace.h"
#include "platform/RuntimeError.h"
#include "platform/SequentialReader.h"

#include <optional>
#include <vector>

namespace platform {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string TrimSpaceAndTab(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    return text.substr(b, e - b);
}

std::string StripQuotes(const std::string& value) {
    // A single quote character is its own front and back, so the size check keeps it from being
    // taken for a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Lines end at CR LF, a lone LF or a lone CR.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            // Skips the LF of a CR LF pair, which would otherwise add an empty line.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// The profile's bytes: a bare name lies in the Windows directory.
std::optional<std::string> ReadProfile(const std::string& fileName) {
    // One backslash, slash or colon is enough to have the name used as given.
    bool bare = fileName.find_first_of("\\/:") == std::string::npos;
    auto& dos = DosNamespace::Instance();
    try {
        return ReadWholeFile(bare ? dos.WindowsDirectory() + "\\" + fileName : fileName);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

std::optional<std::string> FindValue(const std::string& bytes, const std::string& section,
                                     const std::string& key) {
    const std::string wantedSection = UpperAnsi(section);
    const std::string wantedKey = UpperAnsi(key);
    bool inSection = false;
    for (const std::string& raw : SplitLines(bytes)) {
        std::string line = TrimSpaceAndTab(raw);
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            size_t close = line.find(']');
            // A header without a closing bracket ends the current section and matches none. For
            // "[Fonts]" close is 6, so substr(1, 5) gives "Fonts".
            inSection =
                close != std::string::npos && UpperAnsi(line.substr(1, close - 1)) == wantedSection;
            continue;
        }
        size_t equals = line.find('=');
        if (!inSection || equals == std::string::npos)
            continue;
        // The first equals sign parts key from value, so "a = b=c" yields "b=c". Trimming comes
        // before the quotes are removed, so blanks inside them survive.
        if (UpperAnsi(TrimSpaceAndTab(line.substr(0, equals))) == wantedKey)
            return StripQuotes(TrimSpaceAndTab(line.substr(equals + 1)));
    }
    return std::nullopt;
}

} // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::size_t bufferSize,
                                    const std::string& fileName) {
    std::optional<std::string> value;
    if (auto bytes = ReadProfile(fileName))
        value = FindValue(*bytes, section, key);
    std::string result = value ? *value : defaultValue;
    // A found value is left alone here, as its trailing blanks stood inside quotes.
    if (!value) {
        while (!result.empty() && IsBlank(result.back()))
            result.pop_back();
    }
    // Must come first: with a size of 0, bufferSize - 1 would wrap to the largest size_t and cut
    // nothing.
    if (bufferSize == 0)
        return {};
    if (result.size() > bufferSize - 1)
        result.resize(bufferSize - 1);
    return result;
}

} // namespace platform
