/*
 * Passes game events to the analytics service with every parameter turned into text. Start runs
 * the dependency check and stores the service's application object on success; Log drops events
 * until that object is there.
 */
#include "services/AnalyticsManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zellora {

void AnalyticsManager::Start() {
    LocalAnalytics::CheckAndFixDependenciesAsync([](DependencyStatus status) {
        if (status == DependencyStatus::Available) _app = LocalAnalytics::DefaultInstance();
    });
}

std::string AnalyticsManager::ToText(const AnalyticsValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    double d = std::get<double>(value);
    char buf[64];
    // Takes the fewest digits that read back as the same double: 0.25 stays "0.25", while 100.0
    // becomes "1e+02", since one digit is enough.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, d);
        if (std::strtod(buf, nullptr) == d) break;
    }
    return buf;
}

void AnalyticsManager::Log(const std::string& key, const AnalyticsParams& dic) {
    // The stored object must also still be the service's current default instance, or the event is
    // dropped.
    if (!_app || _app.Value() != LocalAnalytics::DefaultInstance()) return;
    AnalyticsApp::Parameters parameters;
    for (const auto& [name, value] : dic) {
        std::string text = ToText(value);
        bool replaced = false;
        // The entries a=1, b=2, a=3 are sent as a=3, b=2.
        for (auto& p : parameters)
            if (p.first == name) {
                p.second = text;
                replaced = true;
            }
        if (!replaced) parameters.emplace_back(name, std::move(text));
    }
    _app.Value()->LogEvent(key, parameters);
}

}  // namespace zellora
