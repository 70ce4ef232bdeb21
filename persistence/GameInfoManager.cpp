#include "persistence/GameInfoManager.h"

#include <optional>

#include "persistence/SaveSystem.h"

namespace zellora {
namespace {

std::optional<GameInfoManager::OptionRecord>& HeldOption() {
    static std::optional<GameInfoManager::OptionRecord> record;
    return record;
}

std::optional<GameInfoManager::GameInfoRecord>& HeldGameInfo() {
    static std::optional<GameInfoManager::GameInfoRecord> record;
    return record;
}

}  // namespace

GameInfoManager::OptionRecord& GameInfoManager::Option() {
    auto& held = HeldOption();
    if (!held) {
        held = SaveSystem::Load<OptionRecord>("OptionRecord");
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
    SaveSystem::Save(GameInfoManager::Option(), "OptionRecord");
}

void GameInfoManager::GameInfoRecord::Save() const {
    SaveSystem::Save(GameInfoManager::GameInfo(), "GameInfoRecord");
}

void GameInfoManager::Unload() {
    HeldOption().reset();
    HeldGameInfo().reset();
}

}  // namespace zellora
