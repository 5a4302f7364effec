#pragma once

#include "host/system/Errors.h"

#include <cstddef>
#include <cstdint>

// The vocabulary of the published MS-NRBF format, and the limits that we put on a stream.

namespace Utilities::Nrbf {

constexpr int maximumNesting = 64;
constexpr std::size_t maximumReferenceSlots = 1'000'000; // in a whole stream, with runs of nulls expanded

constexpr std::int32_t majorVersion = 1;
constexpr std::int32_t minorVersion = 0;

using host::FormatError;

/// The records that we read. The others describe classes without member types, or remote calls.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class BinaryArrayType : std::uint8_t {
    Single,
    Jagged,
    Rectangular,
    SingleOffset,
    JaggedOffset,
    RectangularOffset,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The bytes that a value takes; 0 for the types whose length varies, and for numbers that name no type.
constexpr std::size_t SizeOf(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
    case Boolean:
    case Byte:
    case SByte:
        return 1;
    case Int16:
    case UInt16:
        return 2;
    case Int32:
    case UInt32:
    case Single:
        return 4;
    case Int64:
    case UInt64:
    case Double:
    case TimeSpan:
    case DateTime:
        return 8;
    default:
        return 0;
    }
}

} // namespace Utilities::Nrbf
