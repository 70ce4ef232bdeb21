/*
 * Opens, stacks, queues and closes the popups of one scene. A show call finds the handler by name,
 * appends an entry to _popupList, activates the object, gives its canvas the next drawing order
 * and slides the panel in. A close call slides it out, answers the opener, hides the object,
 * removes the entry and, once nothing is open, starts the front of _popupQueue. Popups are held
 * through eng::Ref and tested again after waits and callbacks, since they may be destroyed
 * meanwhile.
 */
#include "ui/PopupManager.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/BackKey.h"
#include "ui/TransitionManager.h"

namespace zellora {
namespace {
eng::Transform* Form(PopupHandler* popup) {
    eng::Transform* form = popup->GetTransform()->Find("Form");
    if (!form) eng::Log::Error(popup->GetGameObject()->Name() + " has no \"Form\"; it opens without sliding");
    return form;
}
// A popup without a RectTransform gives 0, so its panel stays in place for the length of the
// slide.
float SlideHeight(PopupHandler* popup) {
    auto* rect = dynamic_cast<eng::RectTransform*>(popup->GetTransform());
    return rect ? rect->SizeDelta().y : 0.0f;
}
void LockInput() {
    if (TransitionManager* t = TransitionManager::Instance()) t->Lock();
}
void UnlockInput() {
    if (TransitionManager* t = TransitionManager::Instance()) t->UnLock();
}
}  // namespace

void PopupHandler::LateUpdate() {
    if (!eng::Input::GetKeyDown(eng::KeyCode::Escape)) return;
    if (PopupsOf(*this).CurrentPopup() != this || TransitionManager::Locked()) return;
    // Asked last, so a popup that is covered or locked out does not get this far; a false answer
    // drops the key press.
    if (!BackKey::Consume()) return;
    OnEscape();
}

PopupManager& PopupsOf(eng::Scene& scene) {
    PopupManager& popups = scene.State<PopupManager>();
    // Set on each access, because Init searches this scene for "Popup" and logs an error without
    // it.
    popups._scene = &scene;
    return popups;
}

PopupManager& PopupsOf(const eng::Component& component) {
    return PopupsOf(component.GetGameObject()->GetScene());
}

void PopupManager::Init() {
    _popupHandlers.clear();
    eng::GameObject* root = _scene ? _scene->Find("Popup") : nullptr;
    if (!root) {
        eng::Log::Error("PopupManager: the scene has no active object \"Popup\"");
        return;
    }
    for (PopupHandler* p : root->GetComponentsInChildren<PopupHandler>(true)) _popupHandlers.emplace_back(p);
    for (auto& p : _popupHandlers) p->GetGameObject()->SetActive(false);
}

std::vector<PopupHandler*> PopupManager::Handlers() const {
    std::vector<PopupHandler*> out;
    for (auto& p : _popupHandlers)
        if (PopupHandler* h = p.Get()) out.push_back(h);
    return out;
}

void PopupManager::EnsureInit() {
    // Handlers() leaves out destroyed popups, so this collects on first use and again when none of
    // the collected ones is left.
    if (Handlers().empty()) Init();
}

PopupHandler* PopupManager::Find(std::string_view name) const {
    for (PopupHandler* p : Handlers())
        if (p->GetGameObject()->Name() == name) return p;
    return nullptr;
}

void PopupManager::ShowPopup(std::string popupName, std::any param, PopupCallback callback) {
    ShowPopupAsync(std::move(popupName), std::move(param), std::move(callback));
}

eng::Task PopupManager::ShowPopupAsync(std::string popupName, std::any param, PopupCallback callback) {
    EnsureInit();
    // An entry stays listed until its close is finished, so a popup still sliding out is refused
    // as well.
    for (auto& info : _popupList)
        if (info->name == popupName) {
            eng::Log::Error("Already is " + popupName);
            co_return;
        }
    PopupHandler* found = Find(popupName);
    if (!found) {
        eng::Log::Error(popupName + " is NotValid");
        co_return;
    }
    eng::Ref<PopupHandler> popup(found);
    _popupList.push_back(
        std::make_shared<PopupInfo>(PopupInfo{popup, popupName, param, std::move(callback)}));
    // Closing one of several popups does not lower the counter, so a new one still draws on top:
    // from 10, two popups get 11 and 12, and if the second closes, the next gets 13.
    ++_orderLayer;
    found->GetGameObject()->SetActive(true);
    found->OnEnter(param);
    if (!popup) co_return;
    if (auto* canvas = popup->GetComponent<eng::Canvas>())
        canvas->sortingOrder = _orderLayer;
    else
        eng::Log::Error(popupName + " has no canvas; its drawing order is unchanged");
    // Set only after OnEnter, so inside OnEnter CurrentPopup() does not yet give this popup.
    _currentPopup = popup;
    showPopupCallback.Invoke();
    LockInput();
    if (popup && popup->isPopupAnimation) co_await PopupIn(popup);
    UnlockInput();
    if (PopupHandler* p = popup.Get()) p->OnDidEnter();
}

void PopupManager::QueuePopup(std::string popupName, std::any param, PopupCallback callback) {
    QueuePopupAsync(std::move(popupName), std::move(param), std::move(callback));
}

void PopupManager::QueuePopupAsync(std::string popupName, std::any param, PopupCallback callback) {
    EnsureInit();
    if (_popupList.empty()) {
        ShowPopup(std::move(popupName), std::move(param), std::move(callback));
        return;
    }
    auto same = [&](const std::shared_ptr<PopupInfo>& i) { return i->name == popupName; };
    // Logged, and queued all the same: it opens again later.
    if (std::any_of(_popupList.begin(), _popupList.end(), same) ||
        std::any_of(_popupQueue.begin(), _popupQueue.end(), same))
        eng::Log::Error("Already is " + popupName);
    // Looked up before popupName is moved away. A null result is queued too, since ShowPopupAsync
    // searches by name again when its turn comes.
    PopupHandler* found = Find(popupName);
    _popupQueue.push_back(std::make_shared<PopupInfo>(PopupInfo{
        eng::Ref<PopupHandler>(found), std::move(popupName), std::move(param), std::move(callback)}));
}

void PopupManager::ClosePopup(std::string popupName, std::any param) {
    ClosePopupAsync(std::move(popupName), std::move(param));
}

eng::Task PopupManager::ClosePopupAsync(std::string popupName, std::any param) {
    EnsureInit();
    // A shared copy keeps the entry and its callback alive across the wait, whatever happens to
    // the list.
    std::shared_ptr<PopupInfo> entry;
    for (auto& info : _popupList)
        if (info->name == popupName) {
            entry = info;
            break;
        }
    if (!entry || !entry->popup) {
        eng::Log::Error("Don't close popup");
        co_return;
    }
    eng::Ref<PopupHandler> popup = entry->popup;
    popup->OnLeave();
    LockInput();
    if (popup && popup->isPopupAnimation) co_await PopupOut(popup);
    UnlockInput();
    // The closing popup is still open and on top while its opener hears the close value.
    if (entry->callback) entry->callback(param);
    if (PopupHandler* p = popup.Get()) {
        p->GetGameObject()->SetActive(false);
        p->GetTransform()->SetLocalPosition({0, 0, 0});
        p->OnDidLeave();
    }
    // Removed only now, so a popup that the callback opened is already listed behind this one: it
    // becomes the current popup and the queue goes on waiting.
    std::erase(_popupList, entry);
    _currentPopup = _popupList.empty() ? eng::Ref<PopupHandler>() : _popupList.back()->popup;
    closePopupCallback.Invoke();
    if (!_popupList.empty()) co_return;
    // A queued name that no popup has would stall the rest of the queue: go on to the next one.
    while (_popupList.empty() && !_popupQueue.empty()) {
        std::shared_ptr<PopupInfo> next = _popupQueue.front();
        _popupQueue.pop_front();
        // The loop relies on this call adding its entry before it returns; otherwise the list
        // would look empty and the next queued popup would open too.
        ShowPopup(next->name, next->param, next->callback);
    }
    // A popup taken from the queue continues the count, 12 after 11; the counter goes back only
    // when nothing was opened.
    if (_popupList.empty()) _orderLayer = 10;
}

eng::Task PopupManager::PopupIn(eng::Ref<PopupHandler> popup) {
    eng::Transform* form = Form(popup.Get());
    if (!form) co_return;
    float h = SlideHeight(popup.Get());
    form->SetLocalPosition({0, h, 0});
    // Kept in the member so that PopupOut can finish a slide-in that is still running.
    _popupTween = eng::Tweens::LocalMove(form, {0, 0, 0}, inTime).SetEase(eng::Ease::OutBack);
    co_await eng::WaitForCompletion(_popupTween);
}

eng::Task PopupManager::PopupOut(eng::Ref<PopupHandler> popup) {
    eng::Transform* form = Form(popup.Get());
    if (!form) co_return;
    float h = SlideHeight(popup.Get());
    // A slide-in still running jumps to its end first.
    _popupTween.Complete();
    form->SetLocalPosition({0, 0, 0});
    eng::Tween out = eng::Tweens::LocalMove(form, {0, h, 0}, outTime).SetEase(eng::Ease::InBack);
    co_await eng::WaitForCompletion(out);
}

}  // namespace zellora
