/*
 * Opens, stacks, queues and closes popups by name, with the open list, queue, topmost popup and
 * order counter kept in the scene's PopupState. Opening lists the popup, activates it, calls
 * OnEnter, slides it in under an input lock and ends with OnDidEnter. Closing calls OnLeave,
 * slides out, answers the opener, hides the popup and then starts the next queued one if nothing
 * else is open. User code runs between these steps and may destroy a popup, so it is held by Ref
 * and tested again.
 */
#include "ui/PopupManager.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Log.h"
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
    if (PopupManager::CurrentPopup() != this || TransitionManager::Locked()) return;
    // Consume comes last, so a popup that is covered or locked does not use up the key press.
    if (!BackKey::Consume()) return;
    OnEscape();
}

// When the root is missing the list stays empty, so EnsureInit searches again on the next call.
void PopupManager::Init() {
    State().popupHandlers.clear();
    eng::GameObject* root = eng::GameObject::Find("Popup");
    if (!root) {
        eng::Log::Error("PopupManager: the scene has no active object \"Popup\"");
        return;
    }
    for (PopupHandler* p : root->GetComponentsInChildren<PopupHandler>(true))
        State().popupHandlers.emplace_back(p);
    for (auto& p : State().popupHandlers) p->GetGameObject()->SetActive(false);
}

std::vector<PopupHandler*> PopupManager::Popups() {
    std::vector<PopupHandler*> out;
    for (auto& p : State().popupHandlers)
        if (PopupHandler* h = p.Get()) out.push_back(h);
    return out;
}

void PopupManager::EnsureInit() {
    // Counts living popups, so the scene is searched again once all the collected ones have been
    // destroyed.
    if (Popups().empty()) Init();
}

PopupHandler* PopupManager::Find(std::string_view name) {
    for (PopupHandler* p : Popups())
        if (p->GetGameObject()->Name() == name) return p;
    return nullptr;
}

void PopupManager::ShowPopup(std::string popupName, std::any param, PopupCallback callback) {
    ShowPopupAsync(std::move(popupName), std::move(param), std::move(callback));
}

// The arguments are taken by value because the coroutine goes on after its caller has returned.
eng::Task PopupManager::ShowPopupAsync(std::string popupName, std::any param, PopupCallback callback) {
    EnsureInit();
    for (auto& info : State().popupList)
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
    // Listed before OnEnter runs, so showing the same name from inside OnEnter is refused as
    // already open.
    State().popupList.push_back(
        std::make_shared<PopupInfo>(PopupInfo{popup, popupName, param, std::move(callback)}));
    // The counter rises with each opening and is not lowered while popups remain. Open A (11) and
    // B (12), close A, and C gets 13; a lowered counter would give C the same order as B.
    ++State().orderLayer;
    found->GetGameObject()->SetActive(true);
    found->OnEnter(param);
    if (!popup) co_return;
    if (auto* canvas = popup->GetComponent<eng::Canvas>())
        canvas->sortingOrder = State().orderLayer;
    else
        eng::Log::Error(popupName + " has no canvas; its drawing order is unchanged");
    State().currentPopup = popup;
    ShowPopupCallback.Invoke();
    LockInput();
    // Tested again because the listeners just called may have destroyed the popup. The lock is
    // released below whether or not there was a slide.
    if (popup && popup->isPopupAnimation) co_await PopupIn(popup);
    UnlockInput();
    if (PopupHandler* p = popup.Get()) p->OnDidEnter();
}

void PopupManager::QueuePopup(std::string popupName, std::any param, PopupCallback callback) {
    QueuePopupAsync(std::move(popupName), std::move(param), std::move(callback));
}

void PopupManager::QueuePopupAsync(std::string popupName, std::any param, PopupCallback callback) {
    EnsureInit();
    if (State().popupList.empty()) {
        ShowPopup(std::move(popupName), std::move(param), std::move(callback));
        return;
    }
    auto same = [&](const std::shared_ptr<PopupInfo>& i) { return i->name == popupName; };
    // Logged, and queued all the same: it opens again later.
    if (std::any_of(State().popupList.begin(), State().popupList.end(), same) ||
        std::any_of(State().popupQueue.begin(), State().popupQueue.end(), same))
        eng::Log::Error("Already is " + popupName);
    // A name without a popup is queued with a null reference; ShowPopup looks the name up again
    // and rejects it when its turn comes.
    PopupHandler* found = Find(popupName);
    State().popupQueue.push_back(std::make_shared<PopupInfo>(PopupInfo{
        eng::Ref<PopupHandler>(found), std::move(popupName), std::move(param), std::move(callback)}));
}

void PopupManager::ClosePopup(std::string popupName, std::any param) {
    ClosePopupAsync(std::move(popupName), std::move(param));
}

eng::Task PopupManager::ClosePopupAsync(std::string popupName, std::any param) {
    EnsureInit();
    std::shared_ptr<PopupInfo> entry;
    for (auto& info : State().popupList)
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
        // This resets the popup's own position; "Form" stays where the slide left it until PopupIn
        // places it again.
        p->GetTransform()->SetLocalPosition({0, 0, 0});
        p->OnDidLeave();
    }
    std::erase(State().popupList, entry);
    // The newest remaining entry becomes the current one, so closing a popup from the middle
    // leaves the top one in place.
    State().currentPopup =
        State().popupList.empty() ? eng::Ref<PopupHandler>() : State().popupList.back()->popup;
    ClosePopupCallback.Invoke();
    if (!State().popupList.empty()) co_return;
    // A queued name that no popup has would stall the rest of the queue: go on to the next one.
    while (State().popupList.empty() && !State().popupQueue.empty()) {
        std::shared_ptr<PopupInfo> next = State().popupQueue.front();
        State().popupQueue.pop_front();
        // The loop ends because ShowPopup lists a valid popup before returning. With an unknown
        // name followed by A in the queue, the first pass opens nothing and the second opens A.
        ShowPopup(next->name, next->param, next->callback);
    }
    if (State().popupList.empty()) State().orderLayer = 10;
}

eng::Task PopupManager::PopupIn(eng::Ref<PopupHandler> popup) {
    eng::Transform* form = Form(popup.Get());
    if (!form) co_return;
    float h = SlideHeight(popup.Get());
    form->SetLocalPosition({0, h, 0});
    // Kept in the shared state so that PopupOut can finish it; two tweens would otherwise move the
    // same panel. OutBack runs slightly past zero before settling.
    State().popupTween = eng::Tweens::LocalMove(form, {0, 0, 0}, inTime).SetEase(eng::Ease::OutBack);
    co_await eng::WaitForCompletion(State().popupTween);
}

eng::Task PopupManager::PopupOut(eng::Ref<PopupHandler> popup) {
    eng::Transform* form = Form(popup.Get());
    if (!form) co_return;
    float h = SlideHeight(popup.Get());
    // A slide-in still running jumps to its end first.
    State().popupTween.Complete();
    form->SetLocalPosition({0, 0, 0});
    eng::Tween out = eng::Tweens::LocalMove(form, {0, h, 0}, outTime).SetEase(eng::Ease::InBack);
    co_await eng::WaitForCompletion(out);
}

}  // namespace zellora
