/*
 * Parses a binary stream of records into a `Graph` in one pass, by recursive descent. The header
 * names the root, and each later record becomes an object; a record met inside a member or an
 * element is read on the spot, one level deeper, and only its id stays in the slot. Class layouts
 * are collected along the way, so that later objects can name an earlier one instead of repeating
 * it. Ids may point forwards, so they are checked after the last record. Limits on nesting and on
 * reference slots bound what a short stream can ask for.
 */
#include "utilities/nrbf/Graph.h"

#include "utilities/nrbf/ByteReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_set>

namespace Utilities::Nrbf {
namespace {

/// Turns the records of one stream into a graph. Lives for one call.
class GraphReader {
public:
    explicit GraphReader(std::string_view stream) : bytes(stream) {}

    // Moves the graph out, so a reader is spent after one call. The loop sees top-level records
    // only: a nested one has been consumed by the slot that holds it.
    Graph Read() && {
        ReadHeader();
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord())
            ReadObject(type, 1);
        CheckReferences();
        return std::move(graph);
    }

private:
    void ReadHeader() {
        if (RecordType{bytes.Byte()} != RecordType::SerializedStreamHeader)
            throw FormatError("The stream does not start with a header");
        graph.root = bytes.Int32();
        bytes.Int32(); // the id of a remote call's headers
        if (bytes.Int32() != majorVersion || bytes.Int32() != minorVersion)
            throw FormatError("The stream is of an unknown version");
    }

    /// Libraries may be declared before any record, and are taken in passing.
    RecordType NextRecord() {
        RecordType type{bytes.Byte()};
        // Members and elements fetch their records here too, so a declaration may also stand
        // before a nested record. The id is kept for `ReadLibraryId`; the name is read just to get
        // past it.
        for (; type == RecordType::BinaryLibrary; type = RecordType{bytes.Byte()}) {
            if (const std::int32_t id = bytes.Int32(); !libraries.insert(id).second)
                throw FormatError(fmt::format("The stream declares library {} twice", id));
            bytes.String();
        }
        return type;
    }

    ObjectId ReadObject(RecordType type, int depth) {
        if (depth > maximumNesting)
            throw FormatError(fmt::format("The stream nests more than {} levels", maximumNesting));

        using enum RecordType;
        const ObjectId id = bytes.Int32();
        // The entry is made before the contents are read, so a nested record that reuses the id is
        // caught. `object` stays in use while nested records add entries, so the map must keep
        // references to its elements valid.
        const auto [entry, isNew] = graph.objects.try_emplace(id);
        if (!isNew)
            throw FormatError(fmt::format("The stream defines object {} twice", id));

        Object& object = entry->second;
        switch (type) {
        case BinaryObjectString:
            object.kind = Object::Kind::String;
            object.text = bytes.String();
            break;
        case ClassWithMembersAndTypes:
        case SystemClassWithMembersAndTypes:
            // The layout is noted before the members are read, because a member may hold an object
            // of the same class that names this one as its describer.
            layoutOfObject[id] = ReadLayout(type == ClassWithMembersAndTypes);
            ReadMembers(object, layoutOfObject[id], depth);
            break;
        case ClassWithId:
            ReadMembers(object, ReadEarlierLayout(), depth);
            break;
        case BinaryArray:
            ReadElements(object, ReadArrayShape(object), depth);
            break;
        case ArraySinglePrimitive:
        case ArraySingleObject:
        case ArraySingleString:
            ReadElements(object, ReadSingleArrayShape(object, type), depth);
            break;
        default:
            throw FormatError(fmt::format("The stream holds an unexpected record of type {}", static_cast<int>(type)));
        }
        return id;
    }

