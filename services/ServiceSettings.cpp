/*
 * Loads one JSON settings asset at construction and answers typed lookups from it. Each reader
 * finds the key, checks the type and any limits, and otherwise logs a warning and returns the
 * caller's fallback. The fallback itself is not checked against those limits.
 */
#include "services/ServiceSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace zellora {

namespace {

// Whole numbers without a fraction: "5", not "5.0".
std::string NumberText(double value) {
    // The finite and size tests come before the cast, which is undefined for values that long long
    // cannot hold. 5.0 gives "5", while 0.5 goes through the JSON writer.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    return nlohmann::json(value).dump();
}

}  // namespace

// Starting from an empty object keeps _json non-null on both early returns, so the readers
// dereference it unchecked and find no keys.
ServiceSettings::ServiceSettings(std::string asset)
    : _asset(std::move(asset)), _json(std::make_shared<const nlohmann::json>(nlohmann::json::object())) {
    auto loaded = eng::Resources::LoadSettings(_asset);
    if (!loaded) {
        Warn("missing or not valid JSON; every value takes its default");
        return;
    }
    if (!loaded->is_object()) {
        Warn("is not a JSON object; every value takes its default");
        return;
    }
    _json = std::move(loaded);
}

// Tests presence only and logs nothing: a key holding null or the wrong type still counts.
bool ServiceSettings::Has(std::string_view key) const {
    return _json->contains(key);
}

void ServiceSettings::Warn(std::string_view what) const {
    eng::Log::Warning("Settings \"" + _asset + "\": " + std::string(what));
}

std::string ServiceSettings::String(std::string_view key, std::string fallback) const {
    auto it = _json->find(key);
    if (it == _json->end()) {
        Warn("no \"" + std::string(key) + "\"; using the default");
        return fallback;
    }
    // An empty text is a valid value and is returned as it is; null or a number takes the
    // fallback.
    if (!it->is_string()) {
        Warn("\"" + std::string(key) + "\" is not a text; using the default");
        return fallback;
    }
    return it->get<std::string>();
}

double ServiceSettings::Number(std::string_view key, double fallback, double min, double max) const {
    auto it = _json->find(key);
    if (it == _json->end()) {
        Warn("no \"" + std::string(key) + "\"; using " + NumberText(fallback));
        return fallback;
    }
    // The type test must come first, because get<double> throws on a value that is not a number.
    // Both limits are inclusive: with 0 to 10, 10 is accepted and 10.5 takes the fallback.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < min ||
        it->get<double>() > max) {
        Warn("\"" + std::string(key) + "\" is not a number from " + NumberText(min) + " to " +
             NumberText(max) + "; using " + NumberText(fallback));
        return fallback;
    }
    return it->get<double>();
}

bool ServiceSettings::Bool(std::string_view key, bool fallback) const {
    auto it = _json->find(key);
    if (it == _json->end()) {
        Warn("no \"" + std::string(key) + "\"; using " + (fallback ? "true" : "false"));
        return fallback;
    }
    // No conversion is made: 0, 1 and "true" in quotes all take the fallback.
    if (!it->is_boolean()) {
        Warn("\"" + std::string(key) + "\" is not true or false; using " + (fallback ? "true" : "false"));
        return fallback;
    }
    return it->get<bool>();
}

std::string ServiceSettings::Choice(std::string_view key, std::string fallback,
                                    std::initializer_list<std::string_view> choices) const {
    auto it = _json->find(key);
    std::string list;
    // Builds the quoted list for the warning; choices a and b give "a", "b".
    for (std::string_view c : choices) list += (list.empty() ? "\"" : ", \"") + std::string(c) + "\"";
    if (it == _json->end()) {
        Warn("no \"" + std::string(key) + "\"; using \"" + fallback + "\"");
        return fallback;
    }
    // The match is exact, including case. A value that is not text skips the loop and shares the
    // final warning with an unlisted text.
    if (it->is_string()) {
        std::string value = it->get<std::string>();
        for (std::string_view c : choices)
            if (value == c) return value;
    }
    Warn("\"" + std::string(key) + "\" is not one of " + list + "; using \"" + fallback + "\"");
    return fallback;
}

}  // namespace zellora
