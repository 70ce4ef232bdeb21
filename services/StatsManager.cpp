/*
 * Reads the API key on waking, then starts the stats service with fixed options once consent is
 * given. Events are passed straight on, so one logged before that start is dropped by
 * StatsService.
 */
#include "services/StatsManager.h"

#include "services/GDPRManager.h"
#include "services/ServiceSettings.h"
#include "services/StatsService.h"

namespace zellora {

void StatsManager::Awake() {
    STATS_API_KEY = ServiceSettings("StatsManager").String("apiKey", "");
}

void StatsManager::Start() {
    // Crash reports and metrics are about the player: nothing is sent before consent.
    GDPRManager::AfterConsent([key = STATS_API_KEY] { StartService(key); });
}

void StatsManager::StartService(const std::string& apiKey) {
    StatsOptions options;
    options.crashReporting = true;
    options.logLevel = StatsOptions::LogLevel::Verbose;
    options.inAppMessaging = true;
    options.performanceMetrics = true;
    options.apiKey = apiKey;
    StatsService::Start(options);
}

void StatsManager::EventLog(const std::string& id, const std::map<std::string, std::string>& _params) {
    StatsService::LogEvent(id, _params);
}

}  // namespace zellora
