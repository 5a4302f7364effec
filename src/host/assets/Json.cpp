/*
 * Converts between JSON text and described values. Reading first parses the whole text into a
 * tree, then walks the tree and the value together and writes each field in place. Whatever does
 * not fit its field ends the reading with a `FormatError`, whereas unknown fields and missing
 * resources are only reported. Writing walks the value, builds a tree and prints it.
 */
#include "host/assets/Json.h"

#include "host/system/Console.h"
#include "host/system/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace host {

namespace {

using Json = nlohmann::ordered_json;
using Kind = TypeInfo::Kind;

// Bounds the recursion of `Reader::Read`, which descends once for each level of the tree.
constexpr int deepestNesting = 64;
constexpr double infinite = std::numeric_limits<double>::infinity();

// Serves one document: `path` follows the walk so that errors and warnings can name the field.
// `source` is only a view, and its text must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view source) : source(source) {}

    void Read(const Json& json, Value value) {
        switch (value.type->kind) {
        case Kind::Bool:
            Expect(json.is_boolean(), "true or false");
            *static_cast<bool*>(value.address) = json.get<bool>();
            return;
        case Kind::Integer:
            return ReadInteger(json, value);
        case Kind::Real:
            return ReadReal(json, value);
        case Kind::Text:
            Expect(json.is_string(), "a text");
            *static_cast<std::string*>(value.address) = json.get<std::string>();
            return;
        case Kind::Enum:
            return ReadEnum(json, value);
        case Kind::Record:
            return ReadRecord(json, value);
        case Kind::List:
            return ReadList(json, value);
        case Kind::Optional:
        case Kind::Shared:
            return ReadOptional(json, value);
        case Kind::Reference:
            return ReadReference(json, value);
        }
    }

private:
    void Expect(bool holds, std::string_view expected) const {
        if (!holds)
            throw FormatError(fmt::format("{} must be {}", path.empty() ? "the file" : '"' + path + '"', expected));
    }

    // Extends the path for the length of one step and cuts it back afterwards. When `Read` throws,
    // the path stays long, which does no harm as the reader ends with the exception.
    void ReadAt(std::string_view step, const Json& json, Value value) {
        const std::size_t length = path.size();
        path += step;
        Read(json, value);
        path.resize(length);
    }

    void ReadInteger(const Json& json, Value value) const {
        Expect(json.is_number_integer(), "a whole number");
        // The library keeps non-negative integers as unsigned. One above the signed 64-bit
        // maximum, such as 9223372036854775808, would turn negative in the conversion below, so it
        // is refused first, even for an unsigned 64-bit field. A number written as 1.0 is no
        // integer here.
        const bool fits = !json.is_number_unsigned() || std::in_range<std::int64_t>(json.get<std::uint64_t>());
        Expect(fits && value.type->WriteInteger(value.address, json.get<std::int64_t>()), "within its range");
    }

    void ReadReal(const Json& json, Value value) const {
        // JSON has no literals for these three values, so they are taken as texts, in the spelling
        // that `WriteReal` uses.
        Expect(json.is_number() || json == "Infinity" || json == "-Infinity" || json == "NaN", "a number");
        const double number = json.is_number() ? json.get<double>()
                              : json == "NaN"  ? std::nan("")
                                               : (json == "Infinity" ? infinite : -infinite);
        if (value.type->size == sizeof(double)) {
            *static_cast<double*>(value.address) = number;
            return;
        }
        // The largest float is written as a decimal that lies just above it.
        constexpr double largest = std::numeric_limits<float>::max();
        // 3.4028235e38 lies above the largest float by about one part in a hundred million; it
        // passes and is clamped to that float, while 1e39 is refused. Infinities and NaN skip both
        // the limit and the clamp, which would make an infinity finite.
        Expect(!std::isfinite(number) || std::abs(number) < largest * (1.0 + 1e-7), "within its range");
        *static_cast<float*>(value.address) =
            static_cast<float>(std::isfinite(number) ? std::clamp(number, -largest, largest) : number);
    }

