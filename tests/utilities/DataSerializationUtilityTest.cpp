/*
 * Loads and saves object graphs through `DataSerializationUtility` and checks what comes back or
 * how it fails. The local structs name their fields in `Describe`, which links them to the members
 * of a stream. Most tests start from the bytes of `sample`, patch or cut them with the small
 * string helpers, and pass the result to `Load`, which writes it to `path` and reads it with a
 * fresh store. With the bypass flag off, bad data throws with its reason; with it on, loading
 * gives a null pointer.
 */
#include "utilities/DataSerializationUtility.h"

#include "host/system/Errors.h"
#include "host/system/Files.h"
#include "support/WorldTest.h"
#include "utilities/NrbfSample.h"

#include <filesystem>

namespace {

using namespace std::string_literals;
using namespace testing;
using Utilities::DataSerializationUtility;

enum class Kind { A, B, C };

struct Item {
    std::string label;
    float weight = 0;

    void Describe(host::Fields& fields) {
        fields("label", label);
        fields("weight", weight);
    }
};

struct Root {
    struct Inner {
        int count = 0;
        bool flag = false;

        void Describe(host::Fields& fields) {
            fields("count", count);
            fields("flag", flag);
        }
    };

    std::string name;
    Kind kind = Kind::A;
    float ratio = 0;
    std::shared_ptr<Inner> inner;
    std::vector<std::shared_ptr<Item>> items;

    void Describe(host::Fields& fields) {
        fields("name", name);
        fields("kind", kind);
        fields("ratio", ratio);
        fields("inner", inner);
        fields("items", items);
    }
};

/// A field of each kind that the sample lacks, and a way to nest without end.
struct Node {
    std::int8_t small = 0;
    double large = 0;
    std::optional<int> maybe;
    std::array<Kind, 2> kinds{};
    std::vector<std::string> words;
    std::vector<std::vector<std::uint16_t>> rows;
    std::vector<Node> children;
    std::shared_ptr<Node> next;

    // The defaulted comparison compares `next` by address, not by what it points to. A node with a
    // `next` could therefore never equal its loaded copy, so a round trip checked with `==` must
    // leave that field empty.
    bool operator==(const Node&) const = default;

