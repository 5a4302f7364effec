#pragma once

#include "host/assets/Resources.h"
#include "host/assets/TypeInfo.h"
#include "host/scene/Layers.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace host {

template <class T>
const TypeInfo& TypeOf();

template <class T>
Value ValueOf(T& value) {
    return {&value, &TypeOf<T>()};
}

struct Field {
    std::string_view name;
    Value value;
    std::vector<std::string_view> olderNames;
};

/// Collects the stored fields of a record. One description serves JSON files, the copying of templates and the binary
/// object store:
///
///     void Horn::Describe(host::Fields& fields) {
///         fields("source", source);
///         fields("duration", duration, {"length"}); // older files say "length"
///     }
///
/// A field may be a bool, a number, a string, an enumeration, a `Ref`, another record, or a `vector`, `array`,
/// `optional` or `shared_ptr` of these. A record has a member `Describe`, or a free `Describe(Fields&, Record&)`, and
/// always lists the same members: `Describe` computes nothing. If it has a public `OnFieldsLoaded()`, that runs after
/// its fields were loaded or copied.
class Fields {
public:
    /// The fields of a record, in the order of its description.
    static std::vector<Field> Of(Value record);

    template <class T>
    void operator()(const char* name, T& member, std::initializer_list<const char*> olderNames = {}) {
        Add(name, ValueOf(member), olderNames);
    }

private:
    void Add(const char* name, Value value, std::initializer_list<const char*> olderNames);

    std::vector<Field> list;
};

/// Whether a record is written as a bare list of its values. Specialise it for small tuples of numbers.
template <class T>
inline constexpr bool storedAsTuple = false;

// The maths types are records as well.
#define HOST_MATHS_RECORD(Type, isTuple)                                                                               \
    Type;                                                                                                              \
    void Describe(Fields& fields, Type& value);                                                                        \
    template <>                                                                                                        \
    inline constexpr bool storedAsTuple<Type> = isTuple
HOST_MATHS_RECORD(struct Vector2, true);
HOST_MATHS_RECORD(struct Vector3, true);
HOST_MATHS_RECORD(struct Vector4, true);
HOST_MATHS_RECORD(struct Vector2Int, true);
HOST_MATHS_RECORD(struct Vector3Int, true);
HOST_MATHS_RECORD(struct Quaternion, true);
HOST_MATHS_RECORD(struct Color, true);
HOST_MATHS_RECORD(struct Rect, true);
HOST_MATHS_RECORD(struct Bounds, false);
HOST_MATHS_RECORD(struct Keyframe, false);
HOST_MATHS_RECORD(class AnimationCurve, false);
HOST_MATHS_RECORD(struct Gradient, false);
#undef HOST_MATHS_RECORD

namespace detail {

using Kind = TypeInfo::Kind;

template <class T>
constexpr TypeInfo Basic(Kind kind) {
    return {.kind = kind, .id = &typeid(T), .size = sizeof(T)};
}

template <class T>
constexpr TypeInfo RecordInfo() {
    TypeInfo info = Basic<T>(Kind::Record);
    info.isTuple = storedAsTuple<T>;
    info.describe = [](void* record, Fields& fields) {
        if constexpr (requires(T & value) { value.Describe(fields); })
            static_cast<T*>(record)->Describe(fields);
        else
            Describe(fields, *static_cast<T*>(record));
    };
    if constexpr (requires(T & value) { value.OnFieldsLoaded(); })
        info.loaded = [](void* record) { static_cast<T*>(record)->OnFieldsLoaded(); };
    return info;
}

template <class List>
constexpr TypeInfo ListInfo() {
    TypeInfo info = Basic<List>(Kind::List);
    info.element = &TypeOf<typename List::value_type>;
    info.count = [](const void* list) { return static_cast<const List*>(list)->size(); };
    info.at = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; };
    return info;
}

template <class Holder, class T>
constexpr TypeInfo HolderInfo(Kind kind) {
    TypeInfo info = Basic<Holder>(kind);
    info.element = &TypeOf<T>;
    info.count = [](const void* holder) -> std::size_t { return *static_cast<const Holder*>(holder) ? 1 : 0; };
    info.at = [](void* holder, std::size_t) -> void* { return &**static_cast<Holder*>(holder); };
    return info;
}

template <class T>
constexpr TypeInfo Info(T*) {
    if constexpr (std::is_same_v<T, bool>) {
        return Basic<T>(Kind::Bool);
    } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, LayerMask>) {
        TypeInfo info = Basic<T>(Kind::Integer);
        info.isSigned = !std::is_unsigned_v<T>;
        return info;
    } else if constexpr (std::is_floating_point_v<T>) {
        return Basic<T>(Kind::Real);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Basic<T>(Kind::Text);
    } else if constexpr (std::is_enum_v<T>) {
        TypeInfo info = Basic<T>(Kind::Enum);
        info.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
        info.enumerators = &EnumeratorsOf<T>;
        return info;
    } else {
        return RecordInfo<T>();
    }
}

template <class T, std::size_t length>
constexpr TypeInfo Info(std::array<T, length>*) {
    return ListInfo<std::array<T, length>>();
}

template <class T>
constexpr TypeInfo Info(std::vector<T>*) {
    TypeInfo info = ListInfo<std::vector<T>>();
    info.reset = [](void* list, std::size_t count) { *static_cast<std::vector<T>*>(list) = std::vector<T>(count); };
    return info;
}

template <class T>
constexpr TypeInfo Info(std::optional<T>*) {
    TypeInfo info = HolderInfo<std::optional<T>, T>(Kind::Optional);
    info.reset = [](void* holder, std::size_t count) {
        auto& optional = *static_cast<std::optional<T>*>(holder);
        optional.reset();
        if (count > 0)
            optional.emplace();
    };
    return info;
}

template <class T>
constexpr TypeInfo Info(std::shared_ptr<T>*) {
    using Pointer = std::shared_ptr<T>;
    TypeInfo info = HolderInfo<Pointer, T>(Kind::Shared);
    info.reset = [](void* holder, std::size_t count) {
        *static_cast<Pointer*>(holder) = count > 0 ? std::make_shared<T>() : nullptr;
    };
    info.share = [](void* pointer, const void* other) {
        *static_cast<Pointer*>(pointer) = *static_cast<const Pointer*>(other);
    };
    return info;
}

template <class T>
constexpr TypeInfo Info(Ref<T>*) {
    TypeInfo info = Basic<Ref<T>>(Kind::Reference);
    info.target = [](const void* reference) { return static_cast<const Ref<T>*>(reference)->Target(); };
    info.point = [](void* reference, Object* object) { *static_cast<Ref<T>*>(reference) = static_cast<T*>(object); };
    info.load = [](std::string_view path) { return Resources::Load<T>(path).Target(); };
    return info;
}

} // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = detail::Info(static_cast<T*>(nullptr));
    return info;
}

} // namespace host
