#pragma once
// The game's analytics: events with text parameters, sent only once the service's dependency
// check has reported it available; before that, or when it is not, events are dropped silently.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "services/LocalAnalytics.h"
#include "ui/Singleton.h"

namespace zellora {

using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;
// Entries in insertion order; a repeated key keeps its first place and takes the last value.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    // The service's default application object once the check succeeded.
    static inline std::shared_ptr<AnalyticsApp> _app;

    static void Log(const std::string& key, const AnalyticsParams& dic);
    // The text form of a parameter value.
    static std::string ToText(const AnalyticsValue& value);
    // Forgets the application object (tests).
    static void Reset() { _app.reset(); }

protected:
    void Start() override;
};

}  // namespace zellora