    // Names, kinds and details come in three separate runs: for members `a` and `b`, both names,
    // then both kinds, then the details of each. Returns an index into `graph.layouts`, which
    // still holds after more layouts are added, as a reference might not.
    std::size_t ReadLayout(bool hasLibrary) {
        ClassLayout layout{std::string(bytes.String())};
        const std::size_t count = bytes.Count();
        // This has to come before the resize, or a huge count in a short stream would claim the
        // memory first.
        bytes.Require(count * 2); // a name and a type for each
        layout.members.resize(count);
        for (auto& member : layout.members)
            member.name = bytes.String();
        for (auto& member : layout.members)
            member.type.kind = BinaryType{bytes.Byte()};
        for (auto& member : layout.members)
            ReadTypeDetails(member.type);
        if (hasLibrary)
            ReadLibraryId();

        graph.layouts.push_back(std::move(layout));
        return graph.layouts.size() - 1;
    }

    std::size_t ReadEarlierLayout() {
        const ObjectId id = bytes.Int32();
        const auto found = layoutOfObject.find(id);
        if (found == layoutOfObject.end())
            throw FormatError(fmt::format("The stream refers to the class of object {}, which describes none", id));
        return found->second;
    }

    void ReadLibraryId() {
        if (const std::int32_t id = bytes.Int32(); !libraries.contains(id))
            throw FormatError(fmt::format("The stream refers to library {}, which it does not declare", id));
    }

