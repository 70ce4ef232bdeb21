/*
 * Keeps the undo steps in one list, with `_position` counting those in effect: steps before it can
 * be undone, steps from it on redone. For a file command the caller takes the content with Read
 * beforehand and passes it to AddFileChange afterwards. Undo and Redo both go through Move.
 */
#include "editor/WorkbenchHistory.h"

#include "engine/Files.h"

namespace zellora {

namespace fs = std::filesystem;

eng::Result<WorkbenchHistory::Content> WorkbenchHistory::Read(const fs::path& file) {
    std::error_code ec;
    // An error while looking is not taken for a missing file; it goes on to ReadAll. An empty file
    // gives an empty string, not nothing, so undo can tell restoring it from removing it.
    if (!fs::exists(file, ec) && !ec) return Content{};
    eng::Result<std::vector<uint8_t>> bytes = eng::Files::ReadAll(file.string());
    if (!bytes) return bytes.Failed();
    return Content{std::string(bytes->begin(), bytes->end())};
}

void WorkbenchHistory::Add(Step step) {
    // Returning before the cut below means a step that changed nothing also leaves the redo steps
    // alone.
    if (step.drawing ? step.drawingBefore == step.drawingAfter : step.before == step.after) return;
    // With 5 steps and 2 undone, `_position` is 3: the last two go and the new step becomes the
    // fourth.
    _steps.resize(_position);
    _steps.push_back(std::move(step));
    if (_steps.size() > limit) _steps.erase(_steps.begin(), _steps.end() - static_cast<std::ptrdiff_t>(limit));
    _position = _steps.size();
}

eng::Status WorkbenchHistory::AddFileChange(std::string what, const fs::path& file, Content before) {
    eng::Result<Content> after = Read(file);
    if (!after) return after.Failed("the change cannot be undone: ");
    Step step;
    step.what = std::move(what);
    step.file = file;
    step.before = std::move(before);
    step.after = std::move(after).Value();
    Add(std::move(step));
    return {};
}

eng::Result<WorkbenchHistory::Step> WorkbenchHistory::Undo() {
    return Move(true);
}

eng::Result<WorkbenchHistory::Step> WorkbenchHistory::Redo() {
    return Move(false);
}

eng::Result<WorkbenchHistory::Step> WorkbenchHistory::Move(bool back) {
    const char* verb = back ? "undo" : "redo";
    if (back ? !CanUndo() : !CanRedo()) return eng::Fail(std::string("nothing to ") + verb);
    const Step& step = back ? _steps[_position - 1] : _steps[_position];
    if (!step.drawing) {
        const Content& expected = back ? step.after : step.before;
        const Content& wanted = back ? step.before : step.after;
        eng::Result<Content> now = Read(step.file);
        if (!now) return now.Failed(std::string("cannot ") + verb + " " + step.what + ": ");
        if (*now != expected)
            return eng::Fail(std::string("cannot ") + verb + " " + step.what + ": " + step.file.filename().string() +
                             " was changed outside the editor since; it is left as it is");
        if (wanted) {
            if (eng::Status written = eng::Files::WriteAtomic(step.file.string(), *wanted); !written)
                return written.Failed(std::string("cannot ") + verb + " " + step.what + ": ");
        } else {
            std::error_code ec;
            // A file already gone gives false without an error, which counts as removed.
            if (!fs::remove(step.file, ec) && ec)
                return eng::Fail(std::string("cannot ") + verb + " " + step.what + ": cannot remove " +
                                 step.file.string() + ": " + ec.message());
        }
    }
    // `_position` moves only after the file work has succeeded, so a failed step can be tried
    // again.
    Step done = step;
    if (back)
        --_position;
    else
        ++_position;
    return done;
}

}  // namespace zellora
