/*
 * Keeps two records in state obtained from the scene and fills each one from SaveSystem when it is
 * first asked for. Callers get a reference to the held record, change it in place and then call
 * Save() to store it.
 */
#include "persistence/GameInfoManager.h"

#include <optional>

#include "engine/SceneState.h"
#include "persistence/SaveSystem.h"

namespace zellora {
namespace {

// The records read so far, kept by the scene.
struct HeldRecords {
    std::optional<GameInfoManager::OptionRecord> option;
    std::optional<GameInfoManager::GameInfoRecord> gameInfo;
};

std::optional<GameInfoManager::OptionRecord>& HeldOption() {
    return eng::ActiveState<HeldRecords>().option;
}

std::optional<GameInfoManager::GameInfoRecord>& HeldGameInfo() {
    return eng::ActiveState<HeldRecords>().gameInfo;
}

}  // namespace

GameInfoManager::OptionRecord& GameInfoManager::Option() {
    auto& held = HeldOption();
    if (!held) {
        held = SaveSystem::Load<OptionRecord>("OptionRecord");
        // With a default held, later calls do not try the file again.
        if (!held) held.emplace();
    }
    return *held;
}

GameInfoManager::GameInfoRecord& GameInfoManager::GameInfo() {
    auto& held = HeldGameInfo();
    if (!held) {
        held = SaveSystem::Load<GameInfoRecord>("GameInfoRecord");
        if (!held) held.emplace();
    }
    return *held;
}

void GameInfoManager::OptionRecord::Save() const {
    // Called on a copy, this still writes the shared record, not the copy's values.
    SaveSystem::Save(GameInfoManager::Option(), "OptionRecord");
}

void GameInfoManager::GameInfoRecord::Save() const {
    SaveSystem::Save(GameInfoManager::GameInfo(), "GameInfoRecord");
}

// Destroys the held records, so references handed out earlier must not be used afterwards.
void GameInfoManager::Unload() {
    HeldOption().reset();
    HeldGameInfo().reset();
}

}  // namespace zellora
