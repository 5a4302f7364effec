#pragma once

#include "utilities/nrbf/Format.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Utilities::Nrbf {

/// Names an object within one stream. By the format's custom, a value type's id is negative.
using ObjectId = std::int32_t;

/// The declared type of a member, or of an array's elements.
struct SlotType {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None; // of `Primitive` and `PrimitiveArray`
    std::string className;                         // of `Class` and `SystemClass`
};

/// What a member or an element holds.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };

    static Value Primitive(PrimitiveType type, std::uint64_t bits) { return {Kind::Primitive, type, 0, bits}; }
    static Value Reference(ObjectId id) { return {Kind::Reference, PrimitiveType::None, id, 0}; }

    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    ObjectId id = 0;
    std::uint64_t bits = 0; // the primitive's bytes, without sign extension
};

/// The name and members that the objects of one class share.
struct ClassLayout {
    struct Member {
        std::string name;
        SlotType type;
    };

    std::string name;
    std::vector<Member> members;
};

struct Object {
    enum class Kind : std::uint8_t {
        String,
        Class,
        Array,
        Grid, // an array of several dimensions, or one that does not start at 0; it can be skipped but not used
    };

    Kind kind = Kind::Class;
    std::string text;          // of a string
    std::size_t layout = 0;    // of a class: an index into the graph's layouts
    SlotType elementType;      // of an array
    std::vector<Value> values; // members or elements
};

/// The content of one stream as plain data. It is flat: objects refer to one another by id, however they were nested.
struct Graph {
    ObjectId root = 0;
    std::vector<ClassLayout> layouts;
    std::unordered_map<ObjectId, Object> objects;
};

/// Parses a stream that nobody vouches for, up to its end record. Every reference of the result has its object.
/// Throws `FormatError`.
Graph ReadGraph(std::string_view stream);

/// Encodes what can be reached from the root, with all classes in one library.
std::string WriteGraph(const Graph& graph);

} // namespace Utilities::Nrbf
