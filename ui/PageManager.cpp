/*
 * Switches the scene between pages listed in a per-scene state. Init collects and hides the pages;
 * a change finds its page by object name, running Init first if none are listed, then fades out,
 * swaps and fades in, except for the first page, which appears at once. The coroutine holds pages
 * by Ref and looks again after each wait, since a page may be destroyed meanwhile.
 */
#include "ui/PageManager.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ui/BackKey.h"
#include "ui/PopupManager.h"
#include "ui/TransitionManager.h"

namespace zellora {

void PageHandler::LateUpdate() {
    if (!eng::Input::GetKeyDown(eng::KeyCode::Escape)) return;
    // These tests come before Consume so that a press meant for a popup, or made during a
    // transition, is not used up here.
    if (PopupsOf(*this).CurrentPopup() || TransitionManager::Locked()) return;
    if (!BackKey::Consume()) return;
    OnEscape();
}

void PageManager::Init() {
    State().pageHandlers.clear();
    eng::GameObject* root = eng::GameObject::Find("Page");
    if (!root) {
        eng::Log::Error("PageManager: the scene has no active object \"Page\"");
        return;
    }
    for (PageHandler* p : root->GetComponentsInChildren<PageHandler>(true))
        State().pageHandlers.emplace_back(p);
    for (auto& p : State().pageHandlers) p->GetGameObject()->SetActive(false);
}

std::vector<PageHandler*> PageManager::Pages() {
    std::vector<PageHandler*> out;
    for (auto& p : State().pageHandlers)
        if (PageHandler* h = p.Get()) out.push_back(h);
    return out;
}

void PageManager::ChangeTo(std::string pageName, std::any param) {
    ChangeToAnsyc(std::move(pageName), std::move(param));
}

// The arguments are taken by value because the coroutine still uses them after its caller has
// moved on.
eng::Task PageManager::ChangeToAnsyc(std::string pageName, std::any param) {
    if (Pages().empty()) Init();
    eng::Ref<PageHandler> page;
    for (PageHandler* p : Pages())
        if (p->GetGameObject()->Name() == pageName) {
            page = p;
            break;
        }
    if (!page) {
        eng::Log::Error("Not Page");
        co_return;
    }
    bool first = !State().currentPage;
    // The first page is shown without a fade and without locking input.
    TransitionManager* transition = first ? nullptr : TransitionManager::Instance();
    if (!first) {
        if (transition) co_await transition->TransitionStart();
        // Read only after the fade, so this is the page shown at this moment, not the one shown at
        // the call.
        if (PageHandler* old = State().currentPage.Get()) {
            old->OnLeave();
            old->GetGameObject()->SetActive(false);
        }
    }
    if (!page) co_return;
    State().currentPage = page;
    page->GetGameObject()->SetActive(true);
    page->OnEnter(param);
    if (first) {
        page->OnDidEnter(param);
        co_return;
    }
    if (transition) co_await transition->TransitionEnd();
    if (PageHandler* now = State().currentPage.Get()) now->OnDidEnter(param);
}

std::string PageManager::CurrentPageName() {
    PageHandler* p = State().currentPage.Get();
    return p ? p->GetGameObject()->Name() : std::string();
}

}  // namespace zellora
