#pragma once
// Whole-file reads and atomic writes (temporary file in the same folder, flushed, renamed).
//
// Reads take only regular files under a size limit, checked on the opened file: a pipe, a device,
// a folder or a link to one is refused without blocking, so a data folder someone tampered with
// can neither hang nor exhaust the game.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace eng::Files {

// Larger than any file the game reads from its data folder or its resources.
inline constexpr size_t kDefaultReadLimit = 64u << 20;

struct ReadResult {
    enum class Status {
        Read,
        // Nothing at the path (or a file stands where a folder on the way should be): the normal
        // first-run case.
        Missing,
        // Something is there but it is not a regular file within the limit, or it cannot be read.
        Unreadable,
    };
    Status status = Status::Missing;
    std::vector<uint8_t> data;
    // Why it is unreadable ("not a regular file", "larger than N bytes", the system's reason).
    std::string error;

    bool Ok() const { return status == Status::Read; }
};

ReadResult ReadRegular(const std::string& path, size_t maxBytes = kDefaultReadLimit);

// Fails when the file is missing or unreadable (see ReadRegular), with "PATH: why".
Result<std::vector<uint8_t>> ReadAll(const std::string& path, size_t maxBytes = kDefaultReadLimit);

// Moves an unreadable file out of the way so that the next save does not destroy it: it becomes
// PATH.bad, or PATH.bad2, PATH.bad3 ... when earlier ones are kept. The new name, or a failure
// saying why nothing could be moved.
Result<std::string> KeepAside(const std::string& path);

enum class Folder { Create, MustExist };
// How far a write goes before WriteAtomic returns. ToDisk: the file and the rename are flushed with
// the folder, so a power loss keeps either the old or the new file. ToSystem: handed to the system
// only, which spares the wait for the disk (several milliseconds); a crash or a kill of the program
// still leaves one whole file, but a power loss may leave neither. For state saved on every move.
enum class Flush { ToDisk, ToSystem };
// A failure when the data could not be written: its message "cannot write PATH: why", its brief the
// reason alone (for the player's save warning); the old file is then untouched and no temporary
// file is left.
eng::Status WriteAtomic(const std::string& path, std::string_view data, Folder folder = Folder::Create,
                   Flush flush = Flush::ToDisk);

// Tests: asked before every write with the path; a non-empty answer makes that write fail with it
// as its reason, the old file untouched (a full disk at a chosen moment). An empty hook removes it.
void SetWriteFault(std::function<std::string(const std::string& path)> fault);

// While a folder is refused, every write into it or below it fails at once with `reason` (long) and
// `brief` (for the player's save warning), before anything is touched: a data folder that this copy
// of the game could not lock may be another copy's. An empty folder lifts the refusal.
void RefuseWritesIn(std::string folder, std::string reason = {}, std::string brief = {});
// The failure a write to `path` meets now: ok when writes there are not refused.
eng::Status WritesAllowed(const std::string& path);

// Called with the path after every write that succeeded; the browser build copies the data folder
// to the browser's lasting storage then. One listener; an empty one removes it.
void SetWriteListener(std::function<void(const std::string& path)> listener);

}  // namespace eng::Files
