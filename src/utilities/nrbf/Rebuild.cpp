/*
 * Copies a graph into live objects by walking the fields that the host's type descriptions
 * declare, not the records. `Fill` picks a method by the kind of the target; records, lists and
 * holders call it again for what they contain. Objects are reached through `Open`, which checks
 * their kind and enforces the limits on depth and on repeated copying. Shared pointers to the same
 * object id end up sharing one object, which also closes cycles.
 */
#include "utilities/nrbf/StoredTypes.h"

#include "host/assets/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_set>

namespace Utilities::Nrbf {
namespace {

using Kind = host::TypeInfo::Kind;

/// Walks described fields and fills them from a graph. Lives for one call.
class Rebuilder {
public:
    explicit Rebuilder(const Graph& graph) : graph(graph) {}

    // The class is compared before anything is touched, so a root of another class leaves the
    // target as it was. Going through `Fill` enters the root in `firstPointers`, so a reference
    // back to it shares it.
    void FillRoot(host::Value root) {
        if (IsInstance(graph.objects.at(graph.root), root.type->element()))
            Fill(root, Value::Reference(graph.root), {"root", 1});
    }

private:
    /// Where the walk is, for its errors and its limit.
    struct Place {
        std::string_view member;
        int depth;
    };

    [[noreturn]] static void WrongType(Place place) {
        throw FormatError(fmt::format("The stream's member `{}` is of the wrong type", place.member));
    }

    void Fill(host::Value target, const Value& value, Place place) {
        switch (target.type->kind) {
        case Kind::Bool:
        case Kind::Integer:
        case Kind::Real:
            return FillPrimitive(target, value, place);
        case Kind::Text:
            return FillText(*static_cast<std::string*>(target.address), value, place);
        case Kind::Enum:
            return FillEnum(target, value, place);
        case Kind::Record:
            return FillRecord(target, value, place);
        case Kind::List:
            return FillList(target, value, place);
        case Kind::Optional:
        case Kind::Shared:
            return FillHolder(target, value, place);
        case Kind::Reference:
            WrongType(place);
        }
    }

    static void FillPrimitive(host::Value target, const Value& value, Place place) {
        static_assert(std::endian::native == std::endian::little);
        // The stored type must match exactly: an Int32 is refused by a 64-bit field, with no
        // widening.
        if (value.kind != Value::Kind::Primitive || value.primitive != PrimitiveTypeOf(*target.type))
            WrongType(place);
        // A stored byte may be something other than 0 or 1, which a bool cannot hold, so it is
        // converted. The other types take the low bytes of `bits`, which come first on a
        // little-endian machine: a 16-bit field copies the first two.
        if (target.type->kind == Kind::Bool)
            *static_cast<bool*>(target.address) = value.bits != 0;
        else
            std::memcpy(target.address, &value.bits, target.type->size);
    }

    void FillText(std::string& target, const Value& value, Place place) {
        target = value.kind == Value::Kind::Null ? std::string() : Open(value, Object::Kind::String, place).text;
    }

    void FillEnum(host::Value target, const Value& value, Place place) {
        const Object& object = OpenInstance(value, *target.type, place);
        const Value* number = FindMember(object, enumMember);
        if (!number)
            WrongType(place);
        // `PrimitiveTypeOf` treats an enumeration as an integer, so the stored number must match
        // its size and sign.
        FillPrimitive(target, *number, place);
    }

    void FillRecord(host::Value target, const Value& value, Place place) {
        const Object& object = OpenInstance(value, *target.type, place);
        for (const host::Field& field : host::Fields::Of(target)) {
            // The current name wins over older ones, and older names are tried in the order they
            // are listed. A field found under none of them is not touched.
            const Value* member = FindMember(object, field.name);
            for (const std::string_view olderName : field.olderNames)
                member = member ? member : FindMember(object, olderName);
            if (member)
                Fill(field.value, *member, {field.name, place.depth + 1});
        }
        // The hook runs after the record's own fields are filled, so hooks of records held by
        // value run before that of their owner. In a cycle of shared pointers, an object pointed
        // to may still be half filled at this time.
        if (target.type->loaded)
            target.type->loaded(target.address);
    }

