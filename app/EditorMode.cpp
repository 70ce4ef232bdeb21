/*
 * Sets up the level editor: where its package files live, which page opens first and how its
 * panels are drawn. Without ZELLORA_WITH_EDITOR the set-up functions are stubs and Available says
 * no. WorkFolder is built either way.
 */
#include "app/EditorMode.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/SceneRenderer.h"

#ifdef ZELLORA_WITH_EDITOR
#include "editor/page/EditPage.h"
#include "engine/imgui/ImGuiLayer.h"
#endif

namespace zellora::editormode {

namespace fs = std::filesystem;

namespace {
bool Inside(const fs::path& folder, const fs::path& root) {
    std::error_code ec;
    fs::path f = fs::weakly_canonical(folder, ec), r = fs::weakly_canonical(root, ec);
    // Compares whole path parts, and the root matches when all of its parts are used up: /a/b
    // holds /a/b/c but not /a/bc.
    auto [end, ignored] = std::mismatch(r.begin(), r.end(), f.begin(), f.end());
    return !ec && end == r.end();
}
}  // namespace

#ifdef ZELLORA_WITH_EDITOR
bool Available() {
    return true;
}

GameSceneOptions Prepare(const fs::path& workFolder) {
    eng::GameObject::Create("ImGuiLayer")->AddComponent<eng::ImGuiLayer>();
    GameSceneOptions options;
    // The folder is captured by value, because the page is built after Prepare has returned.
    options.extraPages = [workFolder](eng::Transform* pages) { EditPage::Build(pages, workFolder); };
    options.firstPage = "EditPage";
    options.askConsent = false;
    return options;
}

void AddPanelPass(eng::SceneRenderer& renderer) {
    // Static, because the renderer is given a pointer that is used after this call.
    static eng::ImGuiPass pass;
    renderer.AddPass(&pass);
}

#else
bool Available() {
    return false;
}
GameSceneOptions Prepare(const fs::path&) {
    return {};
}
void AddPanelPass(eng::SceneRenderer&) {}
#endif

eng::Result<WorkFolderChoice> WorkFolder(const std::string& option) {
    std::error_code ec;
    fs::path source = ZELLORA_SOURCE_DIR;
    fs::path out;
    if (!option.empty()) {
        out = option;
    } else if (Inside(fs::current_path(ec), source) && fs::is_directory(source / "content" / "normal", ec)) {
        out = source / "content" / "normal";
    } else {
        out = eng::Application::PersistentDataPath();
    }
    fs::path packages = out / "Assets" / "LevelData" / "Level";
    // For a folder that exists already create_directories returns false without an error, so made
    // stays false.
    bool made = fs::create_directories(packages, ec);
    if (ec || !fs::is_directory(packages, ec))
        return eng::Fail("cannot use " + packages.string() +
                         " as the package folder: " + (ec ? ec.message() : std::string("not a folder")));
    return WorkFolderChoice{out, packages, made};
}

}  // namespace zellora::editormode
