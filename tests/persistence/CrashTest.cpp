// A child process saves records in a loop and is killed at random moments; every record file it
// leaves behind must load, holding one of the values the child wrote.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "persistence/GameInfoManager.h"
#include "persistence/InventoryItem.h"
#include "persistence/SaveSystem.h"
#include "persistence/TempDataFolder.h"

namespace zellora {
namespace {

[[noreturn]] void SaveForever() {
    for (int32_t i = 0;; ++i) {
        // Records of different sizes, so a torn write would show as a short or mixed file.
        std::string display(static_cast<size_t>(i % 200), 'x');
        SaveSystem::Save(InventoryItem{"hint", display, i}, "wallet_hint");
        SaveSystem::Save(InventoryItem{"coin", "", -i}, "wallet_coin");
        SaveSystem::Save(GameInfoManager::OptionRecord{i % 2 == 0, i % 3 == 0}, "OptionRecord");
    }
}

TEST(SaveSystemCrash, KilledWritersLeaveLoadableRecords) {
    test::TempDataFolder folder;
    std::mt19937 random(12345);
    for (int round = 0; round < 30; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever();
        std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 20000));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        for (const std::string& name : folder.Files()) {
            // A temporary file of a killed save is never read; the next save replaces it.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) continue;
            SCOPED_TRACE(name + " after round " + std::to_string(round));
            if (name == "InventoryItemwallet_hint.bin") {
                auto item = SaveSystem::Load<InventoryItem>("wallet_hint");
                ASSERT_TRUE(item.has_value());
                EXPECT_EQ(item->display.size(), static_cast<size_t>(item->count % 200));
            } else if (name == "InventoryItemwallet_coin.bin") {
                ASSERT_TRUE(SaveSystem::Load<InventoryItem>("wallet_coin").has_value());
            } else {
                EXPECT_EQ(name, "GameInfoManager+OptionRecordOptionRecord.bin");
                ASSERT_TRUE(SaveSystem::Load<GameInfoManager::OptionRecord>("OptionRecord").has_value());
            }
        }
    }
    EXPECT_TRUE(folder.Exists("InventoryItemwallet_hint.bin"));
}

}  // namespace
}  // namespace zellora
