/*
 * Serializes a graph into the byte layout that `ReadGraph` parses: header, one library, the
 * objects, end mark. A queue starts with the root, and writing an object adds the classes and
 * arrays it is the first to mention, so objects that the root does not lead to are left out. `met`
 * ensures that an object is written once, and `describers` that a layout is spelled out once.
 */
#include "utilities/nrbf/Graph.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <queue>
#include <span>
#include <unordered_set>

namespace Utilities::Nrbf {
namespace {

constexpr std::string_view libraryName = "Velmo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::int32_t noHeaders = -1;

/// Turns a graph into the records of one stream. Strings and value types are written where they are used; classes and
/// arrays are referred to and follow breadth first, so a long chain of objects needs no recursion. Lives for one call.
class GraphWriter {
public:
    explicit GraphWriter(const Graph& graph) : graph(graph) {
        // Other readers keep libraries and objects in one table.
        for (const auto& [id, object] : graph.objects)
            libraryId = std::max(libraryId, std::abs(id) + 1);
    }

    std::string Write() && {
        Byte(RecordType::SerializedStreamHeader);
        Int32(graph.root);
        Int32(noHeaders);
        Int32(majorVersion);
        Int32(minorVersion);

        Byte(RecordType::BinaryLibrary);
        Int32(libraryId);
        String(libraryName);

        // The root counts as met from the start, or a reference back to it would queue it a second
        // time.
        met.insert(graph.root);
        for (pending.push(graph.root); !pending.empty(); pending.pop())
            WriteObject(pending.front());

        Byte(RecordType::MessageEnd);
        return std::move(bytes);
    }

private:
    void WriteObject(ObjectId id) {
        const Object& object = graph.objects.at(id);
        if (object.kind == Object::Kind::String) {
            Byte(RecordType::BinaryObjectString);
            Int32(id);
            String(object.text);
        } else if (object.kind == Object::Kind::Class) {
            WriteClass(id, object);
        } else {
            WriteArrayShape(id, object);
            WriteElements(object.values, object.elementType);
        }
    }

    void WriteClass(ObjectId id, const Object& object) {
        const ClassLayout& layout = graph.layouts.at(object.layout);
        // If objects 1 and 4 share a layout, 1 spells it out and 4 only names 1. The describer is
        // entered before the values are written, so an object of the same class written inside
        // this one can already name it.
        const auto [describer, isFirst] = describers.try_emplace(object.layout, id);
        Byte(isFirst ? RecordType::ClassWithMembersAndTypes : RecordType::ClassWithId);
        Int32(id);
        if (isFirst)
            WriteLayout(layout);
        else
            Int32(describer->second);

        for (std::size_t i = 0; i < object.values.size(); ++i)
            WriteValue(object.values[i], layout.members.at(i).type);
    }

    // The order of the runs mirrors `ReadLayout`, and the two must change together.
    void WriteLayout(const ClassLayout& layout) {
        String(layout.name);
        Count(layout.members.size());
        for (const auto& member : layout.members)
            String(member.name);
        for (const auto& member : layout.members)
            Byte(member.type.kind);
        for (const auto& member : layout.members)
            WriteTypeDetails(member.type);
        Int32(libraryId);
    }

    void WriteTypeDetails(const SlotType& type) {
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray)
            Byte(type.primitive);
        if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class)
            String(type.className);
        if (type.kind == BinaryType::Class)
            Int32(libraryId);
    }

