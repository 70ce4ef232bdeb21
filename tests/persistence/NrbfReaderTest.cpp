#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ResultValue.h"
#include "persistence/StreamBuilder.h"
#include "persistence/nrbf/Json.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

namespace zellora::nrbf {
namespace {

using test::FixturePath;
using test::ReadFile;
using test::StreamBuilder;
using test::ValueOf;

const char* const kFixtures[] = {
    "catalogue-empty",
    "catalogue-strings",
    "catalogue-large",
    "record-GameInfoManager+GameInfoRecord",
    "record-GameInfoManager+OptionRecord",
    "record-InventoryItem",
    "record-Level+Record",
    "record-Package+Record",
};

std::string ReadText(const std::string& path) {
    auto b = ReadFile(path);
    return std::string(b.begin(), b.end());
}

class NrbfFixture : public ::testing::TestWithParam<const char*> {};

// The reference streams read back to exactly the JSON their writer read back.
TEST_P(NrbfFixture, ReadsToTheReferenceJson) {
    std::string name = GetParam();
    auto bytes = ReadFile(FixturePath(name + ".bin"));
    ASSERT_FALSE(bytes.empty());
    Graph g = ValueOf(Read(bytes));
    EXPECT_EQ(ValueOf(ToCanonicalJson(g)), ReadText(FixturePath(name + ".json")));
    // A graph that points into the stream instead of a copy reads the same.
    EXPECT_EQ(ValueOf(ToCanonicalJson(ValueOf(ReadBorrowed(bytes)))), ReadText(FixturePath(name + ".json")));
}

// Our writer follows the same layout as the reference writer, so a graph read from a reference
// stream is written back byte for byte; and what we write reads back to the same JSON.
TEST_P(NrbfFixture, WritesBackTheSameBytes) {
    std::string name = GetParam();
    auto bytes = ReadFile(FixturePath(name + ".bin"));
    Graph g = ValueOf(Read(bytes));
    auto written = ValueOf(Write(g));
    EXPECT_EQ(written, bytes);
    EXPECT_EQ(ValueOf(ToCanonicalJson(ValueOf(Read(written)))), ValueOf(ToCanonicalJson(g)));
}

INSTANTIATE_TEST_SUITE_P(References, NrbfFixture, ::testing::ValuesIn(kFixtures), [](const auto& info) {
    std::string s = info.param;
    for (char& c : s) {
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return s;
});

// A class Box { string name; object item; Box other; int n } as several writers lay it out.
StreamBuilder BoxClass(int32_t id, int32_t library) {
    StreamBuilder s;
    s.U8(5).I32(id).Str("Box").I32(4).Str("name").Str("item").Str("other").Str("n");
    s.U8(1).U8(2).U8(4).U8(0).Str("Box").I32(library).U8(8).I32(library);
    return s;
}

void Append(StreamBuilder& to, const StreamBuilder& from) {
    to.bytes.insert(to.bytes.end(), from.bytes.begin(), from.bytes.end());
}

TEST(NrbfReader, ForwardReferencesSharedInstancesAndSparseIds) {
    // Root 50 refers forward to 7; object 7 and the root share the string 900.
    StreamBuilder s;
    s.Header(50).Library(3, "Some.Other.Library, Version=9.9");
    Append(s, BoxClass(50, 3));
    s.String(900, "shared").Ref(900).Ref(7).I32(1);
    s.U8(1).I32(7).I32(50).Ref(900).Null().Ref(50).I32(2);
    s.End();
    Graph g = ValueOf(Read(s.bytes));
    const Node& root = g.nodes[g.root];
    EXPECT_EQ(g.ClassOf(root).name, "Box");
    auto rootValues = g.Values(root);
    ASSERT_TRUE(rootValues[2].IsRef());
    const Node& other = g.nodes[rootValues[2].node];
    auto otherValues = g.Values(other);
    EXPECT_EQ(other.id, 7);
    // The very same string node, and the cycle back to the root is kept as a reference.
    EXPECT_EQ(otherValues[0].node, rootValues[0].node);
    EXPECT_EQ(otherValues[2].node, g.root);
    EXPECT_EQ(g.Data(g.nodes[rootValues[1].node]), "shared");
    eng::Result<std::string> json = ToCanonicalJson(g);
    EXPECT_FALSE(json);
    EXPECT_NE(json.Error().find("contains itself"), std::string::npos) << json.Error();
}

// Ids up to the stream's length live in a flat table that grows by doubling; an id beyond the length
// is kept apart, and stays found once the table has grown past it.
TEST(NrbfReader, AnIdBeyondTheStreamLengthIsFoundAfterTheTableGrows) {
    StreamBuilder s;
    s.Header(1).U8(16).I32(1).I32(1).Ref(70);
    s.String(20, "a").String(45, "b").String(50, "c").String(70, "d").End();
    ASSERT_LT(s.bytes.size(), 70u);
    Graph g = ValueOf(Read(s.bytes));
    auto elements = g.Values(g.nodes[g.root]);
    ASSERT_TRUE(elements[0].IsRef());
    EXPECT_EQ(g.Data(g.nodes[elements[0].node]), "d");
}

// A library may be declared after the first record that names it, as long as the stream declares
// it somewhere; its id is resolved once the whole stream is read.
TEST(NrbfReader, ALibraryDeclaredAfterItsFirstUse) {
    StreamBuilder s;
    s.Header(1);
    Append(s, BoxClass(1, 3));
    s.String(2, "late").Null().Null().I32(5);
    s.Library(3, "Declared.Later");
    // A second class of the same library, declared after it, shares the library.
    s.U8(5).I32(4).Str("Tag").I32(0).I32(3);
    s.End();
    Graph g = ValueOf(Read(s.bytes));
    ASSERT_EQ(g.classes.size(), 2u);
    ASSERT_GE(g.classes[0].library, 0);
    EXPECT_EQ(g.libraries[static_cast<size_t>(g.classes[0].library)], "Declared.Later");
    EXPECT_EQ(g.classes[0].memberTypes[2].library, g.classes[0].library);
    EXPECT_EQ(g.classes[1].library, g.classes[0].library);
    EXPECT_EQ(ValueOf(ToCanonicalJson(g)), "{\"name\":\"late\",\"item\":null,\"other\":null,\"n\":5}\n");
    // Written back, the library comes first, and reads the same.
    EXPECT_EQ(ValueOf(ToCanonicalJson(ValueOf(Read(ValueOf(Write(g)))))), ValueOf(ToCanonicalJson(g)));
}

TEST(NrbfReader, UntypedSystemAndInlineRecords) {
    StreamBuilder s;
    s.Header(1);
    // ClassWithMembers (no types): every member is a record, primitives boxed.
    s.Library(2, "L");
    s.U8(3).I32(1).Str("Loose").I32(4).Str("a").Str("b").Str("c").Str("d").I32(2);
    s.U8(8).U8(8).I32(-5);
    // An inline system class with typed members.
    s.U8(4).I32(5).Str("System.Thing").I32(1).Str("flag").U8(0).U8(1).U8(1);
    // Single object array with a null run, single string array and jagged byte array.
    s.U8(16).I32(6).I32(4).String(8, "x").U8(13).U8(2).U8(8).U8(2).U8(200);
    s.U8(7).I32(9).U8(1).I32(1).I32(2).U8(7).U8(2);
    s.Ref(10).Null();
    s.U8(15).I32(10).I32(3).U8(2).U8(1).U8(2).U8(3);
    s.End();
    Graph g = ValueOf(Read(s.bytes));
    EXPECT_EQ(ValueOf(ToCanonicalJson(g)),
              "{\"a\":-5,\"b\":{\"flag\":true},\"c\":[\"x\",null,null,200],\"d\":[[1,2,3],null]}\n");
    EXPECT_FALSE(g.classes[0].hasTypes);
    EXPECT_EQ(g.classes[1].library, -1);
}

TEST(NrbfReader, ListItemsBeyondSizeAreNotShown) {
    StreamBuilder s;
    s.Header(1);
    s.U8(4).I32(1).Str("System.Collections.Generic.List`1[[System.String, mscorlib]]").I32(3);
    s.Str("_items").Str("_size").Str("_version").U8(6).U8(0).U8(0).U8(8).U8(8);
    s.Ref(3).I32(1).I32(4);
    s.U8(17).I32(3).I32(300).String(4, "only").U8(14).I32(299);
    s.End();
    Graph g = ValueOf(Read(s.bytes));
    EXPECT_EQ(ValueOf(ToCanonicalJson(g)), "[\"only\"]\n");
    // The long null run is written back as one record.
    EXPECT_EQ(ValueOf(Write(g)).size(), s.bytes.size());
}

struct BadStream {
    const char* what;
    StreamBuilder stream;
    const char* message;
};

StreamBuilder Head() {
    return StreamBuilder().Header(1);
}

std::vector<BadStream> BadStreams() {
    std::vector<BadStream> v;
    v.push_back({"empty", StreamBuilder(), "offset 0: empty stream"});
    v.push_back({"no header", StreamBuilder().U8(0x42).I32(1),
                 "offset 0: not a binary object stream: the first record is record type 66"});
    v.push_back({"version", StreamBuilder().U8(0).I32(1).I32(-1).I32(2).I32(0).End(),
                 "unsupported stream version 2.0"});
    v.push_back(
        {"no end", Head().String(1, "a"), "offset 24: truncated stream: the message end record is missing"});
    v.push_back({"truncated string", Head().U8(6).I32(1).U8(9).U8('a'),
                 "offset 23: truncated stream: string needs 9 bytes, only 1 remain"});
    v.push_back({"huge string length", Head().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).End(),
                 "string needs 2147483647 bytes"});
    v.push_back({"bad length prefix", Head().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F).End(),
                 "invalid length prefix"});
    v.push_back({"invalid utf8", Head().U8(6).I32(1).U8(2).U8(0xC3).U8('(').End(),
                 "offset 23: invalid UTF-8 in string"});
    v.push_back({"huge array", Head().U8(15).I32(1).I32(0x7FFFFFFF).U8(2).End(),
                 "array length 2147483647 exceeds the limit"});
    v.push_back(
        {"array past end", Head().U8(15).I32(1).I32(1000).U8(8).End(), "array elements needs 4000 bytes"});
    v.push_back({"negative length", Head().U8(16).I32(1).I32(-1).End(), "negative array length -1"});
    v.push_back({"huge null run", Head().U8(16).I32(1).I32(2).U8(14).I32(0x7FFFFFFF).End(),
                 "a null run reaches past the end of the array"});
    v.push_back({"huge member count", Head().U8(4).I32(1).Str("C").I32(0x40000000).End(),
                 "member count 1073741824 exceeds the"});
    v.push_back({"rank", Head().U8(7).I32(1).U8(0).I32(3).End(), "invalid array rank 3"});
    v.push_back({"bad bool", Head().U8(4).I32(1).Str("C").I32(1).Str("b").U8(0).U8(1).U8(7).End(),
                 "offset 32: invalid Boolean value 7"});
    v.push_back({"bad primitive", Head().U8(4).I32(1).Str("C").I32(1).Str("b").U8(0).U8(4).End(),
                 "invalid primitive type 4 of member type"});
    v.push_back({"bad binary type", Head().U8(4).I32(1).Str("C").I32(1).Str("b").U8(9).End(),
                 "invalid binary type 9"});
    v.push_back({"unknown library", Head().U8(5).I32(1).Str("C").I32(0).I32(7).End(),
                 "library id 7 was never declared"});
    v.push_back({"unknown metadata", Head().U8(1).I32(1).I32(4).End(),
                 "class metadata id 4 refers to no earlier class record"});
    v.push_back({"dangling", Head().U8(16).I32(1).I32(1).Ref(44).End(),
                 "offset 26: reference to object id 44, which the stream never defines"});
    v.push_back(
        {"no root", StreamBuilder().Header(2).String(1, "a").End(), "the root object id 2 is never defined"});
    v.push_back({"duplicate id", Head().String(1, "a").String(1, "b").End(),
                 "offset 24: object id 1 is defined twice"});
    v.push_back({"trailing", Head().String(1, "a").End().U8(0).U8(0),
                 "offset 25: 2 trailing bytes after the message end record"});
    v.push_back(
        {"top-level null", Head().Null().End(), "offset 17: unexpected ObjectNull record at top level"});
    v.push_back({"method call", Head().U8(16).I32(1).I32(1).U8(21).End(),
                 "unexpected MethodCall record where a value belongs"});
    v.push_back({"string member holds class",
                 Head().U8(4).I32(1).Str("C").I32(1).Str("s").U8(1).U8(4).I32(2).Str("D").I32(0).End(),
                 "type mismatch: a SystemClassWithMembersAndTypes record where the declared type is String"});
    v.push_back(
        {"null run over primitive",
         Head().U8(4).I32(1).Str("C").I32(2).Str("s").Str("n").U8(1).U8(0).U8(8).U8(13).U8(2).I32(0).End(),
         "a null run covers the primitive member 'n'"});
    // Nesting: a chain of inline objects deeper than the limit.
    StreamBuilder deep = Head();
    deep.U8(4).I32(1).Str("N").I32(1).Str("next").U8(2);
    for (int i = 2; i < 100; ++i) deep.U8(1).I32(i).I32(1);
    v.push_back({"nesting", deep, "records nested deeper than 64"});
    return v;
}

TEST(NrbfReader, BadStreamsNameWhatAndWhere) {
    for (const BadStream& b : BadStreams()) {
        eng::Result<Graph> g = Read(b.stream.bytes);
        EXPECT_FALSE(g) << b.what;
        EXPECT_NE(g.Error().find(b.message), std::string::npos) << b.what << ": " << g.Error();
    }
}

// Every cut of a reference stream is refused with a message, never read as something else.
TEST(NrbfReader, EveryTruncationIsAnError) {
    for (const char* name : {"record-InventoryItem.bin", "catalogue-strings.bin"}) {
        auto bytes = ReadFile(FixturePath(name));
        for (size_t n = 0; n < bytes.size(); ++n) {
            eng::Result<Graph> g = Read(std::span(bytes.data(), n));
            ASSERT_FALSE(g) << name << " cut at " << n;
            ASSERT_EQ(g.Error().rfind("offset ", 0), 0u) << g.Error();
        }
    }
}

// Flipped bits either still read (a changed value) or give a message; any graph that reads also
// prints and writes. Under the sanitizers this also shows no out-of-bounds access.
TEST(NrbfReader, FlippedBitsNeverCrash) {
    struct Case {
        const char* file;
        size_t firstBytes;
        std::vector<int> bits;
    };
    // Every bit of a record; two bits of each byte of a catalogue's class records and first packages.
    const Case cases[] = {{"record-InventoryItem.bin", 1 << 20, {0, 1, 2, 3, 4, 5, 6, 7}},
                          {"catalogue-strings.bin", 1500, {0, 7}}};
    for (const Case& c : cases) {
        auto bytes = ReadFile(FixturePath(c.file));
        size_t errors = 0;
        for (size_t i = 0; i < std::min(bytes.size(), c.firstBytes); ++i) {
            for (int bit : c.bits) {
                auto copy = bytes;
                copy[i] ^= static_cast<uint8_t>(1 << bit);
                eng::Result<Graph> g = Read(copy);
                if (!g) {
                    ++errors;
                    EXPECT_EQ(g.Error().rfind("offset ", 0), 0u) << g.Error();
                    continue;
                }
                // A graph with no JSON form or that the writer refuses is said, not thrown.
                if (eng::Result<std::string> json = ToCanonicalJson(*g); !json) {
                    EXPECT_FALSE(json.Error().empty());
                }
                if (eng::Result<std::vector<uint8_t>> again = Write(*g); again) {
                    EXPECT_TRUE(Read(*again)) << c.file << " bit " << bit << " of byte " << i;
                }
            }
        }
        EXPECT_GT(errors, 0u) << c.file;
    }
}

TEST(NrbfReader, LimitsBoundTheGraph) {
    // 16 arrays of 1000 nulls: 6 bytes each in the stream, 16000 values in memory.
    StreamBuilder s = Head();
    s.U8(16).I32(1).I32(16);
    for (int i = 0; i < 16; ++i) s.Ref(100 + i);
    for (int i = 0; i < 16; ++i) s.U8(16).I32(100 + i).I32(1000).U8(14).I32(1000);
    s.End();
    EXPECT_TRUE(Read(s.bytes));
    ReadLimits tight;
    tight.maxSlots = 10000;
    eng::Result<Graph> g = Read(s.bytes, tight);
    EXPECT_FALSE(g);
    EXPECT_NE(g.Error().find("the graph holds more than 10000 values"), std::string::npos) << g.Error();
}

}  // namespace
}  // namespace zellora::nrbf
