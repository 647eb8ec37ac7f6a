#pragma once
// Windows-1252 text, the tutor's own string encoding, and its conversion to and from UTF-8
// for host file names and the Qt boundary.

#include <string>

namespace platform {

std::string AnsiToUtf8(const std::string& ansi);

// Characters without a Windows-1252 byte become "?".
std::string Utf8ToAnsi(const std::string& utf8);

// The Unicode code point of a Windows-1252 byte (0 for the five undefined bytes).
char32_t AnsiCodePoint(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when it has none.
int AnsiByteFor(char32_t codePoint);

std::string UpperAnsi(std::string text);
std::string TrimBlanks(const std::string& text);

} // namespace platform