    void WriteArrayShape(ObjectId id, const Object& array) {
        const SlotType& element = array.elementType;
        // These two have compact records of their own. Other elements, plain objects included,
        // take the general record, which also states the element type.
        if (element.kind == BinaryType::Primitive || element.kind == BinaryType::String) {
            Byte(element.kind == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySinglePrimitive);
            Int32(id);
            Count(array.values.size());
        } else {
            // Relies on the array kinds being the last of `BinaryType`. Arrays of arrays have no
            // kind of their own and are known by the brackets at the end of their name.
            const bool holdsArrays = element.kind >= BinaryType::ObjectArray || element.className.ends_with("[]");
            Byte(RecordType::BinaryArray);
            Int32(id);
            Byte(holdsArrays ? BinaryArrayType::Jagged : BinaryArrayType::Single);
            // No lower bounds follow the length, as neither of the two shapes written here has
            // them.
            Int32(1); // rank
            Count(array.values.size());
            Byte(element.kind);
        }
        WriteTypeDetails(element);
    }

    void WriteElements(std::span<const Value> values, const SlotType& type) {
        const auto isSet = [](const Value& value) { return value.kind != Value::Kind::Null; };
        while (!values.empty()) {
            // Counts the nulls at the front. Three nulls and an object become one run record with
            // the count 3, then the object. A single null goes through `WriteValue`, whose one
            // byte is shorter than a run; from 256 on, the count no longer fits in a byte and
            // takes four.
            const std::size_t nulls = std::ranges::find_if(values, isSet) - values.begin();
            if (nulls <= 1) {
                WriteValue(values.front(), type);
            } else if (nulls <= std::numeric_limits<std::uint8_t>::max()) {
                Byte(RecordType::ObjectNullMultiple256);
                Byte(nulls);
            } else {
                Byte(RecordType::ObjectNullMultiple);
                Count(nulls);
            }
            values = values.subspan(std::max<std::size_t>(nulls, 1));
        }
    }

    void WriteValue(const Value& value, const SlotType& type) {
        switch (value.kind) {
        case Value::Kind::Null:
            return Byte(RecordType::ObjectNull);
        case Value::Kind::Primitive:
            // A primitive slot has declared its type already, so the bare bytes follow. In any
            // other slot the reader could not tell the type without this tag.
            if (type.kind != BinaryType::Primitive) {
                Byte(RecordType::MemberPrimitiveTyped);
                Byte(value.primitive);
            }
            return Unsigned(value.bits, SizeOf(value.primitive));
        case Value::Kind::Reference:
            return WriteReference(value.id);
        }
    }

    void WriteReference(ObjectId id) {
        // Only the first mention writes or queues the object. Negative ids mark value types, which
        // like strings go in place of the reference; later mentions of them become plain
        // references. Classes and arrays are referred to even the first time, ahead of their own
        // record.
        if (met.insert(id).second) {
            if (id < 0 || graph.objects.at(id).kind == Object::Kind::String)
                return WriteObject(id);
            pending.push(id);
        }
        Byte(RecordType::MemberReference);
        Int32(id);
    }

    template <class T>
    void Byte(T value) {
        bytes.push_back(static_cast<char>(value));
    }

    void Unsigned(std::uint64_t value, std::size_t size) {
        // Low byte first, whatever the machine's own order: 0x0102 in two bytes becomes 02 01.
        for (std::size_t i = 0; i < size; ++i)
            Byte(value >> 8 * i);
    }

    void Int32(std::int32_t value) { Unsigned(static_cast<std::uint32_t>(value), 4); }
    void Count(std::size_t count) { Unsigned(count, 4); }

    void String(std::string_view text) {
        std::size_t length = text.size();
        // The length goes out seven bits at a time, lowest first, and a set high bit says that
        // more follow: 300 becomes AC 02. It counts bytes, not characters.
        for (; length >= 0x80; length >>= 7)
            Byte(length | 0x80);
        Byte(length);
        bytes += text;
    }

    const Graph& graph;
    std::int32_t libraryId = 1;
    std::string bytes;
    std::unordered_set<ObjectId> met; // written, or waiting in `pending`
    std::queue<ObjectId> pending;
    std::unordered_map<std::size_t, ObjectId> describers; // for each layout, the object whose record spells it out
};

} // namespace

std::string WriteGraph(const Graph& graph) {
    return GraphWriter(graph).Write();
}

} // namespace Utilities::Nrbf
