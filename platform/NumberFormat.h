#pragma once
// Numbers as the runtime writes and reads them in text.

#include <string>

namespace platform {

// A number as printed to a file or a printer: a sign place (blank or "-"), the digits and one
// blank: " 4 ", "-1 ".
std::string PrintedNumber(long long value);

// A number as text: a sign place and the digits, without the trailing blank: " 3", "-1".
std::string NumberText(long long value);

// The number at the start of a text. Leading blanks are skipped; reading stops at the first
// character that cannot continue the number; a text without a number gives 0. Never fails:
// a value beyond a double's range becomes infinite.
double LeadingNumber(const std::string& text);

} // namespace platform
