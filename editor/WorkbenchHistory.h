#pragma once
// Undo and redo of the workbench's changes: a painting stroke on the drawing, or a command that
// rewrote a package file (generate, delete, swap, shuffle, move, duplicate, a level's hand edits,
// the package info). The package file stays the truth: a file step keeps the file's bytes before
// and after, and undoing it writes the earlier bytes back (atomically) only while the file still
// holds what the step left, so a change made behind the editor's back is never overwritten.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/GeneratorSettings.h"
#include "engine/Result.h"

namespace zellora {

class WorkbenchHistory {
public:
    // A file's whole content, or nothing when there is no file.
    using Content = std::optional<std::string>;

    struct Step {
        // What the step did, as the panel says it ("Delete level 3").
        std::string what;
        // A file step: the file and its content before and after.
        std::filesystem::path file;
        Content before, after;
        // A drawing step: the drawing before and after the stroke.
        bool drawing = false;
        IntGrid drawingBefore, drawingAfter;
    };

    // The file's content now: nothing when it is not there, a failure when it cannot be read.
    static eng::Result<Content> Read(const std::filesystem::path& file);

    // Adds a step after the current one, dropping the steps undone before it. A step that changed
    // nothing is not kept. Steps beyond `limit` drop the oldest.
    void Add(Step step);
    // A file step of what `file` holds now, after a command that found it holding `before`.
    eng::Status AddFileChange(std::string what, const std::filesystem::path& file, Content before);

    bool CanUndo() const { return _position > 0; }
    bool CanRedo() const { return _position < _steps.size(); }
    // The step an undo or a redo would take back or do again; null when there is none.
    const Step* NextUndo() const { return CanUndo() ? &_steps[_position - 1] : nullptr; }
    const Step* NextRedo() const { return CanRedo() ? &_steps[_position] : nullptr; }

    // Takes the last step back: a file step writes its earlier content (or removes the file it
    // made); a drawing step only moves (the caller sets the drawing from the step returned). Fails,
    // moving nothing, when there is nothing to undo or the file no longer holds what the step
    // left, saying so.
    eng::Result<Step> Undo();
    eng::Result<Step> Redo();

    void Clear() {
        _steps.clear();
        _position = 0;
    }
    size_t limit = 200;

private:
    eng::Result<Step> Move(bool back);
    std::vector<Step> _steps;
    size_t _position = 0;
};

}  // namespace zellora
