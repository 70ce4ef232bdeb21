#pragma once
// Starts the second analytics service at start with its options and the API key from the settings
// "StatsManager", and forwards events to it.
#include <map>
#include <string>

#include "ui/Singleton.h"

namespace zellora {

class StatsManager : public Singleton<StatsManager> {
public:
    // Read from the settings when the component wakes; never logged.
    std::string STATS_API_KEY;

    static void EventLog(const std::string& id, const std::map<std::string, std::string>& _params);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace zellora
