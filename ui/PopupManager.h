#pragma once
// Popups over the page: every popup under the scene object "Popup", opened by name at once or
// queued until nothing is open, each drawn above the previous one, sliding in and out with input
// locked, and answering its opener through a callback with the close value.
#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneState.h"
#include "engine/Task.h"
#include "engine/Tween.h"
#include "engine/ui/UIEvent.h"
#include "ui/PopupHandler.h"

namespace zellora {

using PopupCallback = std::function<void(const std::any&)>;

// One open or queued popup.
struct PopupInfo {
    // Null when no popup has the name.
    eng::Ref<PopupHandler> popup;
    std::string name;
    std::any param;
    PopupCallback callback;
};

// The scene's popups: the collected ones, the open ones, the queue and the sorting counter.
struct PopupState {
    std::vector<eng::Ref<PopupHandler>> popupHandlers;
    std::vector<std::shared_ptr<PopupInfo>> popupList;
    std::deque<std::shared_ptr<PopupInfo>> popupQueue;
    eng::Ref<PopupHandler> currentPopup;
    int orderLayer = 10;
    eng::Tween popupTween;
    eng::UIEvent<> showPopupCallback;
    eng::UIEvent<> closePopupCallback;
};

class PopupManager {
public:
    // Raised each time a popup is opened, and each time one has been closed.
    static inline eng::SceneField<&PopupState::showPopupCallback> ShowPopupCallback;
    static inline eng::SceneField<&PopupState::closePopupCallback> ClosePopupCallback;

    // Seconds a popup takes to slide in and out.
    static constexpr float inTime = 0.5f;
    static constexpr float outTime = 0.25f;

    // Collects every popup under "Popup" (inactive ones too) and hides them.
    static void Init();
    // Opens a popup now, over whatever is open; returns at once.
    static void ShowPopup(std::string popupName, std::any param = {}, PopupCallback callback = {});
    // Completes when the popup's OnDidEnter has run.
    static eng::Task ShowPopupAsync(std::string popupName, std::any param = {}, PopupCallback callback = {});
    // Opens now when nothing is open, else waits in the queue.
    static void QueuePopup(std::string popupName, std::any param = {}, PopupCallback callback = {});
    static void QueuePopupAsync(std::string popupName, std::any param = {}, PopupCallback callback = {});
    // Closes an open popup and hands `param` to its callback; returns at once.
    static void ClosePopup(std::string popupName, std::any param = {});
    static eng::Task ClosePopupAsync(std::string popupName, std::any param = {});

    // The topmost open popup; null when none is open.
    static PopupHandler* CurrentPopup() { return State().currentPopup.Get(); }
    // The last sorting order given; 10 while idle.
    static int OrderLayer() { return State().orderLayer; }
    static const std::vector<std::shared_ptr<PopupInfo>>& OpenPopups() { return State().popupList; }
    static const std::deque<std::shared_ptr<PopupInfo>>& QueuedPopups() { return State().popupQueue; }
    static std::vector<PopupHandler*> Popups();

private:
    static void EnsureInit();
    static PopupHandler* Find(std::string_view name);
    static eng::Task PopupIn(eng::Ref<PopupHandler> popup);
    static eng::Task PopupOut(eng::Ref<PopupHandler> popup);
    static PopupState& State() { return eng::ActiveState<PopupState>(); }
};

}  // namespace zellora
