#pragma once
// Shows one page at a time: every page under the scene object "Page", changed by name with a fade
// through black (none for the very first page).
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneState.h"
#include "engine/Task.h"
#include "ui/PageHandler.h"

namespace zellora {

// The scene's pages and the one shown.
struct PageState {
    std::vector<eng::Ref<PageHandler>> pageHandlers;
    eng::Ref<PageHandler> currentPage;
};

class PageManager {
public:
    // Collects every page under "Page" (inactive ones too) and hides them.
    static void Init();
    // Starts a change and returns at once.
    static void ChangeTo(std::string pageName, std::any param = {});
    // The change itself; completes when the new page's OnDidEnter has run.
    static eng::Task ChangeToAnsyc(std::string pageName, std::any param = {});
    // Empty before the first change.
    static std::string CurrentPageName();
    static PageHandler* CurrentPage() { return State().currentPage.Get(); }
    // The collected pages that still exist, in the scene's depth-first order.
    static std::vector<PageHandler*> Pages();

private:
    static PageState& State() { return eng::ActiveState<PageState>(); }
};

}  // namespace zellora
