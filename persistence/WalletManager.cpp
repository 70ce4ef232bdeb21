/*
 * Keeps item counts by reading, changing and rewriting one saved record per key; the class itself
 * holds no running count. Use and both Gain overloads end in Change, which fetches the record
 * through ReadOrStart, adds a signed delta, saves, and only then tells the listeners. ReadOrStart
 * falls back on InitInventory, which saves the table entry as the first record, so a table count
 * matters only until a record exists. Instance fills the table once and keeps it until Unload.
 */
#include "persistence/WalletManager.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneState.h"
#include "persistence/SaveSystem.h"

namespace zellora {
namespace {

// The loaded settings asset, kept by the scene.
struct HeldWallet {
    // Null until Instance first runs, and again after Unload.
    std::unique_ptr<WalletManager> held;
};
std::unique_ptr<WalletManager>& Held() {
    return eng::ActiveState<HeldWallet>().held;
}

// Reads and writes must both build the name here: "hint" gives "wallet_hint", and a changed prefix
// would no longer find the records already saved.
std::string RecordKey(const std::string& key) {
    return "wallet_" + key;
}

}  // namespace

// Handles start at 1 and only count up, so a removed listener's handle is not given to a later
// one.
int ChangeEvent::Add(Listener listener) {
    int handle = _next++;
    _listeners.emplace_back(handle, std::move(listener));
    return handle;
}

void ChangeEvent::Remove(int handle) {
    std::erase_if(_listeners, [&](const auto& l) { return l.first == handle; });
}

void ChangeEvent::Invoke(const std::string& key) const {
    // Iterates over a copy because a listener may call Add or Remove, which would invalidate
    // iterators into _listeners.
    auto copy = _listeners;
    for (const auto& l : copy) {
        // Calling an empty std::function throws, so empty ones are skipped.
        if (l.second) l.second(key);
    }
}

eng::Result<std::vector<InventoryItem>> WalletManager::FromJson(const nlohmann::json& json) {
    if (!json.is_object() || !json.contains("inventoryItem") || !json["inventoryItem"].is_array())
        return eng::Fail("not an object with an \"inventoryItem\" array");
    std::vector<InventoryItem> items;
    for (const auto& e : json["inventoryItem"]) {
        // Types are checked before any value is read, because the JSON library throws on a
        // mismatched conversion. One bad entry fails the whole table; items.size() is its index,
        // since each earlier entry added exactly one item.
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string() ||
            (e.contains("disPlay") && !e["disPlay"].is_string()) ||
            (e.contains("count") && !e["count"].is_number_integer()))
            return eng::Fail("inventoryItem[" + std::to_string(items.size()) +
                             "] is not {\"key\", \"disPlay\", \"count\"}");
        int64_t count = e.value("count", int64_t{0});
        // The unsigned test comes first because a huge value wraps in the int64_t above:
        // 18446744073709551615 would become -1 and pass the range check.
        if ((e.contains("count") && e["count"].is_number_unsigned() &&
             e["count"].get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())) ||
            count < std::numeric_limits<int32_t>::min() || count > std::numeric_limits<int32_t>::max())
            return eng::Fail("inventoryItem[" + std::to_string(items.size()) + "].count " +
                             e["count"].dump() + " is outside the 32-bit range");
        items.push_back(
            {e["key"].get<std::string>(), e.value("disPlay", std::string()), static_cast<int32_t>(count)});
    }
    return items;
}

WalletManager& WalletManager::Instance() {
    auto& held = Held();
    if (held) return *held;
    // The instance is stored before loading, so a failed load is logged once and later calls
    // return the fallback table.
    held = std::make_unique<WalletManager>();
    auto settings = eng::Resources::LoadSettings("WalletManager");
    eng::Result<std::vector<InventoryItem>> items =
        settings ? FromJson(*settings) : eng::Fail("there is no readable asset of that name");
    if (items) {
        held->inventoryItem = std::move(items).Value();
    } else {
        // Without its table the wallet would count nothing; the shipped table starts with 3 hints.
        eng::Log::Error("WalletManager: cannot load the settings asset \"WalletManager\": " + items.Error() +
                        "; using the built-in item table");
        held->inventoryItem = {{"hint", "Hint", 3}};
    }
    return *held;
}

