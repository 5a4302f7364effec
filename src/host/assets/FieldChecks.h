#pragma once

#include "host/assets/TypeInfo.h"

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// The numbers that fields of some names may hold, wherever they lie in a file.
struct FieldRange {
    double min;
    double max;
    /// Names such as "mass", or the ends of paths without their indexes such as "engines.mass"; the longest end that
    /// matches a field decides its range.
    std::vector<std::string_view> fields;
};

/// Walks a loaded value and throws `FormatError`, naming the field, at the first number outside its range. A number
/// that no range names must be finite and within a million of 0, which no length, mass, speed or count of the game
/// comes near. NaN lies in no range. Lives as long as the walk.
class FieldChecks {
public:
    static constexpr double unbounded = std::numeric_limits<double>::infinity();
    static constexpr double largest = 1e6;

    explicit FieldChecks(std::span<const FieldRange> ranges) : ranges(ranges) {}

    /// Called for each text, with its field's name and path.
    std::function<void(const std::string& text, std::string_view field, const std::string& path)> onText;
    /// Called for each list before its elements are walked.
    std::function<void(Value list, const std::string& path)> onList;

    void Check(Value value) const { Walk(value, {}, {}); }

    /// The range of a field at a path, whose indexes are ignored.
    const FieldRange* RangeOf(std::string_view path) const;

private:
    void Walk(Value value, std::string_view field, const std::string& path) const;
    void CheckNumber(double number, const std::string& path) const;

    std::span<const FieldRange> ranges;
};

/// Throws `FormatError` with "\"path\" must be expected" unless it holds.
void Require(bool holds, std::string_view path, std::string_view expected);

/// How a message names a range: "from 0 to 1", "at least 10".
std::string DescribeRange(double min, double max);

} // namespace host
