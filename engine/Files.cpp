/*
 * Reads whole files with a size cap and replaces files so that a reader finds either the old
 * contents or the new. Each read goes through ReadRegular, which opens first and then checks the
 * descriptor, so the file checked is the file read. Each write goes through WriteAtomic: refusal
 * and test hook first, then a temporary file beside the target, a rename over it, and last the
 * listener. The refused folder, the hook and the listener are process-wide state, with one of each
 * at a time.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace eng::Files {

ReadResult ReadRegular(const std::string& path, size_t maxBytes) {
    ReadResult r;
    // Each failure after the open ends here, which drops bytes already read so that a partial file
    // is never handed back.
    auto refuse = [&](std::string why) {
        r.status = ReadResult::Status::Unreadable;
        r.error = std::move(why);
        r.data.clear();
        return r;
    };
    // Non-blocking, so that opening a pipe returns at once; the check below then refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        int code = errno;
        // A file in place of a folder on the way means there is no such file either.
        if (code == ENOENT || code == ENOTDIR) {
            r.status = ReadResult::Status::Missing;
            return r;
        }
        return refuse(std::strerror(code));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved before close, which may set errno itself.
        int code = errno;
        ::close(fd);
        return refuse(std::strerror(code));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file");
    }
    // Refuses by the reported size before any memory is reserved; with a limit of 100, a file of
    // 100 bytes passes and one of 101 does not.
    if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return refuse("larger than " + std::to_string(maxBytes) + " bytes");
    }
    r.data.reserve(static_cast<size_t>(st.st_size));
    uint8_t buffer[16384];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before any byte arrived, so it is simply tried again.
            if (errno == EINTR) continue;
            int code = errno;
            ::close(fd);
            return refuse(std::strerror(code));
        }
        // A file that grows while it is read is held to the same limit.
        if (r.data.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            return refuse("larger than " + std::to_string(maxBytes) + " bytes");
        }
        r.data.insert(r.data.end(), buffer, buffer + n);
    }
    ::close(fd);
    r.status = ReadResult::Status::Read;
    return r;
}

Result<std::vector<uint8_t>> ReadAll(const std::string& path, size_t maxBytes) {
    ReadResult r = ReadRegular(path, maxBytes);
    if (r.Ok()) return std::move(r.data);
    // A missing file carries no error text from ReadRegular, so the wording is supplied here.
    return Fail(path + ": " + (r.status == ReadResult::Status::Missing ? "there is no such file" : r.error));
}

Result<std::string> KeepAside(const std::string& path) {
    for (int n = 1; n <= 1000; ++n) {
        std::string aside = path + ".bad" + (n == 1 ? std::string() : std::to_string(n));
        struct stat st {};
        // lstat looks at a link itself, so even a dangling link counts as a name in use; rename
        // would silently replace whatever stood there.
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (errno != ENOENT) return Fail("cannot look at " + aside + ": " + std::strerror(errno));
        if (std::rename(path.c_str(), aside.c_str()) != 0)
            return Fail("cannot rename it to " + aside + ": " + std::strerror(errno));
        return aside;
    }
    return Fail("1000 files are kept aside beside it already");
}

namespace {
// write may take fewer bytes than asked: if 4 of 10 go through, the next turn offers the remaining
// 6. On false, errno still holds the reason for the caller.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::function<void(const std::string&)>& WriteListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

std::function<std::string(const std::string&)>& WriteFault() {
    static std::function<std::string(const std::string&)> fault;
    return fault;
}

// The folder whose writes are refused and what to say about it; an empty folder means that nothing
// is refused.
struct Refusal {
    std::filesystem::path folder;
    std::string reason, brief;
};
Refusal& Refused() {
    static Refusal refusal;
    return refusal;
}

// A rename lives in the folder's own data, so the folder needs its own flush to survive a power
// loss. Failures are ignored, as the new file is already in place by then. An empty path, from a
// bare file name, means the current folder.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

void RefuseWritesIn(std::string folder, std::string reason, std::string brief) {
    Refusal& r = Refused();
    r.folder = folder.empty() ? std::filesystem::path() : std::filesystem::path(folder).lexically_normal();
    r.reason = std::move(reason);
    r.brief = std::move(brief);
}

Status WritesAllowed(const std::string& path) {
    const Refusal& r = Refused();
    if (r.folder.empty()) return {};
    // Compared as written, part by part: the game makes every path of the data folder from its name.
    std::filesystem::path target = std::filesystem::path(path).lexically_normal();
    auto folderEnd = r.folder.end();
    // A trailing separator leaves an empty last part, which no file path has.
    if (!r.folder.has_filename()) --folderEnd;
    // The path is inside the folder only if the folder's parts run out first. With /home/a/data
    // refused, /home/a/data/s.txt matches to the end and fails, while /home/a/database/s.txt
    // differs at the last part and is allowed, which a plain text prefix test would get wrong.
    auto [f, t] = std::mismatch(r.folder.begin(), folderEnd, target.begin(), target.end());
    if (f != folderEnd) return {};
    return Fail("cannot write " + path + ": " + r.reason, r.brief);
}

Status WriteAtomic(const std::string& path, std::string_view data, Folder folder, Flush flush) {
    auto fail = [&](const std::string& why, const std::string& shortWhy) -> Status {
        return Fail("cannot write " + path + ": " + why, shortWhy);
    };
    if (Status allowed = WritesAllowed(path); !allowed) return allowed;
    auto failWith = [&](int code) { return fail(std::strerror(code), std::strerror(code)); };
    if (WriteFault())
        if (std::string why = WriteFault()(path); !why.empty()) return fail(why, why);
    std::filesystem::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) {
        if (folder == Folder::Create) std::filesystem::create_directories(target.parent_path(), ec);
        // Serves both modes: a folder that create_directories could not make shows up here as
        // missing.
        if (!std::filesystem::is_directory(target.parent_path(), ec))
            return fail("folder " + target.parent_path().string() + " does not exist",
                        "the folder to save in is missing");
    }
    // One fixed temporary name per file: a save killed half-way leaves a file the next save replaces.
    // Whatever stands there is removed first and the new one made afresh, so a link or a pipe of
    // that name can neither redirect the write nor block it.
    std::string tmp = path + ".tmp";
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return failWith(errno);
    // The flush comes before the rename; the other way round, a power loss could leave the final
    // name on a file whose bytes never reached the disk.
    bool ok = WriteAll(fd, data.data(), data.size()) && (flush == Flush::ToSystem || ::fsync(fd) == 0);
    // Kept now because close and unlink can overwrite errno; it is used only when a step has
    // failed.
    int code = errno;
    // close can report a write error that was held back until then. An earlier failure keeps its
    // own code, since that is the real reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    // The step that makes the new contents visible; until it succeeds the old file is untouched.
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return failWith(code);
    }
    if (flush == Flush::ToDisk) SyncFolder(target.parent_path());
    if (WriteListener()) WriteListener()(path);
    return {};
}

void SetWriteFault(std::function<std::string(const std::string& path)> fault) {
    WriteFault() = std::move(fault);
}

void SetWriteListener(std::function<void(const std::string& path)> listener) {
    WriteListener() = std::move(listener);
}

}  // namespace eng::Files
