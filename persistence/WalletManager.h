#pragma once
// The wallet: item counts, each in its own record file "wallet_" + key, read from disk on every
// query so every count shown is the stored one. The item table (display texts, starting counts)
// is the settings asset "WalletManager".
#include <any>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/Result.h"
#include "persistence/InventoryItem.h"

namespace zellora {

// Listeners told the item key after every change of a count.
class ChangeEvent {
public:
    using Listener = std::function<void(const std::string&)>;
    // Returns the handle Remove takes.
    int Add(Listener listener);
    void Remove(int handle);
    // Listeners added or removed by a listener take effect from the next call.
    void Invoke(const std::string& key) const;
    bool Empty() const { return _listeners.empty(); }

private:
    std::vector<std::pair<int, Listener>> _listeners;
    int _next = 1;
};

class WalletManager {
public:
    // The item table; an entry's count is what a player starts with.
    std::vector<InventoryItem> inventoryItem;
    ChangeEvent OnChange;

    // Loaded from the settings asset "WalletManager" on first use.
    static WalletManager& Instance();
    // Drops the loaded asset (tests).
    static void Unload();
    // Reads the item table of the asset ({"inventoryItem":[{"key","disPlay","count"}]}); fails,
    // naming the entry, when the JSON is not such a table.
    static eng::Result<std::vector<InventoryItem>> FromJson(const nlohmann::json& json);

    const std::vector<InventoryItem>& InventoryItems() const { return inventoryItem; }
    // The stored count; a player's first query writes the starting record. A key without a
    // table entry logs an error and counts 0, writing nothing.
    int GetItemCount(const std::string& key);
    void Use(const std::string& key, int count);
    void Gain(const std::string& key, int count);
    // A reward list: element 0 the keys (std::vector<std::string>), element 1 the amounts
    // (std::vector<int32_t>); one Gain per key in order.
    void Gain(const std::vector<std::any>& obj);
    // The display text of the table entry, "" when there is none.
    std::string GetInventoryDisplay(const std::string& key) const;

private:
    std::optional<InventoryItem> ReadOrStart(const std::string& key);
    std::optional<InventoryItem> InitInventory(const std::string& key);
    void Change(const std::string& key, int64_t delta);
};

}  // namespace zellora
