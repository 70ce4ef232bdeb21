#include "steps/EditorSteps.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/PackageText.h"
#include "editor/page/EditCtrl.h"
#include "editor/page/EditGrid.h"
#include "editor/page/EditLevelConditions.h"
#include "editor/page/EditPage.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/driver/TestDriver.h"

namespace zellora {
namespace EditorSteps {

namespace {
using Args = std::vector<std::string>;

EditPage* Page(std::string& error) {
    eng::Scene* scene = eng::Scene::Active();
    EditPage* page = scene ? scene->FindObjectOfType<EditPage>(true) : nullptr;
    if (!page) error = "the scene has no editor page (start with --editor)";
    return page;
}

bool Int(const std::string& text, int32_t& out, std::string& error) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec == std::errc() && end == text.data() + text.size()) return true;
    error = "\"" + text + "\" is not a whole number";
    return false;
}

bool Count(const Args& a, size_t n, const char* usage, std::string& error) {
    if (a.size() == n) return true;
    error = std::string("expected ") + usage + ", found " + std::to_string(a.size()) + " arguments";
    return false;
}

// The screen point of an edit grid cell's centre.
bool CellPoint(EditPage& page, int32_t col, int32_t row, eng::Vector2& out, std::string& error) {
    eng::Camera* camera = eng::Camera::Main();
    EditGrid* grid = page.editCtrl ? page.editCtrl->editGrid : nullptr;
    if (!camera || !grid || !grid->board) {
        error = "the edit view has no camera or grid";
        return false;
    }
    eng::Vector3 world = grid->board->TransformPoint(grid->grid.PuzzleToWorld(col, row));
    eng::Vector3 screen = camera->WorldToScreenPoint(world);
    out = {screen.x, screen.y};
    return true;
}

bool Command(eng::TestDriver& driver, const Args& a, std::string& e) {
    EditPage* page = Page(e);
    if (!page) return false;
    if (a.empty()) {
        e = "expected switch-view|load N|swap N M|delete N|shuffle N|generate N|generate-at N|update-info";
        return false;
    }
    EditLevelConditions& c = *page->conditions;
    const std::string& name = a[0];
    Args rest(a.begin() + 1, a.end());
    int32_t n = 0, m = 0;
    if (name == "switch-view" || name == "update-info") {
        if (!Count(rest, 0, name.c_str(), e)) return false;
        if (name == "switch-view") page->OnClickEdit();
        else c.PackageInfoUpdate();
    } else if (name == "swap") {
        if (!Count(rest, 2, "swap N M", e) || !Int(rest[0], n, e) || !Int(rest[1], m, e)) return false;
        c.ChangeLevel(n, m);
    } else if (name == "load" || name == "delete" || name == "shuffle" || name == "generate" ||
               name == "generate-at") {
        if (!Count(rest, 1, (name + " N").c_str(), e) || !Int(rest[0], n, e)) return false;
        if (name == "load") c.LoadLevel(n);
        if (name == "delete") c.DeleteLevel(n);
        if (name == "shuffle") c.ShuffleIndex(n);
        // The page counts this one from 0: the level shown after the run.
        if (name == "generate") c.GeneratorLevel(n - 1);
        if (name == "generate-at") c.AddGeneratorLevel(n);
    } else {
        e = "unknown editor command \"" + name + "\"";
        return false;
    }
    driver.Frames(1);
    return true;
}

bool Paint(eng::TestDriver& driver, const Args& a, std::string& e) {
    if (a.size() != 3 && a.size() != 5) {
        e = "expected left|right|middle COL ROW [COL ROW]";
        return false;
    }
    int button = a[0] == "left" ? 0 : a[0] == "right" ? 1 : a[0] == "middle" ? 2 : -1;
    if (button < 0) {
        e = "unknown button \"" + a[0] + "\" (left, right or middle)";
        return false;
    }
    int32_t c0 = 0, r0 = 0;
    if (!Int(a[1], c0, e) || !Int(a[2], r0, e)) return false;
    int32_t c1 = c0, r1 = r0;
    if (a.size() == 5 && (!Int(a[3], c1, e) || !Int(a[4], r1, e))) return false;
    EditPage* page = Page(e);
    if (!page) return false;
    if (!page->isCustom) {
        e = "the edit view is not shown";
        return false;
    }
    eng::Vector2 at;
    if (!CellPoint(*page, c0, r0, at, e)) return false;
    eng::InjectedPlatform& input = driver.GetPlatform();
    input.Press(at.x, at.y, button);
    driver.Frames(1);
    // From cell centre to cell centre, a frame each, stepping column and row evenly: a straight
    // screen line along a row would run on the edges between the half-shifted columns' cells.
    int steps = std::max(std::abs(c1 - c0), std::abs(r1 - r0));
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        auto col =
            static_cast<int32_t>(std::lround(static_cast<float>(c0) + static_cast<float>(c1 - c0) * t));
        auto row =
            static_cast<int32_t>(std::lround(static_cast<float>(r0) + static_cast<float>(r1 - r0) * t));
        if (!CellPoint(*page, col, row, at, e)) return false;
        input.Move(at.x, at.y);
        driver.Frames(1);
    }
    input.Release(at.x, at.y, button);
    driver.Frames(1);
    return true;
}
}  // namespace

