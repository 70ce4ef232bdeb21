/*
 * Checks the wallet's counts from the item table through the stored record to the change
 * listeners. Each test runs in its own data folder with the shipped resources as the only root,
 * and fetches the wallet inside the test body, once both are in place. Unload followed by Instance
 * stands for a restart: what survives it must have come from the stored record. Log captures count
 * the errors that refused calls leave behind.
 */
#include "persistence/WalletManager.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "persistence/SaveSystem.h"
#include "persistence/TempDataFolder.h"

namespace zellora {
namespace {

using test::TempDataFolder;

// The wallet as shipped: the settings asset from the resources.
class WalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Resources::ClearRegistrations();
        eng::Resources::ClearRoots();
        eng::Resources::AddRoot(ZELLORA_RESOURCE_DIR);
    }
    void TearDown() override {
        eng::Resources::ClearRegistrations();
        eng::Resources::ClearRoots();
    }
    // Built before SetUp and destroyed after TearDown, so the data path is valid for the whole
    // test.
    TempDataFolder folder;
};

TEST_F(WalletTest, FreshInstallStartsWithThreeHints) {
    WalletManager& wallet = WalletManager::Instance();
    EXPECT_EQ(&wallet, &WalletManager::Instance());
    // Fetching the wallet writes nothing; the first count asked for creates the record with the
    // table's starting count.
    EXPECT_FALSE(folder.Exists("InventoryItemwallet_hint.bin"));
    EXPECT_EQ(wallet.GetItemCount("hint"), 3);
    EXPECT_TRUE(folder.Exists("InventoryItemwallet_hint.bin"));
    EXPECT_EQ(wallet.GetInventoryDisplay("hint"), "Hint");
    // The table's starting count no longer matters once the record exists.
    wallet.inventoryItem[0].count = 50;
    EXPECT_EQ(wallet.GetItemCount("hint"), 3);
}

TEST_F(WalletTest, ChangesAreStoredBeforeListenersAreTold) {
    WalletManager& wallet = WalletManager::Instance();
    std::vector<std::string> told;
    std::vector<int> storedWhenTold;
    // The listener loads the stored record rather than asking the wallet, so a notice sent before
    // the save would show the old count.
    int handle = wallet.OnChange.Add([&](const std::string& key) {
        told.push_back(key);
        storedWhenTold.push_back(SaveSystem::Load<InventoryItem>("wallet_" + key)->count);
    });
    // From 3 the stored count runs 3-3=0, 0-1=-1, -1+2=1, 1+5=6. Use does not stop at zero, and a
    // key listed twice is applied and announced twice.
    wallet.Use("hint", 3);
    wallet.Use("hint", 1);
    EXPECT_EQ(wallet.GetItemCount("hint"), -1);
    // The list form takes two parallel lists, the keys and their int32_t amounts.
    wallet.Gain(std::vector<std::any>{std::vector<std::string>{"hint", "hint"}, std::vector<int32_t>{2, 5}});
    EXPECT_EQ(told, (std::vector<std::string>{"hint", "hint", "hint", "hint"}));
    EXPECT_EQ(storedWhenTold, (std::vector<int>{0, -1, 1, 6}));
    wallet.OnChange.Remove(handle);
    wallet.Gain("hint", 1);
    EXPECT_EQ(told.size(), 4u);
    // Visible after a restart.
    WalletManager::Unload();
    EXPECT_EQ(WalletManager::Instance().GetItemCount("hint"), 7);
}

TEST_F(WalletTest, UnknownKeysAndBadRewardListsChangeNothing) {
    WalletManager& wallet = WalletManager::Instance();
    int calls = 0;
    wallet.OnChange.Add([&](const std::string&) { ++calls; });
    eng::LogCapture log;
    EXPECT_EQ(wallet.GetItemCount("coin"), 0);
    wallet.Gain("coin", 5);
    wallet.Use("coin", 1);
    // One error each from GetItemCount, Gain and Use. The display lookup below adds none, as the
    // later total shows.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no item \"coin\" in the item table"));
    EXPECT_EQ(wallet.GetInventoryDisplay("coin"), "");

    // In turn: no lists, no amounts, amounts of the wrong integer type, and two keys for one
    // amount. A std::any cast needs the exact type, so int64_t does not pass for int32_t.
    const std::vector<std::vector<std::any>> bad = {
        {},
        {std::vector<std::string>{"hint"}},
        {std::vector<std::string>{"hint"}, std::vector<int64_t>{1}},
        {std::vector<std::string>{"hint", "hint"}, std::vector<int32_t>{1}},
    };
    for (const auto& list : bad) wallet.Gain(list);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 3 + static_cast<int>(bad.size()));
    EXPECT_EQ(calls, 0);
    // Even the known key "hint" in the bad lists leaves no record, so a list is refused before any
    // part of it is applied.
    EXPECT_TRUE(folder.Files().empty());
}

TEST_F(WalletTest, CountsStopAtThe32BitBounds) {
    WalletManager& wallet = WalletManager::Instance();
    // Starting from 3, this gain already passes the upper bound. It is made before the log
    // capture, so the single error counted below belongs to the gain of 10.
    wallet.Gain("hint", std::numeric_limits<int32_t>::max());
    eng::LogCapture log;
    wallet.Gain("hint", 10);
    EXPECT_EQ(wallet.GetItemCount("hint"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

TEST_F(WalletTest, ItemTableFromTheSettingsAsset) {
    struct Case {
        const char* json;
        bool ok;
    };
    // The display text may be missing, as for "coin", and an empty table is valid. A missing key,
    // a count given as text, a count above 2147483647 and a top level that is not an object are
    // refused.
    const Case cases[] = {
        {R"({"inventoryItem":[{"key":"hint","disPlay":"H","count":4},{"key":"coin","count":1}]})", true},
        {R"({"inventoryItem":[]})", true},
        {R"({"inventoryItem":[{"disPlay":"H"}]})", false},
        {R"({"inventoryItem":[{"key":"hint","count":"4"}]})", false},
        {R"({"inventoryItem":[{"key":"hint","count":9999999999}]})", false},
        {R"([1,2])", false},
    };
    for (const Case& c : cases) {
        auto items = WalletManager::FromJson(nlohmann::json::parse(c.json));
        EXPECT_EQ(items.Ok(), c.ok) << c.json;
        EXPECT_EQ(items.Error().empty(), c.ok) << c.json;
    }
    // Without a usable asset the built-in table still starts the player with 3 hints.
    for (const char* asset : {R"({"inventoryItem":7})", R"({"inventoryItem":)"}) {
        std::string root = folder.path + "/assets";
        std::filesystem::create_directories(root);
        // The temporary stream closes at the end of the statement, so the asset is complete on
        // disk before it is loaded.
        std::ofstream(root + "/WalletManager.json") << asset;
        eng::Resources::ClearRoots();
        eng::Resources::AddRoot(root);
        eng::Resources::UnloadSettings();
        WalletManager::Unload();
        // A record left by the previous pass would supply the count and hide whether the built-in
        // table was used. Removing a file that is not there is no error.
        std::filesystem::remove(folder.File("InventoryItemwallet_hint.bin"));
        eng::LogCapture log;
        EXPECT_EQ(WalletManager::Instance().GetItemCount("hint"), 3) << asset;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "cannot load the settings asset \"WalletManager\""))
            << asset;
    }
}

}  // namespace
}  // namespace zellora
