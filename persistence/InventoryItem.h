#pragma once
// One wallet entry of the item table, and also the record stored per item.
#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/RecordFormat.h"

namespace zellora {

struct InventoryItem {
    std::string key;
    std::string display;
    int32_t count = 0;
    bool operator==(const InventoryItem&) const = default;
};

template <>
struct RecordTraits<InventoryItem> {
    static constexpr std::string_view typeName = "InventoryItem";
    template <typename V, typename R>
    static void Fields(V& v, R& r) {
        v.String("key", r.key);
        v.String("disPlay", r.display);
        v.Int32("count", r.count);
    }
};

}  // namespace zellora
