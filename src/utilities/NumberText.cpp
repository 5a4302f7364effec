/*
 * Turns numbers, durations, sizes and clock readings into text or digits, and text back into
 * numbers. Formatting goes through fmt and parsing through from_chars, neither of which looks at
 * the locale here, so a decimal point stays a point.
 */
#include "utilities/NumberText.h"

#include "utilities/Numeric.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <chrono>
#include <ctime>

namespace Utilities::Utility {

std::string NumberToText(float number) {
    // NaN and the infinities are handled first because fmt would write them as "nan" and "inf".
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0.0f ? "Infinity" : "-Infinity";
    // Negative zero equals 0, so this test also removes its sign.
    return number == 0.0f ? "0" : fmt::format("{}", number);
}

std::optional<float> TextToNumber(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    // For text that is all white space the search gives npos, and adding 1 wraps it to 0, which
    // leaves an empty view. Past the next check, some other character is certain to exist.
    text = text.substr(0, text.find_last_not_of(space) + 1);
    if (text.empty())
        return std::nullopt;
    text.remove_prefix(text.find_first_not_of(space));
    // from_chars refuses a leading plus, so one is removed. "+-5" keeps its plus and is therefore
    // refused, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    float number = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12abc" stops at the "a" and "1e99" is out of a float's range; both give none.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::string ClassifyNumber(int number) {
    // The remainder is taken before the absolute value, because the smallest int has no positive
    // opposite.
    const int lastTwo = std::abs(number % 100);
    // Endings 10 to 19 all take "th": 112 gives 12, whose tens digit is 1, so last becomes 0. 23
    // gives 3 and "rd".
    const int last = lastTwo / 10 == 1 ? 0 : lastTwo % 10;
    return fmt::format("{}{}", number, last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

std::string TimeConverter(float time) {
    // Dropping the fraction first keeps the three parts consistent: 3725.9 becomes 3725, which is
    // 1 hour, 2 minutes and 5 seconds.
    const double whole = std::isfinite(time) && time > 0.0f ? std::floor(time) : 0.0;
    const int seconds = host::ToInt(std::fmod(whole, 60.0));
    const int minutes = host::ToInt(std::fmod(whole / 60.0, 60.0));
    const int hours = host::ToInt(whole / 3600.0);
    return hours == 0 ? fmt::format("{}:{:02}", minutes, seconds)
                      : fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
}

std::string GetReadableSize(std::int64_t length) {
    constexpr std::array units{"B", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB", "BB"};
    constexpr float step = 1024.0f;
    float size = static_cast<float>(length);
    std::size_t unit = 0;
    // Stops at the last unit, so the index stays within the array. 1536 is divided once and gives
    // 1.50 KB.
    for (; size >= step && unit + 1 < units.size(); ++unit)
        size /= step;
    return fmt::format("{:.2f} {}", Round(size, 2), units[unit]);
}

std::int64_t GetTimestamp(const DateTime& dateTime) {
    std::int64_t digits = dateTime.year;
    for (const int pair : {dateTime.month, dateTime.day, dateTime.hour, dateTime.minute, dateTime.second})
        digits = digits * 100 + pair;
    // Keeps four digits of the fraction: 123456 microseconds add 1234.
    return digits * 10000 + dateTime.microsecond / 100;
}

std::int64_t GetTimestamp(bool UTC) {
    const auto now = std::chrono::system_clock::now();
    // The calendar parts and the fraction both come from the one reading above, so they cannot
    // fall in different seconds.
    const auto second = std::chrono::floor<std::chrono::seconds>(now);
    const std::time_t time = std::chrono::system_clock::to_time_t(second);
    std::tm parts{};
    (UTC ? gmtime_r : localtime_r)(&time, &parts);
    const auto microsecond = static_cast<int>((now - second) / std::chrono::microseconds{1});
    // tm counts years from 1900 and months from 0.
    return GetTimestamp({parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                         parts.tm_sec, microsecond});
}

} // namespace Utilities::Utility
