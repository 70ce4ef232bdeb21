#pragma once
// Our stand-in for the second analytics service: configured once with its options and API key,
// it logs what it would send. The key is checked and kept in memory only; it never reaches a
// log line or a file. Whether it started, and with what, is the active scene's.
#include <map>
#include <string>
#include <string_view>

namespace zellora {

struct StatsOptions {
    enum class LogLevel { Quiet, Info, Verbose };
    bool crashReporting = false;
    LogLevel logLevel = LogLevel::Quiet;
    bool inAppMessaging = false;
    bool performanceMetrics = false;
    std::string apiKey;
};

class StatsService {
public:
    // 20 characters, each an upper-case letter or a digit.
    static bool IsValidKey(std::string_view key);
    // False, with a logged line that does not show the key, when the key is not valid.
    static bool Start(const StatsOptions& options);
    static bool IsStarted();
    static const StatsOptions& Options();
    // Logs the event at the verbose level; dropped with a logged line before a start.
    static void LogEvent(const std::string& id, const std::map<std::string, std::string>& params);
};

}  // namespace zellora
