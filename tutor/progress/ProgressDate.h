#pragma once
// Calendar dates as the progress file keeps them ("2026-03-12"), and the clock that says which
// day it is: the system's local date, or a fixed one that a test sets.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace tolmera {

using Date = std::chrono::sys_days;
using Clock = std::function<Date()>;

// Today in the system's local time.
Date SystemToday();

std::string FormatDate(Date date);

// A date written as FormatDate writes it; nothing for any other text.
std::optional<Date> ParseDate(const std::string& text);

} // namespace tolmera
