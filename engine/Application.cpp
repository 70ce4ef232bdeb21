/*
 * Keeps one process-wide state behind static methods: the data folder and its lock, the
 * identifier, the focus flag and the pause listeners. The folder is settled first, by a caller,
 * the command line or the environment; claiming it then checks that files can be made in it and
 * takes a lock on zellora.lock, held through an open descriptor. If the folder cannot be used or
 * locked, writes into it are refused and the game goes on, but a lock held elsewhere is a failure.
 * Quitting, links and the clipboard go to the running engine, and a pause reaches the active scene
 * before the listeners.
 */
#include "engine/Application.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {
struct AppState {
    // Empty until it is set or first asked for; setting it to empty brings the default back.
    std::string dataPath;
    // True after one attempt to make the folder, whether or not it worked, so later calls do not
    // go to the disk. A new path clears it.
    bool dataPathReady = false;
    bool dataPathGiven = false;
    // The open lock file of the claimed data folder, -1 when none is claimed.
    int lockFd = -1;
    // The folder lockFd belongs to; a claim compares it with the current one to tell a repeat from
    // a change of folder.
    std::string lockedPath;
    // The folder this process could not lock, whose writes it refuses; empty when none.
    std::string refusedPath;
    std::string identifier = "com.zellora.hexpuzzle";
    bool focused = true;
    // Only goes up, so the id of a removed listener is not given to a new one.
    int nextListener = 1;
    std::vector<std::pair<int, std::function<void(bool)>>> listeners;
};
// Built on the first call, so code that runs during static initialization can use it too.
AppState& S() {
    static AppState s;
    return s;
}
// A variable set to an empty string counts as unset. XDG_DATA_HOME=/x gives /x/zellora; with
// neither variable the folder is relative to the working directory.
std::string DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/zellora";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/zellora";
    return "./zellora-data";
}
}  // namespace

const std::string& Application::PersistentDataPath() {
    AppState& s = S();
    if (s.dataPath.empty()) s.dataPath = DefaultDataPath();
    if (!s.dataPathReady) {
        // A folder that cannot be made is reported by DataFolderProblem and the claim; every save
        // into it then fails on its own.
        std::error_code ec;
        std::filesystem::create_directories(s.dataPath, ec);
        s.dataPathReady = true;
    }
    return s.dataPath;
}

std::string Application::DataFolderProblem() {
    const std::string& folder = PersistentDataPath();
    std::error_code ec;
    std::filesystem::file_status st = std::filesystem::status(folder, ec);
    // PersistentDataPath tries to make the folder just once, so this also covers one deleted
    // since. The calls in this block overwrite ec, and the check after it sees the latest result,
    // not the first "not found".
    if (st.type() == std::filesystem::file_type::not_found) {
        // Made now if it can be; why it cannot, otherwise.
        std::filesystem::create_directories(folder, ec);
        if (ec) return "the folder cannot be made (" + ec.message() + ")";
        st = std::filesystem::status(folder, ec);
    }
    if (ec) return "the folder cannot be reached (" + ec.message() + ")";
    if (st.type() != std::filesystem::file_type::directory) return "it is not a folder";
    // Only making a file shows that files can be made: permissions, a read-only disk and the
    // superuser's rights all count.
    std::string probe = folder + "/zellora.lock";
    // O_NOFOLLOW turns a link into ELOOP instead of opening its target. The file is left in place,
    // being the one ClaimDataFolder locks.
    int fd = ::open(probe.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    // A folder, a link or a socket standing in the lock's place says nothing about the folder itself.
    if (fd < 0 && (errno == EISDIR || errno == ELOOP || errno == ENXIO))
        return "its zellora.lock is not a regular file";
    if (fd < 0) return std::string("files cannot be written in it (") + std::strerror(errno) + ")";
    // The type is read from the descriptor, so it describes what was really opened even if the
    // path changes meanwhile. Closing this descriptor leaves a claim alone, because a flock
    // belongs to the open that took it.
    struct stat lockStat {};
    bool regular = ::fstat(fd, &lockStat) == 0 && S_ISREG(lockStat.st_mode);
    ::close(fd);
    if (!regular) return "its zellora.lock is not a regular file";
    return {};
}

void Application::SetPersistentDataPath(std::string path) {
    // A lock already held stays on the old folder until the next claim or release.
    S().dataPath = std::move(path);
    S().dataPathReady = false;
    S().dataPathGiven = false;
}

bool Application::DataPathFromCommandLine() {
    return S().dataPathGiven;
}

Status Application::ClaimDataFolder() {
    AppState& s = S();
    const std::string& folder = PersistentDataPath();
    // Without this a repeated claim would drop its lock and take it again, leaving a moment for
    // another copy to get in.
    if (s.lockFd >= 0 && s.lockedPath == folder) return {};
    // Also lifts an earlier refusal, so a claim repeated after the cause is gone can write again.
    ReleaseDataFolder();
    // Without the lock this copy keeps its hands off the folder, so the warning holds: another copy
    // may be saving into it.
    auto playUnsaved = [&](const std::string& why, const std::string& brief) {
        Files::RefuseWritesIn(folder, "this copy of the game does not hold its data folder (" + why + ")",
                              brief);
        s.refusedPath = folder;
        Log::Warning("The data folder " + folder + " " + why + "; progress will not be saved");
        return Status{};
    };
    if (std::string problem = DataFolderProblem(); !problem.empty())
        return playUnsaved("cannot be used: " + problem, "the data folder cannot be used");
    std::string path = folder + "/zellora.lock";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return playUnsaved(
            std::string("cannot be locked: ") + path + " cannot be opened (" + std::strerror(errno) + ")",
            "the data folder cannot be locked");
    // LOCK_NB answers at once instead of waiting for the other holder. The kernel drops the lock
    // when the process ends, even by a crash, so a leftover file does not block the next start.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which may change errno.
        int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK)
            return Fail("the data folder " + folder +
                        " is in use by another running copy of the game; close it, or choose another "
                        "folder with --data-dir");
        return playUnsaved(std::string("cannot be locked: ") + path + " (" + std::strerror(e) + ")",
                           "the data folder cannot be locked");
    }
    // The descriptor must stay open for as long as the claim is to last.
    s.lockFd = fd;
    s.lockedPath = folder;
    return {};
}

