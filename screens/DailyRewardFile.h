#pragma once
// What "daily-reward.json" holds, read without touching the wallet, the records or the calendar:
// each entry is either taken with values the game can store or refused with a line to log. The
// payment code acts only on what this gives, so a refused entry is never paid.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Result.h"

namespace zellora {

struct DailyRewardFile {
    // More than any day pays: a larger amount in the file is not one the game wrote.
    static constexpr int kMaxAmount = 1000;

    // A payment under way.
    struct Collecting {
        std::string package;
        // The calendar's month key ("20273") the payment was for.
        std::string month;
        int amount = 0;
        int before = 0;
        bool paid = false;
    };
    // A day completed and not yet shown in the calendar.
    struct Late {
        std::string package;
        std::string month;
        // Year * 12 + month - 1 of `month`.
        int monthIndex = 0;
        int day = 0;
    };
    // The package last started from the calendar as today's.
    struct Started {
        std::string package;
        int64_t day = 0;
    };

    // None when the file has no payment under way; a refusal when it has one the game did not write.
    std::optional<eng::Result<Collecting>> collecting;
    // In the file's order, each with its text as the file has it, so that the payment or the drop
    // takes exactly that one out; a refused entry holds its line for the log.
    struct LateOrRefused {
        eng::Result<Late> late;
        nlohmann::json entry;
    };
    std::vector<LateOrRefused> late;
    std::optional<Started> started;

    // `doc` as eng::JsonFile reads it (an object, or anything a damaged file gives); `path` names the
    // file in the refusals.
    static DailyRewardFile Read(const nlohmann::json& doc, const std::string& path);
    // Year * 12 + month - 1 of a calendar month key ("20273"); none when the text is not one.
    static std::optional<int> MonthIndex(const std::string& key);
    // Whether `v` is an integer within [low, high] as the file writes it (an unsigned number past
    // the signed range is not taken as a negative one).
    static bool IsInt(const nlohmann::json& v, int64_t low, int64_t high);
};

}  // namespace zellora
