#pragma once
// Whether the player's data is being kept. Every save of player data reports here; listeners are
// told when saving starts failing (the first failure of a run, and the first one after a save that
// worked), so the player learns of it once per failing spell rather than on every save. The state
// and the listeners belong to the active scene.
#include <functional>
#include <string>

namespace eng {

class SaveStatus {
public:
    // `reason` is short, for the player ("No space left on device").
    static void Report(bool ok, const std::string& reason = {});
    static bool Failing();
    // The reason of the failure that started the current failing spell.
    static const std::string& LastReason();
    // The listener gets the reason; returns an id for RemoveListener.
    static int AddFailureListener(std::function<void(const std::string& reason)> listener);
    static void RemoveListener(int id);
};

}  // namespace eng
