#include "platform/Ansi.h"

namespace platform {
namespace {

// Code points of the bytes 0x80 to 0x9F; the others map to themselves.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void AppendAnsiByte(std::string& out, unsigned char c) {
    char32_t cp = AnsiCodePoint(c);
    // The five undefined bytes keep their value as C1 controls, so nothing is lost.
    AppendUtf8(out, cp == 0 && c != 0 ? char32_t(c) : cp);
}

// The Windows-1252 byte of a code point, with the five undefined bytes kept as the C1
// controls AnsiToUtf8 makes of them; -1 for every other character.
int ByteOrUndefined(char32_t cp) {
    int byte = AnsiByteFor(cp);
    if (byte < 0 && cp >= 0x80 && cp <= 0x9F)
        byte = static_cast<int>(cp);
    return byte;
}

// The escape of text kept whole: 0x90, which no Windows-1252 character has, and a UTF-16 unit
// in four upper-case hex digits.
constexpr char32_t kEscape = 0x90;
constexpr size_t kEscapeSize = 5;

void AppendEscape(std::string& out, char32_t unit) {
    static const char digits[] = "0123456789ABCDEF";
    out += static_cast<char>(kEscape);
    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(unit >> shift) & 0xF];
}

// The UTF-16 unit of an escape at text[i] as Utf8ToAnsiWhole writes it, or 0 when there is
// none: a unit it would write as a byte of its own is no escape of its.
char32_t ReadEscape(const std::string& text, size_t i) {
    if (i + kEscapeSize > text.size() || static_cast<unsigned char>(text[i]) != kEscape)
        return 0;
    char32_t unit = 0;
    for (size_t k = 1; k < kEscapeSize; ++k) {
        char c = text[i + k];
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0)
            return 0;
        unit = (unit << 4) | static_cast<char32_t>(digit);
    }
    return unit != kEscape && ByteOrUndefined(unit) >= 0 ? 0 : unit;
}

// Windows-1252 bytes of UTF-8 text: a character without a byte becomes "?", or with whole the
// escapes that keep it.
std::string EncodeUtf8(const std::string& utf8, bool whole) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp;
        if (!NextCodePoint(utf8, i, cp) || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) {
            out += '?'; // no character: bytes that are not sound UTF-8
            continue;
        }
        int byte = whole && cp == kEscape ? -1 : ByteOrUndefined(cp);
        if (byte >= 0) {
            out += static_cast<char>(byte);
        } else if (!whole) {
            out += '?';
        } else if (cp < 0x10000) {
            AppendEscape(out, cp);
        } else {
            AppendEscape(out, 0xD800 + ((cp - 0x10000) >> 10));
            AppendEscape(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

} // namespace

bool NextCodePoint(const std::string& utf8, size_t& i, char32_t& cp) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    size_t len = c < 0x80             ? 1
                 : (c & 0xE0) == 0xC0 ? 2
                 : (c & 0xF0) == 0xE0 ? 3
                 : (c & 0xF8) == 0xF0 ? 4
                                      : 0;
    if (len == 0 || i + len > utf8.size()) {
        ++i;
        return false;
    }
    cp = len == 1 ? c : c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return true;
}

char32_t AnsiCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

int AnsiByteFor(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == cp && cp != 0)
            return 0x80 + i;
    return -1;
}

std::string AnsiToUtf8(const std::string& ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (unsigned char c : ansi)
        AppendAnsiByte(out, c);
    return out;
}

std::string Utf8ToAnsi(const std::string& utf8) {
    return EncodeUtf8(utf8, false);
}

std::string Utf8ToAnsiWhole(const std::string& utf8) {
    return EncodeUtf8(utf8, true);
}

std::string AnsiWholeToUtf8(const std::string& ansi) {
    if (ansi.find(static_cast<char>(kEscape)) == std::string::npos)
        return AnsiToUtf8(ansi);
    std::string out;
    out.reserve(ansi.size());
    for (size_t i = 0; i < ansi.size();) {
        char32_t cp = ReadEscape(ansi, i);
        if (cp >= 0xD800 && cp < 0xDC00) {
            char32_t low = ReadEscape(ansi, i + kEscapeSize);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00));
                i += 2 * kEscapeSize;
                continue;
            }
        } else if (cp != 0 && (cp < 0xD800 || cp >= 0xE000)) {
            AppendUtf8(out, cp);
            i += kEscapeSize;
            continue;
        }
        // Not an escape: the byte as AnsiToUtf8 shows it.
        AppendAnsiByte(out, static_cast<unsigned char>(ansi[i++]));
    }
    return out;
}

std::string UpperAnsi(std::string text) {
    for (char& ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
            c = static_cast<unsigned char>(c - 0x20);
        else if (c == 0x9A || c == 0x9C || c == 0x9E)
            c = static_cast<unsigned char>(c - 0x10);
        else if (c == 0xFF)
            c = 0x9F;
        ch = static_cast<char>(c);
    }
    return text;
}

std::string TrimBlanks(const std::string& text) {
    size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    size_t e = text.find_last_not_of(' ');
    return text.substr(b, e - b + 1);
}

} // namespace platform