    void Describe(host::Fields& fields) {
        fields("small", small);
        fields("large", large);
        fields("maybe", maybe);
        fields("kinds", kinds);
        fields("words", words);
        fields("rows", rows);
        fields("children", children);
        fields("next", next);
    }
};

// Built from a pair of iterators because the stream holds zero bytes, at which a plain C string
// would end.
const std::string sample(std::begin(nrbfSample), std::end(nrbfSample));

// Gives the four bytes as they lie in memory, zeros included. On a little-endian machine, 5
// becomes 05 00 00 00, the order the stream uses.
std::string Int32(std::int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Replaces the first match only, and the two strings may differ in length. If `old` is missing,
// `find` gives `npos` and `replace` throws `std::out_of_range`, so a case can't silently run on
// the unchanged sample.
std::string Changed(std::string stream, const std::string& old, const std::string& replacement) {
    return stream.replace(stream.find(old), old.size(), replacement);
}

/// The sample's header and library (id 2), with other records.
std::string StreamOf(const std::string& records) {
    // Cuts just before the class record with id 1, so the first record passed in should take over
    // that id. The pattern needs the `s` suffix to keep its zero bytes, and 0x0b is the record
    // that ends a stream.
    return sample.substr(0, sample.find("\x05\x01\0\0\0"s)) + records + "\x0b";
}

/// The record of a `Node` whose one member has any type.
std::string NodeWith(int id, const std::string& member) {
    // The member's value is left out: the caller appends it, either as a whole record or as a
    // reference. The length of the name is written as one byte, which holds only for names under
    // 128 characters.
    return "\x05" + Int32(id) + "\x04Node" + Int32(1) + static_cast<char>(member.size()) + member + "\x02" + Int32(2);
}

void ExpectSample(const std::shared_ptr<Root>& root) {
    // A failed assertion leaves only this helper, not the test that called it; here it prevents
    // the dereferences below.
    ASSERT_TRUE(root && root->inner);
    EXPECT_EQ(root->name, "Größe");
    EXPECT_EQ(root->kind, Kind::C);
    EXPECT_EQ(root->ratio, 0.1f);
    EXPECT_THAT(*root->inner, FieldsAre(7, true));
    // The last element is compared by address, so a repeated reference has to load as the same
    // object and not as an equal copy.
    ASSERT_THAT(root->items, ElementsAre(Pointee(FieldsAre("a", 1.5f)), Pointee(FieldsAre("b", -2.0f)), nullptr,
                                         nullptr, root->items.at(0)));
}

class DataSerializationUtilityTest : public WorldTest {
protected:
    template <class T = Root>
    std::shared_ptr<T> Load(const std::string& stream, bool bypass = false) {
        std::filesystem::remove(path); // some file systems flush when a file is written over
        folder.Write("data.bin", stream);
        return DataSerializationUtility<T>(path, false, bypass).Load();
    }

    const std::string path = folder.Path() / "data.bin";
};

TEST_F(DataSerializationUtilityTest, ForeignStreamLoadsAndSurvivesASave) {
    // Reading has to stop at the end record and ignore whatever follows it.
    const auto root = Load(sample + "bytes after the end record");
    ExpectSample(root);

    const DataSerializationUtility<Root> store(path, false);
    EXPECT_TRUE(store.SaveOrCreate(root));
    ExpectSample(store.Load());
    // An enumeration is a class with one 32-bit member, and the two nulls are one run.
    EXPECT_THAT(host::ReadFile(path), AllOf(HasSubstr("\x04Kind\x01\0\0\0\x07value__\0\x08"s), HasSubstr("\x0d\x02")));
}

TEST_F(DataSerializationUtilityTest, EveryKindOfFieldComesBack) {
    // The values sit at the edges: an empty string and an empty row, the largest 16-bit number,
    // and a text of 300 characters, whose length no longer fits the seven bits that one prefix
    // byte carries.
    const Node node{
        -5, 1e300, 3, {Kind::B, Kind::C}, {"", std::string(300, 'x')}, {{1, 65535}, {}}, {{.small = 1}, {}}};
    const DataSerializationUtility<Node> store(path, false);
    store.SaveOrCreate(std::make_shared<Node>(node));
    EXPECT_THAT(store.Load(), Pointee(node));
}

TEST_F(DataSerializationUtilityTest, MembersAreMatchedByName) {
    // Both names have five letters, so the length prefix before the name stays right. The unknown
    // member is skipped, `ratio` keeps its default, and the members after it must still be read in
    // step.
    const auto root = Load(Changed(sample, "ratio", "other"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->ratio, 0);
    EXPECT_EQ(root->items.size(), 5u);
}

TEST_F(DataSerializationUtilityTest, AnotherRootClassGivesNoObject) {
    // The stream itself is sound, so a root of another class is no format error: the result is
    // null even with the bypass off.
    EXPECT_EQ(Load<Item>(sample), nullptr);
}

TEST_F(DataSerializationUtilityTest, UnsoundStreamsAreRefusedWithTheirReason) {
    // The start of the array record for object 6, up to its number of dimensions. The 5 that
    // follows in the cases is the length, which they replace.
    const std::string items = "\x07" + Int32(6) + "\0"s + Int32(1);
    // Each entry pairs a damaged stream with part of the expected message. A text length is stored
    // seven bits to a byte, lowest first: in the `Gr` case, four bytes of 0xff give 28 set bits
    // and the old 7 lands above them, making 0x7fffffff. The run of two nulls raised to nine
    // overruns an array of five.
    const std::pair<std::string, const char*> cases[] = {
        {Changed(sample, items + Int32(5), items + Int32(0x7fffffff)), "more than 1000000 references"},
        {Changed(sample, items + Int32(5), items + Int32(-1)), "negative length"},
        {Changed(sample, "\x04Root" + Int32(5), "\x04Root" + Int32(0x7fffffff)), "ends too early"},
        {Changed(sample, "\x07Gr", "\xff\xff\xff\xff\x07Gr"), "ends too early"},
        {StreamOf("\x0f" + Int32(1) + Int32(0x7fffffff) + "\x09"), "ends too early"},
        {Changed(sample, "\x0d\x02", "\x0d\x09"), "more nulls"},
        {Changed(sample, "\x0d\x02", "\x15\x02"), "record of type 21"},
        {Changed(sample, "\x06" + Int32(11), "\x06" + Int32(10)), "object 10 twice"},
        {Changed(sample, "\x09" + Int32(8), "\x09" + Int32(99)), "object 99, which it does not define"},
        {Changed(sample, "\x09" + Int32(8), "\x09" + Int32(1)), "`items` is of the wrong type"},
        {Changed(sample, "\x04Item\x02\0\0\0\x05"s, "\x04"s + "Evil\x02\0\0\0\x05"s), "`items` is of the wrong type"},
        {Changed(sample, "\x0b\x0aRoot+Inner", "\x08\x0aRoot+Inner"), "`ratio` is of the wrong type"},
    };
    for (const auto& [stream, reason] : cases) {
        EXPECT_THAT([&] { Load(stream); }, ThrowsMessage<host::FormatError>(HasSubstr(reason)));
        EXPECT_EQ(Load(stream, true), nullptr);
    }
}

TEST_F(DataSerializationUtilityTest, DamageAnywhereEndsInAValueOrAnError) {
    for (std::size_t at = 0; at < sample.size(); ++at) {
        // Every proper prefix has to be refused, the empty one included.
        EXPECT_THROW(Load(sample.substr(0, at)), host::FormatError) << at;
        for (const char byte : {'\x00', '\x07', '\x7f', '\xff'}) {
            try {
                // A changed byte may still leave a readable stream, so a value and a `FormatError`
                // both pass; an exception of another type fails the test.
                Load(std::string(sample).replace(at, 1, 1, byte));
            } catch (const host::FormatError&) {
            }
        }
    }
}

TEST_F(DataSerializationUtilityTest, NestingIsBoundedInlineAndThroughReferences) {
    // Builds `length` nodes, each holding the next. Inline, the following record is itself the
    // member's value; by reference, the member names id + 1 and the records stand side by side, so
    // depth appears only once references are followed. Both forms must pass at 64 levels and fail
    // at 65.
    const auto chain = [](int length, bool byReference) {
        std::string records;
        for (int id = 1; id < length; ++id)
            records += NodeWith(id, "next") + (byReference ? "\x09" + Int32(id + 1) : "");
        return StreamOf(records + NodeWith(length, "next") + "\x0a");
    };
    for (const bool byReference : {false, true}) {
        EXPECT_TRUE(Load<Node>(chain(64, byReference)));
        EXPECT_THAT([&] { Load<Node>(chain(65, byReference)); },
                    ThrowsMessage<host::FormatError>(HasSubstr("64 levels")));
    }
}

TEST_F(DataSerializationUtilityTest, RepeatedReferencesCannotFillTheMemory) {
    // The three prefix bytes encode 1 << 14, or 16,384 characters. With 10,000 entries naming the
    // same text, a stream of about 66 KB would grow to some 164 million characters if each entry
    // got its own copy.
    std::string words =
        "\x11" + Int32(3) + Int32(10'000) + "\x06" + Int32(4) + "\x80\x80\x01" + std::string(1 << 14, 'x');
    for (int i = 1; i < 10'000; ++i)
        words += "\x09" + Int32(4);
    EXPECT_THAT([&] { Load<Node>(StreamOf(NodeWith(1, "words") + words)); },
                ThrowsMessage<host::FormatError>(HasSubstr("repeats")));
}

TEST_F(DataSerializationUtilityTest, ResourceIsReplacedOnlyByASaveThatWorks) {
    UseEmptyResources();
    const DataSerializationUtility<Node> store("Saves/Node", true, true);
    EXPECT_EQ(store.Load(), nullptr);
    // The first round creates the resource and the second replaces it.
    for (const std::int8_t value : {1, 2}) {
        EXPECT_TRUE(store.SaveOrCreate(std::make_shared<Node>(Node{.small = value})));
        EXPECT_EQ(store.Load()->small, value);
    }
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "resources/Saves/Node.bytes"));

    // Wraps a node 100 times, past the 64 levels that loading accepts. The save has to report
    // failure and leave the stored 2 untouched, which the last line of the test checks.
    std::shared_ptr<Node> tooDeep;
    for (int i = 0; i < 100; ++i)
        tooDeep = std::make_shared<Node>(Node{.next = tooDeep});
    EXPECT_FALSE(store.SaveOrCreate(tooDeep));
    EXPECT_FALSE(store.Delete());
    EXPECT_THAT(TakeErrors(), ElementsAre("You can't delete a resource file, use normal path finding instead!"));
    NewWorld();
    EXPECT_EQ(store.Load()->small, 2);
}

TEST_F(DataSerializationUtilityTest, DeleteTakesTheCompanionAndMissingFilesAreReported) {
    folder.Write("data.bin", sample);
    folder.Write("data.bin.meta", "");
    const DataSerializationUtility<Root> store(path, false);
    EXPECT_TRUE(store.Delete());
    EXPECT_FALSE(std::filesystem::exists(path + ".meta"));

    // Both the data file and its companion are gone by now. Loading and deleting then report the
    // missing file with different exception types, while a store that bypasses errors just returns
    // false.
    EXPECT_THAT([&] { store.Load(); }, ThrowsMessage<std::invalid_argument>("The file (" + path + ") doesn't exist"));
    EXPECT_THAT([&] { store.Delete(); },
                ThrowsMessage<std::runtime_error>("We couldn't delete (" + path + "), as it doesn't exist!"));
    EXPECT_FALSE(DataSerializationUtility<Root>(path, false, true).Delete());
}

TEST_F(DataSerializationUtilityTest, DirectoryIsMadeAtOnceAndABadOneIsNeverBypassed) {
    // Constructing the store is enough to create the folders; nothing is saved.
    DataSerializationUtility<Root>(folder.Path() / "a/b/data.bin", false);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "a/b"));

    // A plain file stands where the directory should be, and the next case has no directory part
    // at all. Both throw from the constructor although the bypass flag is set.
    EXPECT_THROW(DataSerializationUtility<Root>(folder.Write("file", "") / "data.bin", false, true),
                 std::invalid_argument);
    EXPECT_THROW(DataSerializationUtility<Root>("data.bin", false, true), std::invalid_argument);
}

} // namespace
