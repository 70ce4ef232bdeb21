#pragma once
// The game's front to the rewarded-video network: starts it, keeps a video ready through AdReward,
// shows it on request, and paces the breaks between cleared levels by real time.
#include <functional>

#include "ui/Singleton.h"

namespace zellora {

class AdManager : public Singleton<AdManager> {
public:
    // Least seconds of real time between two breaks; the settings "AdManager" may set another.
    float intervalTime = 90;
    // Real time of the last break, or of the start when none has been taken.
    float time = 0;

    // Answers at once whether a break is taken now.
    void PacedBreak(std::function<void(bool)> callback);
    // Shows a rewarded video; see AdReward::ShowRewardAd.
    void ShowRewardAd(std::function<void(bool)> callback);

    // Wraps a caller's answer so that it runs on the main thread one frame after the network
    // reported it, as every caller of ShowRewardAd must. When `owner` is given, the answer is
    // dropped if the owner's object is gone by then.
    static std::function<void(bool)> AfterOneFrame(std::function<void(bool)> callback,
                                                   eng::Component* owner = nullptr);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace zellora
