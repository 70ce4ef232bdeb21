/*
 * Holds the stats options and a started flag for the active scene. Start checks the key before it
 * stores anything, and LogEvent consults both the flag and the stored log level.
 */
#include "services/StatsService.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SceneState.h"

namespace zellora {
namespace {
struct StatsState {
    bool started = false;
    StatsOptions options;
};
StatsState& State() {
    return eng::ActiveState<StatsState>();
}
}  // namespace

bool StatsService::IsStarted() {
    return State().started;
}

const StatsOptions& StatsService::Options() {
    return State().options;
}

bool StatsService::IsValidKey(std::string_view key) {
    // The length is counted in bytes and the ranges are plain ASCII, so a lower-case letter, a
    // space or an accented letter makes the key invalid.
    if (key.size() != 20) return false;
    for (char c : key)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

bool StatsService::Start(const StatsOptions& options) {
    // A refused start changes nothing: options and flag from an earlier successful start stay in
    // force.
    if (!IsValidKey(options.apiKey)) {
        eng::Log::Error("Stats service not started: the API key is not 20 upper-case letters and digits");
        return false;
    }
    State().options = options;
    State().started = true;
    auto onOff = [](bool on) { return on ? "on" : "off"; };
    const char* level = options.logLevel == StatsOptions::LogLevel::Verbose ? "verbose"
                        : options.logLevel == StatsOptions::LogLevel::Info  ? "info"
                                                                            : "quiet";
    eng::Log::Info(std::string("Stats service started: crash reporting ") + onOff(options.crashReporting) +
                   ", logging " + level + ", in-app messaging " + onOff(options.inAppMessaging) +
                   ", performance metrics " + onOff(options.performanceMetrics));
    return true;
}

void StatsService::LogEvent(const std::string& id, const std::map<std::string, std::string>& params) {
    const StatsState& state = State();
    if (!state.started) {
        eng::Log::Warning("Stats event " + id + " dropped: the service is not started");
        return;
    }
    // At the other levels a started service accepts the event without a line. The replace handler
    // matters because dump would otherwise throw on text that is not valid UTF-8.
    if (state.options.logLevel == StatsOptions::LogLevel::Verbose)
        eng::Log::Info("Stats event " + id + " " +
                       nlohmann::json(params).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace zellora
