#include "services/LocalAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneState.h"
#include "engine/Task.h"
#include "services/DeviceClock.h"

namespace zellora {

namespace {

// Appends `data` with one write, so a line is never interleaved with another. Only to a regular
// file: a pipe or a device in its place is refused without blocking, and a link is refused as every
// other file of the data folder refuses one (the events would land wherever it points).
eng::Status Append(const std::string& path, const std::string& data) {
    if (eng::Status allowed = eng::Files::WritesAllowed(path); !allowed) return allowed;
    int fd = ::open(path.c_str(),
                    O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A pipe nobody reads answers "no such device"; a link, "too many levels of links".
        return eng::Fail(errno == ENXIO   ? "not a regular file"
                         : errno == ELOOP ? "a link, not a file"
                                          : std::strerror(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return eng::Fail("not a regular file");
    }
    size_t written = 0;
    while (written < data.size()) {
        ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string reason = std::strerror(errno);
            ::close(fd);
            return eng::Fail(reason);
        }
        written += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) return eng::Fail(std::strerror(errno));
    return {};
}

eng::Task Check(std::function<void(DependencyStatus)> done) {
    co_await eng::NextFrame();
    std::string path = LocalAnalytics::DefaultInstance()->FilePath();
    DependencyStatus status = DependencyStatus::Available;
    if (eng::Status opened = Append(path, ""); !opened) {
        eng::Log::Warning("Analytics: the events file " + path + " cannot be written (" + opened.Error() +
                          "); events stay off");
        status = DependencyStatus::UnavailableOther;
    }
    if (done) done(status);
}

}  // namespace

std::string AnalyticsApp::FilePath() const {
    return eng::Application::PersistentDataPath() + "/" + LocalAnalytics::kFileName;
}

bool AnalyticsApp::LogEvent(const std::string& name, const Parameters& parameters) {
    nlohmann::ordered_json line;
    line["time"] = DeviceClock::Now().ToIsoString();
    line["event"] = name;
    line["parameters"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) line["parameters"][key] = value;
    // Invalid UTF-8 in a name or value is replaced rather than refusing the whole event.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (eng::Status appended = Append(FilePath(), text); !appended) {
        eng::Log::Warning("Analytics: event " + name + " could not be written to " + FilePath() + " (" +
                          appended.Error() + ")");
        return false;
    }
    return true;
}

void LocalAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    Check(std::move(done));
}

namespace {
struct DefaultApp {
    std::shared_ptr<AnalyticsApp> app;
};
}  // namespace

std::shared_ptr<AnalyticsApp> LocalAnalytics::DefaultInstance() {
    std::shared_ptr<AnalyticsApp>& app = eng::ActiveState<DefaultApp>().app;
    if (!app) app = std::make_shared<AnalyticsApp>();
    return app;
}

void LocalAnalytics::Reset() {
    // Only the scene's own reference is dropped; an object someone still holds lives on.
    eng::ActiveState<DefaultApp>().app.reset();
}

}  // namespace zellora
