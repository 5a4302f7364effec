/*
 * Turns a described value of the host into a flat Graph. GraphBuilder walks it depth first:
 * numbers are stored in place, while texts, lists, enums and records become objects that are
 * referred to by id. Objects of one type share a layout by index. An object behind shared pointers
 * is entered once, so that identity and cycles survive.
 */
#include "utilities/nrbf/StoredTypes.h"

#include "host/assets/Fields.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

namespace Utilities::Nrbf {
namespace {

using Kind = host::TypeInfo::Kind;

/// Walks described fields and notes them down as a graph. Lives for one call.
class GraphBuilder {
public:
    Graph Build(host::Value root) && {
        graph.root = Add(root, 1).id;
        return std::move(graph);
    }

private:
    /// `isShared` tells that the value stands behind a shared pointer, and so has an identity.
    Value Add(host::Value source, int depth, bool isShared = false) {
        switch (source.type->kind) {
        case Kind::Bool:
        case Kind::Integer:
        case Kind::Real:
            return PrimitiveOf(source);
        case Kind::Optional:
        case Kind::Shared:
            // The wrapper itself adds no nesting level, and an empty one becomes a null.
            return source.Count() > 0 ? Add(source.At(0), depth, source.type->kind == Kind::Shared) : Value{};
        default:
            return Value::Reference(AddObject(source, depth, isShared));
        }
    }

    static Value PrimitiveOf(host::Value source) {
        static_assert(std::endian::native == std::endian::little);
        Value value = Value::Primitive(PrimitiveTypeOf(*source.type), 0);
        // Fills the low bytes of the zeroed bits, which takes a little-endian machine: a 16-bit -1
        // becomes 0xffff.
        std::memcpy(&value.bits, source.address, source.type->size);
        return value;
    }

    ObjectId AddObject(host::Value source, int depth, bool isShared) {
        // An unshared record can have the same address as the shared object that it begins, so a
        // match counts only with isShared.
        if (const auto found = sharedIds.find(source.address); isShared && found != sharedIds.end())
            return found->second;
        if (depth > maximumNesting)
            throw FormatError(fmt::format("The data nests more than {} levels", maximumNesting));

        const Kind kind = source.type->kind;
        const bool isValueType = !isShared && (kind == Kind::Record || kind == Kind::Enum);
        // One counter serves both signs, so ids run like 1, -2, 3 and no two have the same
        // magnitude.
        const ObjectId id = isValueType ? -++lastId : ++lastId;
        // Noted before the fields are visited, so that a cycle leading back here finds the id
        // instead of recursing.
        if (isShared)
            sharedIds.emplace(source.address, id);

        // This reference has to survive the insertions made by nested Add calls; an unordered_map
        // keeps its elements in place as it grows.
        Object& object = graph.objects[id];
        if (kind == Kind::Text) {
            object.kind = Object::Kind::String;
            object.text = *static_cast<const std::string*>(source.address);
        } else if (kind == Kind::List) {
            object.kind = Object::Kind::Array;
            object.elementType = SlotTypeOf(source.type->element());
            for (std::size_t i = 0; i < source.Count(); ++i)
                object.values.push_back(Add(source.At(i), depth + 1));
        } else if (kind == Kind::Enum) {
            object.layout = LayoutOf(source);
            object.values.push_back(PrimitiveOf(source));
        } else {
            object.layout = LayoutOf(source);
            // The order has to be that of LayoutOf, since values match members by position.
            for (const host::Field& field : host::Fields::Of(source))
                object.values.push_back(Add(field.value, depth + 1));
        }
        return id;
    }

    std::size_t LayoutOf(host::Value source) {
        // The current size is the index that the new layout gets when it is pushed below.
        const auto [entry, isNew] = layouts.try_emplace(source.type, graph.layouts.size());
        if (!isNew)
            return entry->second;

        ClassLayout layout{ClassNameOf(*source.type)};
        if (source.type->kind == Kind::Enum)
            layout.members.push_back({std::string(enumMember), {BinaryType::Primitive, PrimitiveTypeOf(*source.type)}});
        else
            for (const host::Field& field : host::Fields::Of(source))
                layout.members.push_back({std::string(field.name), SlotTypeOf(*field.value.type)});
        graph.layouts.push_back(std::move(layout));
        return entry->second;
    }

    Graph graph;
    ObjectId lastId = 0;
    std::unordered_map<const void*, ObjectId> sharedIds;
    std::unordered_map<const host::TypeInfo*, std::size_t> layouts;
};

} // namespace

Graph GraphOf(host::Value root) {
    return GraphBuilder().Build(root);
}

} // namespace Utilities::Nrbf
