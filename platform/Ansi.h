#pragma once
// Windows-1252 text, the tutor's own string encoding, and its conversion to and from UTF-8
// for host file names and the Qt boundary.

#include <string>

namespace platform {

std::string AnsiToUtf8(const std::string& ansi);

// Characters without a Windows-1252 byte become "?".
std::string Utf8ToAnsi(const std::string& utf8);

// Text kept whole in Windows-1252 bytes. What Windows-1252 holds is written as Utf8ToAnsi
// writes it; every other character becomes the byte 0x90 and its UTF-16 unit in four
// upper-case hex digits (two such escapes beyond U+FFFF). 0x90 is one of the bytes Windows-1252
// leaves undefined, so no text of the character set holds an escape.
std::string Utf8ToAnsiWhole(const std::string& utf8);

// AnsiToUtf8, with the escapes of Utf8ToAnsiWhole read back as their characters.
std::string AnsiWholeToUtf8(const std::string& ansi);

// Reads the code point at utf8[i] and moves i past it; false (i moved by one byte) when the
// bytes there are not UTF-8.
bool NextCodePoint(const std::string& utf8, size_t& i, char32_t& cp);

// The Unicode code point of a Windows-1252 byte (0 for the five undefined bytes).
char32_t AnsiCodePoint(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when it has none.
int AnsiByteFor(char32_t codePoint);

std::string UpperAnsi(std::string text);
std::string TrimBlanks(const std::string& text);

} // namespace platform
