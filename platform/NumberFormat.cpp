/*
 * Writes integers with a sign place, and reads a leading number by copying the accepted characters
 * into a clean string that from_chars then converts. The scan decides what counts as a number, so
 * the conversion is left with range errors alone.
 */
#include "platform/NumberFormat.h"

#include <charconv>
#include <limits>

namespace platform {

std::string NumberText(long long value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string PrintedNumber(long long value) {
    return NumberText(value) + " ";
}

double LeadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number += text[i++];
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        number += text[i++];
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            number += text[i++];
            digits = true;
        }
    }
    // A sign or a point without a digit is no number.
    if (!digits)
        return 0.0;
    // E or D in either case starts an exponent and is rewritten as "e": "1.5D2" becomes "1.5e2",
    // or 150.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::string exponent = "e";
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponent += text[j++];
        bool expDigits = false;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            exponent += text[j++];
            expDigits = true;
        }
        // Without digits the exponent is dropped: "3E+" gives 3.
        if (expDigits)
            number += exponent;
    }
    // from_chars reads the same in every locale; a value beyond range becomes infinite.
    const char* first = number.c_str();
    // from_chars accepts a leading minus but no plus.
    if (*first == '+')
        ++first;
    double value = 0;
    auto [end, ec] = std::from_chars(first, number.c_str() + number.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        bool negative = number[0] == '-';
        // A negative exponent marks underflow: "1E-400" gives 0, while "-1E400" gives minus
        // infinity.
        bool tiny = number.find("e-") != std::string::npos;
        double big = std::numeric_limits<double>::infinity();
        return tiny ? 0.0 : (negative ? -big : big);
    }
    return value;
}

} // namespace platform
