#pragma once
// Where each object of a binary object stream lies, from one pass that keeps no objects: a large
// stream's parts are then read when needed. An object's records and those they reach make a
// stream of their own (SubStream) that Read takes whole, with every check it makes; one record's
// members can be looked at alone (Object, Elements). The pass follows the records' layout only:
// what it cannot follow fails, and the caller reads the whole stream instead.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace zellora::nrbf {

// One member value or array element as the stream gives it.
struct Item {
    enum class Kind : uint8_t { Null, Primitive, Ref };
    Kind kind = Kind::Null;
    // Primitive: the value (Boolean 0/1, integers; others as their raw bits).
    int64_t value = 0;
    // Ref: the object's id (a reference, or a record written in place).
    int32_t id = 0;
    // A string written in place: its text.
    std::string_view text;
    bool isString = false;
};

// The members of one object record.
struct ObjectItems {
    std::string_view className;
    std::vector<std::string_view> memberNames;
    std::vector<Item> values;

    // The value of `member`, or null when the class has no such member.
    const Item* Find(std::string_view member) const;
};

class StreamIndex {
public:
    // Indexes `bytes`, which must outlive the index.
    static eng::Result<StreamIndex> Build(std::span<const uint8_t> bytes);

    StreamIndex();
    StreamIndex(StreamIndex&&) noexcept;
    StreamIndex& operator=(StreamIndex&&) noexcept;
    ~StreamIndex();

    int32_t RootId() const;
    // The records of object `id` and of everything it reaches, with those spelling out their
    // classes and the libraries they name, in stream order under a header whose root is `id`.
    eng::Result<std::vector<uint8_t>> SubStream(int32_t id) const;
    // The members of the object record `id`.
    eng::Result<ObjectItems> Object(int32_t id) const;
    // The elements of the object or string array `id`; a run of nulls gives one null each.
    eng::Result<std::vector<Item>> Elements(int32_t id) const;
    // The text of the string record `id`.
    eng::Result<std::string_view> String(int32_t id) const;

    struct State;

private:
    std::unique_ptr<State> _s;
};

}  // namespace zellora::nrbf
