/*
 * Holds a byte container to the behaviour of a std::vector of bytes, which serves as the model.
 * One helper fills an array with 1, 2, 3 and so on, and another compares contents and size with
 * the model after a change. Edits, copies, moves, assignments and comparisons run at lengths on
 * both sides of the inline capacity.
 */
#include "core/board/ByteArray.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace zellora {
namespace {

using Model = std::vector<uint8_t>;

// Grows the array one push_back at a time, so a long fill also passes through the change of
// storage. The bytes are 1 to n; the largest n used here is 64, so none wraps to 0.
ByteArray Filled(size_t n) {
    ByteArray a;
    for (size_t i = 0; i < n; ++i) a.push_back(static_cast<uint8_t>(i + 1));
    return a;
}

void ExpectSame(const ByteArray& a, const Model& m, const std::string& what) {
    EXPECT_EQ(Model(a.begin(), a.end()), m) << what;
    EXPECT_EQ(a.size(), m.size()) << what;
}

// Each edit is done to a ByteArray and to a vector of bytes alike, at sizes on both sides of the
// inline capacity, so every move between the object's own bytes and a heap block is crossed.
TEST(ByteArrayTest, EditsMatchAVectorAcrossTheInlineCapacity) {
    struct Edit {
        const char* name;
        std::function<void(ByteArray&)> onArray;
        std::function<void(Model&)> onModel;
    };
    const std::vector<Edit> edits = {
        {"push 20",
         [](ByteArray& a) {
             for (int i = 0; i < 20; ++i) a.push_back(9);
         },
         [](Model& m) {
             for (int i = 0; i < 20; ++i) m.push_back(9);
         }},
        {"insert 3 at front", [](ByteArray& a) { a.insert(a.begin(), 3, 7); },
         [](Model& m) { m.insert(m.begin(), 3, 7); }},
        {"insert its own bytes in the middle",
         [](ByteArray& a) { a.insert(a.begin() + static_cast<long>(a.size() / 2), a.begin(), a.end()); },
         [](Model& m) {
             // A vector may not insert a range of its own elements, so the model reads from a
             // copy. The ByteArray gets its own iterators and must keep the source bytes intact
             // while it makes room.
             Model copy = m;
             m.insert(m.begin() + static_cast<long>(m.size() / 2), copy.begin(), copy.end());
         }},
        {"erase the first half",
         [](ByteArray& a) { a.erase(a.begin(), a.begin() + static_cast<long>(a.size() / 2)); },
         [](Model& m) { m.erase(m.begin(), m.begin() + static_cast<long>(m.size() / 2)); }},
        {"resize to 30 with 5", [](ByteArray& a) { a.resize(30, 5); }, [](Model& m) { m.resize(30, 5); }},
        {"resize to 2", [](ByteArray& a) { a.resize(2); }, [](Model& m) { m.resize(2); }},
        {"assign its own tail",
         [](ByteArray& a) { a.assign(a.begin() + static_cast<long>(a.size() / 3), a.end()); },
         [](Model& m) { m.assign(m.begin() + static_cast<long>(m.size() / 3), m.end()); }},
        {"assign 40 of 3", [](ByteArray& a) { a.assign(40, 3); }, [](Model& m) { m.assign(40, 3); }},
        {"clear", [](ByteArray& a) { a.clear(); }, [](Model& m) { m.clear(); }},
    };
    // Every edit starts from a fresh array, so edits do not build on one another. From 0 or 1 the
    // half index is 0 and erasing the first half removes nothing; from 40 the resize to 30 cuts
    // and the fill byte 5 goes unused.
    for (size_t start : {0, 1, 15, 16, 17, 40}) {
        for (const Edit& e : edits) {
            ByteArray a = Filled(start);
            Model m(a.begin(), a.end());
            e.onArray(a);
            e.onModel(m);
            ExpectSame(a, m, std::string(e.name) + " from " + std::to_string(start));
        }
    }
}

TEST(ByteArrayTest, CopiesAreApartAndMovesLeaveTheSourceEmpty) {
    for (size_t n : {0, 5, 16, 17, 64}) {
        ByteArray a = Filled(n);
        ByteArray copy = a;
        // An empty array has no byte to write. 200 differs from the 1 that Filled puts first, so a
        // copy sharing its bytes would show up in a.
        if (n > 0) copy[0] = 200;
        EXPECT_EQ(a, Filled(n)) << "copy of " << n;
        ByteArray moved = std::move(a);
        EXPECT_TRUE(a.empty());
        EXPECT_EQ(moved, Filled(n));
        // The moved-from array is usable again.
        a.push_back(1);
        EXPECT_EQ(a, ByteArray({1}));
        ByteArray other = Filled(3);
        std::swap(other, moved);
        EXPECT_EQ(other, Filled(n));
        EXPECT_EQ(moved, Filled(3));
        // The reference names copy itself, so the next line is a self-assignment, which must not
        // lose the contents.
        const ByteArray& same = copy;
        copy = same;
        EXPECT_EQ(copy.size(), n);
    }
}

TEST(ByteArrayTest, TakesEveryLengthOfBytesWhole) {
    // Short copies go word by word: every length up to past the inline capacity, into an array
    // that held longer or shorter bytes before.
    for (size_t n = 0; n <= 40; ++n) {
        Model m(n);
        // The values stay at 161 or above while Filled(30) ends at 30, so a stale byte cannot pass
        // for a copied one.
        for (size_t i = 0; i < n; ++i) m[i] = static_cast<uint8_t>(200 - i);
        ByteArray fresh(m);
        ExpectSame(fresh, m, "new of " + std::to_string(n));
        for (size_t before : {0, 10, 30}) {
            ByteArray a = Filled(before);
            a.assign(std::span<const uint8_t>(m));
            ExpectSame(a, m, "assign of " + std::to_string(n) + " over " + std::to_string(before));
        }
    }
}

TEST(ByteArrayTest, ComparesAsAVectorOfBytes) {
    EXPECT_EQ(ByteArray({1, 2, 3}), ByteArray(Model{1, 2, 3}));
    EXPECT_NE(ByteArray({1, 2}), ByteArray({1, 2, 3}));
    EXPECT_LT(ByteArray({1, 2}), ByteArray({1, 2, 3}));
    EXPECT_LT(ByteArray({1, 2, 3}), ByteArray({1, 3}));
    EXPECT_EQ(ByteArray(), ByteArray(Model{}));
    EXPECT_EQ(Filled(20), Filled(20));
    // Ordered as the vectors are: bytes unsigned, a prefix first, long arrays to their last byte.
    const std::vector<Model> cases = {{}, {0}, {1, 2}, {1, 2, 3}, {1, 3}, {100}, {200}, {255, 0}};
    // The pair 200 and 100 catches a signed comparison, where 200 would count as -56 and come
    // first.
    for (const Model& a : cases)
        for (const Model& b : cases)
            EXPECT_EQ(ByteArray(a) <=> ByteArray(b), a <=> b) << a.size() << " vs " << b.size();
    // The first 19 bytes are equal, so only the last one, 20 against 0, decides.
    ByteArray longer = Filled(20), changed = Filled(20);
    changed[19] = 0;
    EXPECT_GT(longer, changed);
    EXPECT_LT(Filled(19), Filled(20));
}

}  // namespace
}  // namespace zellora
