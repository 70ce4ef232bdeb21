#pragma once
// Our stand-in analytics service: events written as JSON lines to "analytics.jsonl" in the data
// folder, in the order they are sent. Before use the game asks it to check its dependencies (that
// the file can be written); the answer comes in a later frame.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zellora {

// Available is the first value: the only one under which events may be sent.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

// The service's application object, through which events are sent.
class AnalyticsApp {
public:
    // Parameters in the order given.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Appends one line {"time": ..., "event": name, "parameters": {...}}; false, with a logged line,
    // when the file cannot be written.
    bool LogEvent(const std::string& name, const Parameters& parameters);
    std::string FilePath() const;
};

class LocalAnalytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // Checks that the events file can be written; `done` gets the status in a later frame.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    // The current default application object (made on first use), the active scene's.
    static std::shared_ptr<AnalyticsApp> DefaultInstance();
    // A new default object from now on (a new data folder).
    static void Reset();
};

}  // namespace zellora