void Application::ReleaseDataFolder() {
    AppState& s = S();
    if (s.lockFd >= 0) ::close(s.lockFd);
    s.lockFd = -1;
    s.lockedPath.clear();
    if (!s.refusedPath.empty()) Files::RefuseWritesIn({});
    s.refusedPath.clear();
}

bool Application::ParseCommandLine(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--data-dir") {
            // The next argument is taken whatever it looks like: "--data-dir --x" names a folder
            // called --x. An empty one is refused, since an empty path would mean the default
            // folder.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
                Log::Error("--data-dir needs a folder");
                return false;
            }
            SetPersistentDataPath(argv[++i]);
            // Has to follow the call above, which clears the flag.
            S().dataPathGiven = true;
        } else if (arg.rfind("--data-dir=", 0) == 0) {
            // 11 is the length of "--data-dir=", so "--data-dir=/tmp/a" leaves "/tmp/a".
            std::string_view value = arg.substr(11);
            if (value.empty()) {
                Log::Error("--data-dir needs a folder");
                return false;
            }
            SetPersistentDataPath(std::string(value));
            S().dataPathGiven = true;
        }
    }
    return true;
}

std::string Application::ProgramFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path().string();
}

const std::string& Application::Identifier() {
    return S().identifier;
}
void Application::SetIdentifier(std::string identifier) {
    S().identifier = std::move(identifier);
}
std::string Application::PlatformName() {
    return "Linux";
}

void Application::Quit() {
    if (Engine* e = Engine::Instance()) e->RequestQuit();
}

bool Application::OpenURL(const std::string& url) {
    if (url.empty()) {
        Log::Error("OpenURL with an empty link");
        return false;
    }
    Engine* e = Engine::Instance();
    if (!e) {
        Log::Error("OpenURL with no running engine: " + url);
        return false;
    }
    return e->GetPlatform().OpenURL(url);
}

bool Application::SetClipboardText(const std::string& text) {
    Engine* e = Engine::Instance();
    if (!e) return false;
    e->GetPlatform().SetClipboardText(text);
    return true;
}

std::string Application::ClipboardText() {
    Engine* e = Engine::Instance();
    return e ? e->GetPlatform().ClipboardText() : std::string();
}

bool Application::IsFocused() {
    return S().focused;
}

int Application::AddPauseListener(std::function<void(bool)> listener) {
    int id = S().nextListener++;
    S().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Application::RemovePauseListener(int id) {
    auto& l = S().listeners;
    for (auto it = l.begin(); it != l.end(); ++it)
        if (it->first == id) {
            // The erase invalidates the iterator, so the loop has to end here. An unknown id
            // changes nothing.
            l.erase(it);
            return;
        }
}

void Application::NotifyPause(bool paused) {
    // Set before anyone is told, so IsFocused already gives the new answer inside the callbacks.
    S().focused = !paused;
    if (Scene* scene = Scene::Active()) scene->NotifyPause(paused);
    // A copy: a listener may add or remove listeners.
    auto listeners = S().listeners;
    // A listener removed by an earlier one in this round still gets this call; one added now waits
    // for the next.
    for (auto& [id, fn] : listeners)
        if (fn) fn(paused);
}

}  // namespace eng
