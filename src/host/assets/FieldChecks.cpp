/*
 * Walks a described value depth first and builds the path of each field on the way, such as
 * "engines[1].mass". Integers, reals and enumerations without names are tested against a range
 * chosen by that path, while texts and lists go to the optional callbacks. The first number out of
 * range ends the walk with a `FormatError`. References are not followed.
 */
#include "host/assets/FieldChecks.h"

#include "host/assets/Fields.h"
#include "host/system/Errors.h"

#include <fmt/format.h>

namespace host {

namespace {

using Kind = TypeInfo::Kind;

constexpr FieldRange anyNumber{-FieldChecks::largest, FieldChecks::largest, {}};

/// Whether a path without indexes ends with a field's name or with a dotted end of a path.
bool Ends(std::string_view path, std::string_view end) {
    // The character before the end must be a dot: "mass" matches "engines.mass" but not
    // "engines.biomass".
    return path == end || (path.ends_with(end) && path[path.size() - end.size() - 1] == '.');
}

// Drops the brackets and what they enclose: "engines[1].mass" becomes "engines.mass".
std::string WithoutIndexes(std::string_view path) {
    std::string bare;
    bool inIndex = false;
    for (const char c : path) {
        if (c == '[' || c == ']')
            inIndex = c == '[';
        else if (!inIndex)
            bare += c;
    }
    return bare;
}

} // namespace

const FieldRange* FieldChecks::RangeOf(std::string_view path) const {
    // A range of a record, such as a position, covers its members unless one is named itself.
    const std::string bare = WithoutIndexes(path);
    // Tries the whole path, then cuts members off its end until a range matches. With a range for
    // "position" only, "body.position.x" finds nothing and "body.position" then matches. A range
    // for "x" would have won in the first round, however short its name.
    for (std::string_view at = bare;;) {
        const FieldRange* found = nullptr;
        std::size_t longest = 0;
        for (const FieldRange& range : ranges)
            for (const std::string_view end : range.fields)
                if (end.size() > longest && Ends(at, end)) {
                    // Only a strictly longer end replaces the one found, so among equal ends the
                    // range listed first wins.
                    found = &range;
                    longest = end.size();
                }
        const std::size_t dot = at.rfind('.');
        if (found || dot == at.npos)
            return found;
        at = at.substr(0, dot);
    }
}

void FieldChecks::CheckNumber(double number, const std::string& path) const {
    const FieldRange* range = RangeOf(path);
    if (!range)
        range = &anyNumber;
    // Both bounds are allowed. The test is written as what must hold, because NaN fails each
    // comparison and is thus refused.
    Require(number >= range->min && number <= range->max, path, DescribeRange(range->min, range->max));
}

void FieldChecks::Walk(Value value, std::string_view field, const std::string& path) const {
    switch (value.type->kind) {
    case Kind::Integer:
        return CheckNumber(static_cast<double>(value.type->ReadInteger(value.address)), path);
    case Kind::Enum:
        // Named enumerators were checked as they were read; a bare number was not.
        if (value.type->enumerators().empty())
            CheckNumber(static_cast<double>(value.type->ReadInteger(value.address)), path);
        return;
    case Kind::Real:
        return CheckNumber(value.type->size == sizeof(double) ? *static_cast<const double*>(value.address)
                                                              : *static_cast<const float*>(value.address),
                           path);
    case Kind::Text:
        if (onText)
            onText(*static_cast<const std::string*>(value.address), field, path);
        return;
    case Kind::Record:
        // Members of the outermost record get no leading dot, so their paths are plain names.
        for (const Field& member : Fields::Of(value))
            Walk(member.value, member.name,
                 path.empty() ? std::string(member.name) : fmt::format("{}.{}", path, member.name));
        return;
    case Kind::Optional:
    case Kind::Shared:
        // The content goes by the holder's own name and path, as if it were stored directly; an
        // empty holder has nothing to check.
        if (value.Count() > 0)
            Walk(value.At(0), field, path);
        return;
    case Kind::List:
        if (onList)
            onList(value, path);
        for (std::size_t index = 0; index < value.Count(); ++index)
            Walk(value.At(index), field, fmt::format("{}[{}]", path, index));
        return;
    case Kind::Bool:
    case Kind::Reference:
        return;
    }
}

void Require(bool holds, std::string_view path, std::string_view expected) {
    if (!holds)
        throw FormatError(fmt::format("\"{}\" must be {}", path, expected));
}

// Only infinite bounds are left out of the text; 0 to infinity reads "at least 0".
std::string DescribeRange(double min, double max) {
    if (min == -FieldChecks::unbounded && max == FieldChecks::unbounded)
        return "a number";
    if (max == FieldChecks::unbounded)
        return fmt::format("at least {}", min);
    if (min == -FieldChecks::unbounded)
        return fmt::format("at most {}", max);
    return fmt::format("from {} to {}", min, max);
}

} // namespace host
