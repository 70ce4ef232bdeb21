// What the browser test asks the running game through the page (emscripten only): where a control
// or a text is drawn, where the next piece of the solution is picked up and where the held one
// goes, and which page and popup are shown. Screen pixels, origin bottom-left; the page turns them
// into its own coordinates and plays them as touches, as a player's finger would.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "core/PackageInfo.h"
#include "endless/page/EndlessPlay.h"
#include "core/PuzzleCtrl.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"

namespace {

std::string& Answer() {
    static std::string answer;
    return answer;
}

const char* Say(std::string text) {
    Answer() = std::move(text);
    return Answer().c_str();
}

std::string Point(eng::Vector2 p) {
    char line[64];
    std::snprintf(line, sizeof line, "%.1f %.1f", p.x, p.y);
    return line;
}

// The first shown object under `t` whose text is `text`, as the button around it if there is one.
eng::RectTransform* ShownText(eng::Transform* t, std::string_view text) {
    eng::GameObject* o = t->GetGameObject();
    if (!o->ActiveInHierarchy()) return nullptr;
    if (auto* label = o->GetComponent<eng::Text>(); label && label->text == text) {
        for (eng::Transform* up = t; up; up = up->Parent())
            if (up->GetGameObject()->GetComponent<eng::Button>()) return dynamic_cast<eng::RectTransform*>(up);
        return dynamic_cast<eng::RectTransform*>(t);
    }
    for (eng::Transform* child : t->Children())
        if (eng::RectTransform* found = ShownText(child, text)) return found;
    return nullptr;
}

zellora::PuzzleCtrl* Board() {
    eng::Scene* scene = eng::Scene::Active();
    return scene ? scene->FindObjectOfType<zellora::PuzzleCtrl>() : nullptr;
}

eng::Vector2 ToScreen(eng::Camera& camera, eng::Vector3 world) {
    eng::Vector3 s = camera.WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace

extern "C" {

// "x y width height" of the control at a scene path (one with "/"), or of the button around the
// first shown text equal to `what` in a popup or on the pages; "" when nothing is shown so.
EMSCRIPTEN_KEEPALIVE const char* zellora_js_rect_of(const char* what) {
    eng::Scene* scene = eng::Scene::Active();
    if (!scene || !what) return Say("");
    std::string_view name(what);
    eng::RectTransform* rect = nullptr;
    if (name.find('/') != std::string_view::npos) {
        eng::GameObject* o = scene->FindByPath(name);
        if (o && o->ActiveInHierarchy()) rect = dynamic_cast<eng::RectTransform*>(o->GetTransform());
    } else {
        for (const char* root : {"ConsentDialog", "Popup", "Page"})
            if (eng::GameObject* o = scene->FindByPath(root); o && !rect) rect = ShownText(o->GetTransform(), name);
    }
    if (!rect) return Say("");
    eng::Canvas::UpdateCanvases(*scene);
    eng::Rect r = rect->WorldRect();
    char line[96];
    std::snprintf(line, sizeof line, "%.1f %.1f %.1f %.1f", r.x, r.y, r.width, r.height);
    return Say(line);
}

// Where a finger picks up the next solution piece not yet in its place: "x y", or "".
EMSCRIPTEN_KEEPALIVE const char* zellora_js_grab() {
    zellora::PuzzleCtrl* ctrl = Board();
    eng::Camera* camera = eng::Camera::Main();
    if (!ctrl || !camera || ctrl->IsClear()) return Say("");
    const zellora::BoardModel& model = ctrl->Model();
    for (int i = 0; i < model.SolutionCount(); ++i) {
        if (model.InPlace(i)) continue;
        zellora::BlockRootObj* piece = ctrl->Piece(zellora::BlockRootType::Root, i);
        if (!piece || piece->blocks.empty() || !piece->blocks[0]) continue;
        return Say(Point(ToScreen(*camera, piece->blocks[0]->GetTransform()->Position())));
    }
    return Say("");
}

// Where the finger holding a piece lets go of it for the piece to land in its place: "x y", or "".
EMSCRIPTEN_KEEPALIVE const char* zellora_js_drop() {
    zellora::PuzzleCtrl* ctrl = Board();
    eng::Camera* camera = eng::Camera::Main();
    zellora::BlockRootObj* piece = ctrl ? ctrl->HeldPiece() : nullptr;
    if (!piece || !camera) return Say("");
    const zellora::BoardModel& model = ctrl->Model();
    int i = piece->rootIndex;
    if (i < 0 || i >= model.SolutionCount()) return Say("");
    eng::Vector3 target =
        ctrl->boardParent->TransformPoint(ctrl->BoardGrid().PuzzleToWorld(model.PieceAt(i).solution[0]));
    eng::Vector3 root = piece->GetTransform()->Position();
    eng::Vector3 pointer = camera->ScreenToWorldPoint(eng::Input::MousePosition());
    return Say(Point(ToScreen(*camera, {pointer.x + target.x - root.x, pointer.y + target.y - root.y, 0})));
}

// "PAGE POPUP CLEARED": the page shown, the popup on top ("none") and the levels cleared so far.
EMSCRIPTEN_KEEPALIVE const char* zellora_js_state() {
    eng::Scene* scene = eng::Scene::Active();
    zellora::PopupHandler* popup = scene ? zellora::PopupsOf(*scene).CurrentPopup() : nullptr;
    return Say(zellora::PageManager::CurrentPageName() + " " + (popup ? popup->Name() : std::string("none")) + " " +
               std::to_string(zellora::PackageInfo::GetAllClearCount()));
}

// "1" while endless levels are being made (a slice in every frame), else "0".
EMSCRIPTEN_KEEPALIVE const char* zellora_js_endless_busy() {
    return Say(zellora::ScenePreparer()->Busy() ? "1" : "0");
}

}  // extern "C"
#endif
