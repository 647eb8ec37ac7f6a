/*
 * Converts between the system clock, day counts and the ten-character text form. For years 0 to
 * 9999, ParseDate reads back the same day that FormatDate wrote.
 */
#include "progress/ProgressDate.h"

#include <cstdio>
#include <ctime>

namespace tolmera {

Date SystemToday() {
    std::time_t now = std::time(nullptr);
    // tm counts years from 1900 and months from 0, hence the corrections below: 126 and 2 become
    // March 2026.
    std::tm local{};
    localtime_r(&now, &local);
    return Date(std::chrono::year(local.tm_year + 1900) /
                std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)) /
                std::chrono::day(static_cast<unsigned>(local.tm_mday)));
}

std::string FormatDate(Date date) {
    std::chrono::year_month_day ymd(date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

std::optional<Date> ParseDate(const std::string& text) {
    // Checking the length first keeps the fixed indexes below inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (size_t i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            parts[p] = parts[p] * 10 + (text[i] - '0');
        }
    }
    std::chrono::year_month_day ymd{std::chrono::year(parts[0]),
                                    std::chrono::month(static_cast<unsigned>(parts[1])),
                                    std::chrono::day(static_cast<unsigned>(parts[2]))};
    // Digits alone do not make a date: 2026-02-30 gets through the loop and is turned away here.
    if (!ymd.ok())
        return std::nullopt;
    return Date(ymd);
}

} // namespace tolmera
