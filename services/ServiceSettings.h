#pragma once
// Reading the services' settings assets (JSON through the engine's resources) with a clear logged
// line, naming the asset and the key, for every missing or malformed value; the default is used
// then.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace zellora {

class ServiceSettings {
public:
    // The named settings asset; an empty object, with a logged line, when it is missing, unreadable
    // or not a JSON object.
    explicit ServiceSettings(std::string asset);

    const std::string& Asset() const { return _asset; }
    bool Has(std::string_view key) const;
    // A text value. Messages never quote it, so a secret is safe to read here.
    std::string String(std::string_view key, std::string fallback) const;
    // A number within [min, max].
    double Number(std::string_view key, double fallback, double min, double max) const;
    bool Bool(std::string_view key, bool fallback) const;
    // A text value that must be one of `choices` (listed in the message when it is not).
    std::string Choice(std::string_view key, std::string fallback,
                       std::initializer_list<std::string_view> choices) const;
    const nlohmann::json& Json() const { return *_json; }

    // One logged warning: Settings "<asset>": <what>.
    void Warn(std::string_view what) const;

private:
    std::string _asset;
    // The loaded asset as the resources cache it, or an empty object.
    std::shared_ptr<const nlohmann::json> _json;
};

}  // namespace zellora