    void ReadEnum(const Json& json, Value value) const {
        const auto enumerators = value.type->enumerators();
        // Without a table of names the value is stored as a number; with one, only a name is
        // accepted.
        if (enumerators.empty())
            return ReadInteger(json, value);
        std::vector<std::string_view> names;
        for (const Enumerator& enumerator : enumerators) {
            if (json == enumerator.name) {
                value.type->WriteInteger(value.address, enumerator.value);
                return;
            }
            names.push_back(enumerator.name);
        }
        Expect(false, fmt::format("one of {}", fmt::join(names, ", ")));
    }

    void ReadRecord(const Json& json, Value value) {
        const std::vector<Field> fields = Fields::Of(value);
        // A tuple may also be given as an object. That form can leave members out, while the list
        // must hold a value for each.
        if (value.type->isTuple && !json.is_object()) {
            Expect(json.is_array() && json.size() == fields.size(), fmt::format("a list of {} values", fields.size()));
            for (std::size_t i = 0; i < fields.size(); ++i)
                ReadAt(fmt::format("[{}]", i), json[i], fields[i].value);
        } else {
            Expect(json.is_object(), "an object");
            for (const auto& [key, member] : json.items())
                ReadMember(fields, key, member);
        }
        // Comes after the members, so the record can rely on them. Those that an object left out
        // still hold what they had before.
        if (value.type->loaded)
            value.type->loaded(value.address);
    }

    void ReadMember(const std::vector<Field>& fields, const std::string& key, const Json& json) {
        // A current name takes precedence over an older one. If a file gives both "duration" and
        // its older name "length", both reach the same field and the later one in the file stays.
        auto field = std::ranges::find(fields, key, &Field::name);
        if (field == fields.end())
            field =
                std::ranges::find_if(fields, [&](const Field& one) { return std::ranges::count(one.olderNames, key); });
        const std::string step = path.empty() ? key : '.' + key;
        if (field != fields.end())
            ReadAt(step, json, field->value);
        else
            Console::Warning(fmt::format("{}: the field \"{}{}\" is unknown", source, path, step));
    }

    void ReadList(const Json& json, Value value) {
        Expect(json.is_array(), "a list");
        // A vector takes the length of the file's list. An array can't be resized, so the count
        // below refuses a list of another length.
        if (value.type->reset)
            value.type->reset(value.address, json.size());
        Expect(json.size() == value.Count(), fmt::format("a list of {} values", value.Count()));
        for (std::size_t i = 0; i < json.size(); ++i)
            ReadAt(fmt::format("[{}]", i), json[i], value.At(i));
    }

    void ReadOptional(const Json& json, Value value) {
        if (json.is_null())
            return value.type->reset(value.address, 0);
        // A holder that already has content keeps it, so members the file leaves out retain their
        // values. For a shared object this means that its other holders see the change too.
        if (value.Count() == 0)
            value.type->reset(value.address, 1);
        Read(json, value.At(0));
    }

    void ReadReference(const Json& json, Value value) const {
        Expect(json.is_null() || json.is_string(), "the path of a resource, or null");
        const std::string resource = json.is_null() ? std::string() : json.get<std::string>();
        Object* const target = resource.empty() ? nullptr : value.type->load(resource);
        // A missing resource does not stop the reading: it is reported and the reference becomes
        // null. Null and an empty path clear the reference without a report.
        if (!target && !resource.empty())
            Resources::ReportMissing(resource, fmt::format("{}: \"{}\"", source, path));
        value.type->point(value.address, target);
    }

    std::string_view source;
    std::string path; // of the field that is being read
};

// Widening 0.1f directly would give 0.10000000149011612, which is the noise that the detour
// through text avoids.
Json WriteReal(Value value) {
    double number = 0.0;
    if (value.type->size == sizeof(double)) {
        number = *static_cast<const double*>(value.address);
    } else {
        // Through its shortest decimal, so that 0.1f is written as 0.1.
        const std::string decimal = fmt::to_string(*static_cast<const float*>(value.address));
        std::from_chars(decimal.data(), decimal.data() + decimal.size(), number);
    }
    if (std::isfinite(number))
        return number;
    return std::isnan(number) ? "NaN" : number > 0.0 ? "Infinity" : "-Infinity";
}

