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

// The service's default application object once the check succeeded, kept by the scene.
struct AnalyticsState {
    std::shared_ptr<AnalyticsApp> app;
};

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    static inline eng::SceneField<&AnalyticsState::app> _app;

    static void Log(const std::string& key, const AnalyticsParams& dic);
    // The text form of a parameter value.
    static std::string ToText(const AnalyticsValue& value);

protected:
    void Start() override;
};

}  // namespace zellora
