#pragma once
// `zellora --editor [--workdir DIR]`: the level designers' editor page, opened at once without the
// consent dialog, on the package files under DIR/Assets/LevelData/Level/. Built only where Dear
// ImGui is (not in the browser build).
#include <filesystem>
#include <string>

#include "engine/Result.h"
#include "screens/GameScene.h"

namespace eng {
class RenderPass;
class SceneRenderer;
}  // namespace eng

namespace zellora::editormode {

bool Available();
struct WorkFolderChoice {
    std::filesystem::path folder;
    // folder/Assets/LevelData/Level.
    std::filesystem::path packages;
    // The package folder was not there and has been made now.
    bool made = false;
};
// The work folder: `option` when given, else the source tree's content/normal when the program is
// run from inside the source tree, else the data folder. Its package folder is made when missing.
// Fails, saying why, when that cannot be done.
eng::Result<WorkFolderChoice> WorkFolder(const std::string& option);
// Makes the panel layer (before the scene is built) and returns what the scene is built with.
GameSceneOptions Prepare(const std::filesystem::path& workFolder);
// The pass that draws the panels over the frame.
void AddPanelPass(eng::SceneRenderer& renderer);

}  // namespace zellora::editormode