    // The check goes by the order of the enumeration, so `PrimitiveArray` must stay its last kind.
    // Kinds that enter none of the branches below, such as `String`, have no further bytes.
    void ReadTypeDetails(SlotType& type) {
        if (type.kind > BinaryType::PrimitiveArray)
            throw FormatError("The stream holds an unknown kind of member");
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray)
            type.primitive = ReadPrimitiveType();
        if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class)
            type.className = bytes.String();
        if (type.kind == BinaryType::Class)
            ReadLibraryId();
    }

    /// Returns the number of elements.
    std::size_t ReadSingleArrayShape(Object& array, RecordType type) {
        const std::size_t length = bytes.Count();
        array.kind = Object::Kind::Array;
        if (type == RecordType::ArraySinglePrimitive)
            array.elementType = {BinaryType::Primitive, ReadPrimitiveType()};
        else
            array.elementType = {type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object};
        return length;
    }

    /// Returns the number of elements.
    std::size_t ReadArrayShape(Object& array) {
        const BinaryArrayType shape{bytes.Byte()};
        const std::size_t rank = bytes.Count();
        if (shape > BinaryArrayType::RectangularOffset || rank == 0)
            throw FormatError("The stream holds an array of an unknown shape");

        // Saturates far above what any stream may hold, and below where the next product could overflow.
        constexpr std::uint64_t ceiling = std::numeric_limits<std::int32_t>::max();
        std::uint64_t length = 1;
        // Sizes of 2, 3 and 4 give 24 elements. A size of zero makes the array empty, whatever the
        // other sizes are.
        for (std::size_t i = 0; i < rank; ++i)
            length = std::min<std::uint64_t>(length * bytes.Count(), ceiling);

        bool startsAtZero = true;
        // Only the offset shapes store lower bounds, one for each dimension. `&=` does not
        // short-circuit, so the bounds after a nonzero one are still consumed.
        if (shape >= BinaryArrayType::SingleOffset)
            for (std::size_t i = 0; i < rank; ++i)
                startsAtZero &= bytes.Int32() == 0;

        // A `Grid` is read in full to keep in step with the stream, but `Rebuilder::FillList`
        // accepts only an `Array`.
        array.kind = rank == 1 && startsAtZero ? Object::Kind::Array : Object::Kind::Grid;
        array.elementType.kind = BinaryType{bytes.Byte()};
        ReadTypeDetails(array.elementType);
        return length;
    }

    // Appends one value for each member, in layout order. `Rebuilder::FindMember` relies on this
    // when it uses a member's index to find its value.
    void ReadMembers(Object& object, std::size_t layout, int depth) {
        object.layout = layout;
        // Nested records add layouts and so move this one: it is looked up afresh for each member.
        for (std::size_t i = 0; i < graph.layouts[layout].members.size(); ++i) {
            const SlotType& type = graph.layouts[layout].members[i].type;
            if (type.kind == BinaryType::Primitive) {
                object.values.push_back(ReadPrimitive(type.primitive));
            } else {
                SpendSlots(1);
                object.values.push_back(ReadSlot(NextRecord(), depth));
            }
        }
    }

    void ReadElements(Object& array, std::size_t length, int depth) {
        if (array.elementType.kind == BinaryType::Primitive) {
            // 1000 elements of type Int32 need 4000 more bytes. Characters and decimals vary in
            // length and count as at least one byte each.
            bytes.Require(length * std::max<std::size_t>(SizeOf(array.elementType.primitive), 1));
            array.values.resize(length);
            for (Value& value : array.values)
                value = ReadPrimitive(array.elementType.primitive);
            return;
        }

        // Runs of nulls let a few bytes fill a long array, so the bytes left say nothing about its length.
        SpendSlots(length);
        while (array.values.size() < length) {
            const RecordType type = NextRecord();
            if (type != RecordType::ObjectNullMultiple256 && type != RecordType::ObjectNullMultiple) {
                array.values.push_back(ReadSlot(type, depth));
                continue;
            }
            // With 6 of 8 elements read, a run of 5 is refused, as only 2 places are left. The
            // places that `resize` adds hold default values, which are nulls.
            const std::size_t run = type == RecordType::ObjectNullMultiple ? bytes.Count() : bytes.Byte();
            if (run > length - array.values.size())
                throw FormatError("The stream holds more nulls than their array has room for");
            array.values.resize(array.values.size() + run);
        }
    }

    // Whatever is not a null, a reference or a tagged primitive must be an object written in
    // place. Runs of nulls are handled by `ReadElements` alone; in a member they end up in
    // `ReadObject`, which rejects them.
    Value ReadSlot(RecordType type, int depth) {
        switch (type) {
        case RecordType::ObjectNull:
            return {};
        case RecordType::MemberReference:
            return Value::Reference(bytes.Int32());
        case RecordType::MemberPrimitiveTyped:
            return ReadPrimitive(ReadPrimitiveType());
        default:
            return Value::Reference(ReadObject(type, depth + 1));
        }
    }

    PrimitiveType ReadPrimitiveType() {
        const PrimitiveType type{bytes.Byte()};
        if (SizeOf(type) == 0 && type != PrimitiveType::Char && type != PrimitiveType::Decimal)
            throw FormatError(fmt::format("The stream holds an unknown primitive type {}", static_cast<int>(type)));
        return type;
    }

    Value ReadPrimitive(PrimitiveType type) {
        // No field can hold a decimal or a character, so their values are only stepped over.
        if (type == PrimitiveType::Decimal) {
            bytes.String();
        } else if (type == PrimitiveType::Char) {
            // The leading ones of the first byte tell the length of a UTF-8 sequence: 0xE2 has
            // three, so two more bytes follow, while 0x41 has none and stands alone.
            const int utf8Length = std::max(std::countl_one(bytes.Byte()), 1);
            bytes.Bytes(utf8Length - 1);
        }
        return Value::Primitive(type, bytes.Unsigned(SizeOf(type)));
    }

    // The whole stream shares one budget, so many short arrays use it up just as one long array
    // does. The comparison comes first because the unsigned subtraction would wrap.
    void SpendSlots(std::size_t count) {
        if (count > slotsLeft)
            throw FormatError(fmt::format("The stream holds more than {} references", maximumReferenceSlots));
        slotsLeft -= count;
    }

    // `Rebuilder` looks objects up with `at`, so a dangling id has to be reported here to surface
    // as a `FormatError`.
    void CheckReferences() const {
        const auto check = [this](ObjectId id) {
            if (!graph.objects.contains(id))
                throw FormatError(fmt::format("The stream refers to object {}, which it does not define", id));
        };
        check(graph.root);
        for (const auto& [id, object] : graph.objects)
            for (const Value& value : object.values)
                if (value.kind == Value::Kind::Reference)
                    check(value.id);
    }

    ByteReader bytes;
    Graph graph;
    std::unordered_set<std::int32_t> libraries;
    std::unordered_map<ObjectId, std::size_t> layoutOfObject; // for the objects that describe their class
    std::size_t slotsLeft = maximumReferenceSlots;
};

} // namespace

Graph ReadGraph(std::string_view stream) {
    return GraphReader(stream).Read();
}

} // namespace Utilities::Nrbf
