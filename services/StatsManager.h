#pragma once
// Starts the second analytics service with its options and the API key from the settings
// "StatsManager" once the player has consented (at start on every later launch), and forwards
// events to it.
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

private:
    static void StartService(const std::string& apiKey);
};

}  // namespace zellora