// References obtained from Instance dangle after this, and the listeners in OnChange go too; saved
// records stay.
void WalletManager::Unload() {
    Held().reset();
}

std::optional<InventoryItem> WalletManager::InitInventory(const std::string& key) {
    auto it = std::find_if(inventoryItem.begin(), inventoryItem.end(),
                           [&](const InventoryItem& e) { return e.key == key; });
    if (it == inventoryItem.end()) {
        eng::Log::Error("WalletManager: no item \"" + key + "\" in the item table");
        return std::nullopt;
    }
    if (!SaveSystem::Save(*it, RecordKey(key))) return std::nullopt;
    // Reads the record back, so the caller gets what a later query will see.
    return SaveSystem::Load<InventoryItem>(RecordKey(key));
}

std::optional<InventoryItem> WalletManager::ReadOrStart(const std::string& key) {
    if (auto record = SaveSystem::Load<InventoryItem>(RecordKey(key))) return record;
    return InitInventory(key);
}

int WalletManager::GetItemCount(const std::string& key) {
    auto record = ReadOrStart(key);
    return record ? record->count : 0;
}

// Counts may go below zero: 3 with Use of 5 stores -2.
void WalletManager::Change(const std::string& key, int64_t delta) {
    auto record = ReadOrStart(key);
    if (!record) return;
    // The sum is 64-bit, so two 32-bit operands cannot overflow it: 2147483640 + 10 gives
    // 2147483650, which is then cut to 2147483647.
    int64_t next = record->count + delta;
    // A count past the 32-bit range would wrap to a wrong value; it stops at the bound instead.
    if (next > std::numeric_limits<int32_t>::max() || next < std::numeric_limits<int32_t>::min()) {
        eng::Log::Error("WalletManager: count of \"" + key +
                        "\" would leave the 32-bit range; kept at the bound");
        next = std::clamp<int64_t>(next, std::numeric_limits<int32_t>::min(),
                                   std::numeric_limits<int32_t>::max());
    }
    record->count = static_cast<int32_t>(next);
    // A failed save returns before the listeners hear of a change that was not stored.
    if (!SaveSystem::Save(*record, RecordKey(key))) return;
    if (!OnChange.Empty()) OnChange.Invoke(key);
}

void WalletManager::Use(const std::string& key, int count) {
    // Widened before negating, since -2147483648 has no positive counterpart in 32 bits.
    Change(key, -static_cast<int64_t>(count));
}

void WalletManager::Gain(const std::string& key, int count) {
    Change(key, count);
}

void WalletManager::Gain(const std::vector<std::any>& obj) {
    // The pointer form of any_cast gives null on another type instead of throwing. The size test
    // keeps obj[0] and obj[1] from being touched in a shorter list.
    const auto* keys = obj.size() == 2 ? std::any_cast<std::vector<std::string>>(&obj[0]) : nullptr;
    const auto* amounts = obj.size() == 2 ? std::any_cast<std::vector<int32_t>>(&obj[1]) : nullptr;
    if (keys == nullptr || amounts == nullptr) {
        eng::Log::Error("WalletManager: a reward list is [keys (strings), amounts (Int32)]; nothing gained");
        return;
    }
    // Checked before the first Gain so that a short list grants nothing rather than a part.
    // Surplus amounts are ignored.
    if (amounts->size() < keys->size()) {
        eng::Log::Error("WalletManager: a reward list with " + std::to_string(keys->size()) + " keys but " +
                        std::to_string(amounts->size()) + " amounts; nothing gained");
        return;
    }
    // Each key is saved and announced separately; a repeated key adds up, so "hint" with 1 and
    // again with 2 gains 3.
    for (size_t i = 0; i < keys->size(); ++i) Gain((*keys)[i], (*amounts)[i]);
}

std::string WalletManager::GetInventoryDisplay(const std::string& key) const {
    for (const InventoryItem& e : inventoryItem) {
        if (e.key == key) return e.display;
    }
    return {};
}

}  // namespace zellora
