#pragma once

#include "utilities/nrbf/Format.h"

#include <cstdint>
#include <string_view>

namespace Utilities::Nrbf {

/// Takes little-endian numbers and strings off the front of a buffer, and throws rather than read past its end.
/// The buffer outlives the reader and the strings that it returns.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    /// Call this before making room for anything that the stream has counted.
    void Require(std::size_t size) const {
        if (size > rest.size())
            throw FormatError("The stream ends too early");
    }

    std::string_view Bytes(std::size_t size) {
        Require(size);
        const auto taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    std::uint64_t Unsigned(std::size_t size) {
        std::uint64_t value = 0;
        int shift = 0;
        for (const std::uint8_t byte : Bytes(size)) {
            value |= std::uint64_t{byte} << shift;
            shift += 8;
        }
        return value;
    }

    std::uint8_t Byte() { return Bytes(1)[0]; }
    std::int32_t Int32() { return static_cast<std::int32_t>(Unsigned(4)); }

    std::size_t Count() {
        const std::int32_t count = Int32();
        if (count < 0)
            throw FormatError("The stream holds a negative length");
        return static_cast<std::size_t>(count);
    }

    /// UTF-8 behind its length, which comes in up to five groups of seven bits.
    std::string_view String() {
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint64_t group = Byte();
            length |= (group & 0x7f) << shift;
            if (group < 0x80)
                return Bytes(length);
        }
        throw FormatError("The stream holds a malformed string length");
    }

private:
    std::string_view rest;
};

} // namespace Utilities::Nrbf