Json WriteInteger(Value value) {
    const std::int64_t number = value.type->ReadInteger(value.address);
    // Where several enumerators share a value, the first in the table gives the name. A value that
    // none of them has is written as a number.
    if (value.type->kind == Kind::Enum)
        for (const Enumerator& enumerator : value.type->enumerators())
            if (enumerator.value == number)
                return enumerator.name;
    return number;
}

Json Write(Value value) {
    switch (value.type->kind) {
    case Kind::Bool:
        return *static_cast<const bool*>(value.address);
    case Kind::Integer:
    case Kind::Enum:
        return WriteInteger(value);
    case Kind::Real:
        return WriteReal(value);
    case Kind::Text:
        return *static_cast<const std::string*>(value.address);
    case Kind::Record: {
        Json record = value.type->isTuple ? Json::array() : Json::object();
        // The left side makes an empty slot, at the end of the list or under the field's name, and
        // the written value then fills it.
        for (const Field& field : Fields::Of(value))
            (value.type->isTuple ? record.emplace_back() : record[std::string(field.name)]) = Write(field.value);
        return record;
    }
    case Kind::List: {
        Json list = Json::array();
        for (std::size_t i = 0; i < value.Count(); ++i)
            list.push_back(Write(value.At(i)));
        return list;
    }
    case Kind::Optional:
    case Kind::Shared:
        // An empty holder becomes null, which `ReadOptional` turns back into an empty one. A
        // shared object is written out in full for each of its holders, so the file does not
        // record the sharing.
        return value.Count() > 0 ? Write(value.At(0)) : Json();
    case Kind::Reference: {
        // A target without a resource path is written as null, like no target at all.
        const Object* const target = value.type->target(value.address);
        const std::string path = target ? Resources::PathOf(*target) : std::string();
        return path.empty() ? Json() : Json(path);
    }
    }
    return {};
}

Json Parse(std::string_view text) {
    // The keys of each object that is open. A key given twice would silently keep only its last value.
    std::vector<std::vector<std::string>> keys;
    // The parser calls this at each step. Every opened object gets its own list of keys, dropped
    // when it closes, so in {"a": {"b": 1}, "b": 2} the second "b" is no duplicate.
    const auto check = [&keys](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > deepestNesting)
            throw FormatError("the file is nested too deeply");
        using enum Json::parse_event_t;
        if (event == object_start) {
            keys.emplace_back();
        } else if (event == object_end) {
            keys.pop_back();
        } else if (event == key) {
            const std::string& name = parsed.get_ref<const std::string&>();
            if (std::ranges::count(keys.back(), name) > 0)
                throw FormatError(fmt::format("the key \"{}\" is given twice in one object", name));
            keys.back().push_back(name);
        }
        // True tells the parser to keep the value; false would drop it from the tree.
        return true;
    };
    try {
        // The last two arguments make the parser throw on malformed text and skip comments, so
        // files may contain them.
        return Json::parse(text, check, true, true);
    } catch (const Json::exception& error) {
        // Without the library's own tag, "[json.exception...] ".
        const std::string_view message = error.what();
        // Cuts after the first space. In a message without one, `npos` + 1 wraps to 0 and the
        // whole text is kept.
        throw FormatError(std::string(message.substr(message.find(' ') + 1)));
    }
}

} // namespace

// Parsing finishes before the first field is written, so malformed text leaves the value
// untouched. An error found later, while reading fields, leaves the earlier ones already changed.
void ReadJson(std::string_view text, Value value, std::string_view source) {
    Reader(source).Read(Parse(text), value);
}

std::string WriteJson(Value value) {
    // Indents by two spaces and writes non-ASCII characters as they are. Bytes that are not valid
    // UTF-8 become replacement characters, where the library's default would throw.
    return Write(value).dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace host
