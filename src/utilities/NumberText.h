#pragma once

// Numbers as text, the same in every locale.

#include "utilities/Namespaces.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Utilities::Utility {

inline constexpr std::string_view emptyString = "";

/// A reading of the calendar and the clock, in no particular time zone. A plain value.
struct DateTime {
    int year = 1;
    int month = 1; // from 1
    int day = 1;   // from 1
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;
};

/// The shortest text that reads back as the same number: "62", "23.52", "NaN", "-Infinity", and never "-0".
std::string NumberToText(float number);

/// None unless the whole text is a number, white space aside.
std::optional<float> TextToNumber(std::string_view text);

/// The ordinal: "1st", "12th", "23rd".
std::string ClassifyNumber(int number);

/// Seconds as "1:01" or "1:02:05". A time that is negative or not finite is "0:00".
std::string TimeConverter(float time);

/// A count of bytes as "1.50 KB".
std::string GetReadableSize(std::int64_t length);

/// The digits of "yyyyMMddHHmmssffff" as one number.
std::int64_t GetTimestamp(const DateTime& dateTime);
/// The timestamp of this moment.
std::int64_t GetTimestamp(bool UTC = false);

} // namespace Utilities::Utility
