#pragma once

#include "host/assets/Enum.h"
#include "host/scene/Ref.h"

namespace host {

/// The run-time description of a stored field's type. Whatever reads, writes or copies fields walks these, so it is
/// written once and compiled once; `TypeOf` in `Fields.h` makes them. Each kind fills in its own members only.
struct TypeInfo {
    enum class Kind : std::uint8_t {
        Bool,
        Integer,
        Real, // float or double
        Text, // std::string
        Enum,
        Record,   // anything with a Describe
        List,     // std::vector or std::array
        Optional, // std::optional: a list of at most one
        Shared,   // std::shared_ptr: an optional with an identity
        Reference // Ref
    };

    Kind kind;
    const std::type_info* id;
    std::size_t size;

    // Integer and Enum
    bool isSigned = false;
    std::span<const Enumerator> (*enumerators)() = nullptr;

    // Record
    bool isTuple = false; // written as a bare list of its values, like a vector
    void (*describe)(void* record, Fields& fields) = nullptr;
    void (*loaded)(void* record) = nullptr; // may be null

    // List, Optional and Shared
    const TypeInfo& (*element)() = nullptr;
    std::size_t (*count)(const void* list) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;
    void (*reset)(void* list, std::size_t count) = nullptr; // to that many new elements; null for a fixed length
    void (*share)(void* pointer, const void* other) = nullptr;

    // Reference
    Object* (*target)(const void* reference) = nullptr;
    void (*point)(void* reference, Object* object) = nullptr;
    Object* (*load)(std::string_view path) = nullptr;

    /// The value of an Integer or Enum.
    std::int64_t ReadInteger(const void* address) const;

    /// False, and nothing written, when the type can't hold the value.
    bool WriteInteger(void* address, std::int64_t value) const;
};

/// Something described, and where it is.
struct Value {
    void* address;
    const TypeInfo* type;

    /// An element of a List, Optional or Shared.
    Value At(std::size_t index) const { return {type->at(address, index), &type->element()}; }
    std::size_t Count() const { return type->count(address); }
};

} // namespace host
