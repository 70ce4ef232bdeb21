#pragma once
// Popups over the page: every popup under the scene object "Popup", opened by name at once or
// queued until nothing is open, each drawn above the previous one, sliding in and out with input
// locked, and answering its opener through a callback with the close value. Each scene has its
// own manager, reached through the scene: `PopupsOf(scene)`, or `PopupsOf(*this)` in a component.
#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/Tween.h"
#include "engine/ui/UIEvent.h"
#include "ui/PopupHandler.h"

namespace eng {
class Component;
class Scene;
}  // namespace eng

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

// The popups of one scene: the collected ones, the open ones, the queue and the sorting counter.
// Each scene holds its own in its state; code reaches it through the scene (PopupsOf below).
class PopupManager {
public:
    // Raised each time a popup is opened, and each time one has been closed.
    eng::UIEvent<> showPopupCallback;
    eng::UIEvent<> closePopupCallback;

    // Seconds a popup takes to slide in and out.
    static constexpr float inTime = 0.5f;
    static constexpr float outTime = 0.25f;

    // Collects every popup under "Popup" (inactive ones too) and hides them.
    void Init();
    // Opens a popup now, over whatever is open; returns at once.
    void ShowPopup(std::string popupName, std::any param = {}, PopupCallback callback = {});
    // Completes when the popup's OnDidEnter has run.
    eng::Task ShowPopupAsync(std::string popupName, std::any param = {}, PopupCallback callback = {});
    // Opens now when nothing is open, else waits in the queue.
    void QueuePopup(std::string popupName, std::any param = {}, PopupCallback callback = {});
    void QueuePopupAsync(std::string popupName, std::any param = {}, PopupCallback callback = {});
    // Closes an open popup and hands `param` to its callback; returns at once.
    void ClosePopup(std::string popupName, std::any param = {});
    eng::Task ClosePopupAsync(std::string popupName, std::any param = {});

    // The topmost open popup; null when none is open.
    PopupHandler* CurrentPopup() const { return _currentPopup.Get(); }
    // The last sorting order given; 10 while idle.
    int OrderLayer() const { return _orderLayer; }
    const std::vector<std::shared_ptr<PopupInfo>>& OpenPopups() const { return _popupList; }
    const std::deque<std::shared_ptr<PopupInfo>>& QueuedPopups() const { return _popupQueue; }
    // The collected popups that still exist.
    std::vector<PopupHandler*> Handlers() const;

private:
    friend PopupManager& PopupsOf(eng::Scene& scene);

    void EnsureInit();
    PopupHandler* Find(std::string_view name) const;
    eng::Task PopupIn(eng::Ref<PopupHandler> popup);
    eng::Task PopupOut(eng::Ref<PopupHandler> popup);

    // The scene whose state holds this manager.
    eng::Scene* _scene = nullptr;
    std::vector<eng::Ref<PopupHandler>> _popupHandlers;
    std::vector<std::shared_ptr<PopupInfo>> _popupList;
    std::deque<std::shared_ptr<PopupInfo>> _popupQueue;
    eng::Ref<PopupHandler> _currentPopup;
    int _orderLayer = 10;
    eng::Tween _popupTween;
};

// The popup manager of `scene`, or of the scene a component belongs to.
PopupManager& PopupsOf(eng::Scene& scene);
PopupManager& PopupsOf(const eng::Component& component);

}  // namespace zellora