void Register(eng::ScriptRunner& runner, eng::TestDriver& driver) {
    eng::TestDriver* d = &driver;
    runner.Register("editor-set", [d](const Args& a, std::string& e) {
        EditPage* page = Page(e);
        if (!page) return false;
        if (a.size() < 2) {
            e = "expected FIELD VALUE";
            return false;
        }
        // A text value may hold spaces.
        std::string value = a[1];
        for (size_t i = 2; i < a.size(); ++i) value += " " + a[i];
        if (a[0] == "packageName") {
            if (std::string problem = PackageNameProblem(value); !problem.empty()) {
                e = problem;
                return false;
            }
            page->OpenPackage(value);
        } else if (!page->conditions->Set(a[0], value, e)) {
            return false;
        }
        d->Frames(1);
        return true;
    });
    runner.Register("editor-command", [d](const Args& a, std::string& e) { return Command(*d, a, e); });
    runner.Register("paint", [d](const Args& a, std::string& e) { return Paint(*d, a, e); });
    runner.Register("tap-panel", [d](const Args& a, std::string& e) {
        EditPage* page = Page(e);
        if (!page) return false;
        if (a.empty()) {
            e = "expected LABEL";
            return false;
        }
        std::string label = a[0];
        for (size_t i = 1; i < a.size(); ++i) label += " " + a[i];
        // Where the panel draws its controls now.
        d->Frames(1);
        auto it = page->panelControls.find(label);
        if (it == page->panelControls.end()) {
            e = "the panel shows no control \"" + label + "\"";
            return false;
        }
        eng::Vector2 at = it->second;
        // The panel sees the pointer arrive before the press, as a hand would move it there.
        d->Move(at);
        d->Frames(1);
        d->Press(at);
        d->Frames(1);
        d->Release(at);
        d->Frames(2);
        return true;
    });
    runner.Register("expect-editor-view", [](const Args& a, std::string& e) {
        EditPage* page = Page(e);
        if (!page || !Count(a, 1, "play|edit", e)) return false;
        if (a[0] != "play" && a[0] != "edit") {
            e = "expected play|edit";
            return false;
        }
        std::string shown = page->isCustom ? "edit" : "play";
        bool active = page->isCustom ? page->editView->ActiveInHierarchy() : page->playView->ActiveInHierarchy();
        if (shown == a[0] && active) return true;
        e = "expected the " + a[0] + " view, found the " + shown + " view" + (active ? "" : " (inactive)");
        return false;
    });
    runner.Register("expect-editor-cells", [](const Args& a, std::string& e) {
        EditPage* page = Page(e);
        int32_t n = 0;
        if (!page || !Count(a, 1, "N", e) || !Int(a[0], n, e)) return false;
        int32_t drawn = page->editCtrl->editGrid->FreeCells();
        if (drawn == n) return true;
        e = "expected " + std::to_string(n) + " free cells drawn, found " + std::to_string(drawn);
        return false;
    });
    runner.Register("expect-package-levels", [](const Args& a, std::string& e) {
        EditPage* page = Page(e);
        int32_t n = 0;
        if (!page || !Count(a, 1, "N", e) || !Int(a[0], n, e)) return false;
        Package package;
        std::string error;
        auto path = page->generator.PackagePath(page->conditions->settings.packageName);
        // A package without a file is empty, as the page loads it.
        std::error_code ec;
        if (std::filesystem::exists(path, ec) && !ReadPackageFile(path, package, error)) {
            e = error;
            return false;
        }
        if (static_cast<int32_t>(package.levels.size()) == n) return true;
        e = "expected " + std::to_string(n) + " levels in " + path.string() + ", found " +
            std::to_string(package.levels.size());
        return false;
    });
}

}  // namespace EditorSteps
}  // namespace zellora