    void FillList(host::Value target, const Value& value, Place place) {
        std::span<const Value> elements;
        if (value.kind != Value::Kind::Null)
            elements = Open(value, Object::Kind::Array, place).values;

        // A list with `reset` is sized once, before its elements are filled, so their addresses
        // hold from then on. One without it has a fixed size, and the stream must bring exactly
        // that many elements; null counts as none.
        if (target.type->reset)
            target.type->reset(target.address, elements.size());
        else if (target.Count() != elements.size())
            WrongType(place);
        for (std::size_t i = 0; i < elements.size(); ++i)
            Fill(target.At(i), elements[i], {place.member, place.depth + 1});
    }

    void FillHolder(host::Value target, const Value& value, Place place) {
        // If two fields refer to object 7, the first makes and fills it, and the second only
        // shares it. Both must be of the same pointer type, because the second takes over what the
        // first holds.
        if (target.type->kind == Kind::Shared && value.kind == Value::Kind::Reference) {
            // Each field is filled once, so the first pointer to an object stays where it is.
            const auto [first, isNew] = firstPointers.try_emplace(value.id, target);
            if (first->second.type != target.type)
                WrongType(place);
            if (!isNew)
                return target.type->share(target.address, first->second.address);
        }
        // The object exists before its contents are filled, so a cycle that comes back here has
        // something to share. The depth does not grow, since a holder has no record of its own.
        target.type->reset(target.address, value.kind == Value::Kind::Null ? 0 : 1);
        if (target.Count() > 0)
            Fill(target.At(0), value, place);
    }

    const Object& Open(const Value& value, Object::Kind kind, Place place) {
        if (value.kind != Value::Kind::Reference || graph.objects.at(value.id).kind != kind)
            WrongType(place);
        // This also ends cycles that run through fields held by value, such as a record whose list
        // contains the record itself.
        if (place.depth > maximumNesting)
            throw FormatError(fmt::format("The stream nests more than {} levels", maximumNesting));

        // Fields that hold by value copy an object each time it is referred to, so a small stream could ask for
        // any amount of memory.
        const Object& object = graph.objects.at(value.id);
        // The first opening is free and each later one costs the object's size: 1000 values opened
        // five times cost 4000. Text is converted to the number of values that would take the same
        // space.
        if (!opened.insert(value.id).second)
            copiedSlots += object.values.size() + object.text.size() / sizeof(Value);
        if (copiedSlots > maximumReferenceSlots)
            throw FormatError(fmt::format("The stream repeats more than {} values", maximumReferenceSlots));
        return object;
    }

    const Object& OpenInstance(const Value& value, const host::TypeInfo& type, Place place) {
        const Object& object = Open(value, Object::Kind::Class, place);
        if (!IsInstance(object, type))
            WrongType(place);
        return object;
    }

    // The name of each type is worked out once and cached. A stored `Game.Car+Wheel` matches our
    // `Game.Car.Wheel`. The kind is tested before the layout is looked up, because only class
    // objects are given one.
    bool IsInstance(const Object& object, const host::TypeInfo& type) {
        auto [entry, isNew] = classNames.try_emplace(&type);
        if (isNew)
            entry->second = ClassNameOf(type);
        // Other writers put a plus before the name of a nested class.
        const auto same = [](char stored, char ours) { return stored == ours || (stored == '+' && ours == '.'); };
        return object.kind == Object::Kind::Class &&
               std::ranges::equal(graph.layouts[object.layout].name, entry->second, same);
    }

    // Returns null if the layout has no such member; if the name occurs twice, the first one
    // counts.
    const Value* FindMember(const Object& object, std::string_view name) const {
        const auto& members = graph.layouts[object.layout].members;
        const auto found = std::ranges::find(members, name, &ClassLayout::Member::name);
        return found != members.end() ? &object.values[found - members.begin()] : nullptr;
    }

    const Graph& graph;
    // For each object id, the pointer field that received it first.
    std::unordered_map<ObjectId, host::Value> firstPointers;
    std::unordered_map<const host::TypeInfo*, std::string> classNames;
    std::unordered_set<ObjectId> opened;
    std::size_t copiedSlots = 0;
};

} // namespace

void Rebuild(const Graph& graph, host::Value root) {
    Rebuilder(graph).FillRoot(root);
}

} // namespace Utilities::Nrbf
