/*
 * Maps the host's type descriptions to the names and slot types of the stream. `SlotTypeOf`
 * recurses through lists and holders down to a primitive, a string or a named class, and `ArrayOf`
 * wraps the result once for each list around it. Records stop the recursion at their name, so
 * types that contain themselves come to an end.
 */
#include "utilities/nrbf/StoredTypes.h"

#include "utilities/Extensions.h"

#include <bit>

namespace Utilities::Nrbf {
namespace {

using Kind = host::TypeInfo::Kind;

/// The format's own name for a type that an array holds.
std::string ElementName(const SlotType& element) {
    // Indexed by the value of `PrimitiveType`, so the order must follow that enumeration; the
    // blanks keep later names in place.
    constexpr const char* primitives[] = {"",         "Boolean",  "Byte",   "Char",   "",      "Decimal",
                                          "Double",   "Int16",    "Int32",  "Int64",  "SByte", "Single",
                                          "TimeSpan", "DateTime", "UInt16", "UInt32", "UInt64"};
    switch (element.kind) {
    case BinaryType::PrimitiveArray:
        return std::string("System.") + primitives[static_cast<int>(element.primitive)] + "[]";
    case BinaryType::StringArray:
        return "System.String[]";
    case BinaryType::ObjectArray:
        return "System.Object[]";
    default:
        return element.className;
    }
}

// Lists of Int32 show the steps: one level gives `PrimitiveArray`, two give the system class
// `System.Int32[]`, three `System.Int32[][]`. Arrays of a `Class` stay a `Class`, which keeps
// their library id in the stream.
SlotType ArrayOf(const SlotType& element) {
    using enum BinaryType;
    switch (element.kind) {
    case Primitive:
        return {PrimitiveArray, element.primitive};
    case String:
        return {StringArray};
    case Object:
        return {ObjectArray};
    default:
        return {element.kind == Class ? Class : SystemClass, PrimitiveType::None, ElementName(element) + "[]"};
    }
}

} // namespace

std::string ClassNameOf(const host::TypeInfo& type) {
    const std::string unnamedScope[] = {"(anonymous namespace)::"};
    const std::string scopeSeparator[] = {"::"};
    // The unnamed scope goes first, because its pattern contains the colons that the next step
    // replaces: `Game::(anonymous namespace)::Car` becomes `Game::Car`, then `Game.Car`.
    const std::string name = Extensions::Replace(host::TypeName(*type.id), unnamedScope, "");
    return Extensions::Replace(name, scopeSeparator, ".");
}

PrimitiveType PrimitiveTypeOf(const host::TypeInfo& type) {
    using enum PrimitiveType;
    if (type.kind == Kind::Bool)
        return Boolean;
    if (type.kind == Kind::Real)
        return type.size == sizeof(float) ? Single : Double;

    constexpr PrimitiveType integers[][2] = {{Byte, SByte}, {UInt16, Int16}, {UInt32, Int32}, {UInt64, Int64}};
    // Sizes 1, 2, 4 and 8 give rows 0 to 3, so a signed type of 4 bytes is an Int32. Enumerations
    // get here too, and no other size has a row.
    return integers[std::countr_zero(type.size)][type.isSigned];
}

SlotType SlotTypeOf(const host::TypeInfo& type) {
    switch (type.kind) {
    case Kind::Bool:
    case Kind::Integer:
    case Kind::Real:
        return {BinaryType::Primitive, PrimitiveTypeOf(type)};
    case Kind::Text:
        return {BinaryType::String};
    case Kind::Enum:
    case Kind::Record:
        return {BinaryType::Class, PrimitiveType::None, ClassNameOf(type)};
    case Kind::List:
        return ArrayOf(SlotTypeOf(type.element()));
    case Kind::Optional:
    case Kind::Shared: {
        // A primitive slot has no way to say null.
        const SlotType content = SlotTypeOf(type.element());
        // An optional number thus becomes an `Object` slot, where `GraphWriter::WriteValue` tags
        // the number with its type.
        return content.kind == BinaryType::Primitive ? SlotType{BinaryType::Object} : content;
    }
    case Kind::Reference:
        break;
    }
    throw std::invalid_argument("A handle to a scene object or an asset cannot be stored");
}

} // namespace Utilities::Nrbf
