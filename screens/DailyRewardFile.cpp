/*
 * Turns the parsed reward file into typed values, testing the presence, type and range of a field
 * before reading it, so a damaged file yields refusals instead of exceptions or wrapped numbers.
 * Read takes the three keys independently, so a bad payment does not cost the kept days. A refused
 * payment or kept day becomes a failed result with its log line, while a malformed "started" is
 * just left out.
 */
#include "screens/DailyRewardFile.h"

#include <limits>

namespace zellora {

using nlohmann::json;

bool DailyRewardFile::IsInt(const json& v, int64_t low, int64_t high) {
    // This test must come first: is_number_integer also holds for unsigned values, and
    // 18446744073709551615 read as int64_t would turn into -1. A negative `low` is raised to 0
    // before the cast, otherwise it would become a huge lower bound.
    if (v.is_number_unsigned())
        return high >= 0 && v.get<uint64_t>() >= uint64_t(std::max<int64_t>(low, 0)) &&
               v.get<uint64_t>() <= uint64_t(high);
    return v.is_number_integer() && v.get<int64_t>() >= low && v.get<int64_t>() <= high;
}

std::optional<int> DailyRewardFile::MonthIndex(const std::string& key) {
    // The month has no leading zero, so "202712" passes and "202703" is refused.
    if (key.size() < 5 || key.size() > 6 || key[4] == '0') return std::nullopt;
    for (char c : key)
        if (c < '0' || c > '9') return std::nullopt;
    // With only digits left, std::stoi cannot throw here.
    int year = std::stoi(key.substr(0, 4));
    int month = std::stoi(key.substr(4));
    if (year < 1 || month < 1 || month > 12) return std::nullopt;
    // Consecutive months differ by one even across a year's end: "202612" gives 24323 and "20271"
    // gives 24324.
    return year * 12 + month - 1;
}

namespace {

eng::Result<DailyRewardFile::Collecting> ReadCollecting(const json& c, const std::string& path) {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    if (!c.is_object() || !c.contains("package") || !c["package"].is_string() || c["package"].empty() ||
        !c.contains("month") || !c["month"].is_string() || !c.contains("amount") ||
        !DailyRewardFile::IsInt(c["amount"], 1, DailyRewardFile::kMaxAmount) || !c.contains("before") ||
        !DailyRewardFile::IsInt(c["before"], kMin, kMax) || !c.contains("paid") || !c["paid"].is_boolean())
        // Whether it was paid cannot be told; paying nothing keeps it at most once.
        return eng::Fail("DailyReward: a payment under way in " + path +
                         " is not one the game wrote; dropped unpaid");
    return DailyRewardFile::Collecting{c["package"].get<std::string>(), c["month"].get<std::string>(),
                                       c["amount"].get<int>(), c["before"].get<int>(), c["paid"].get<bool>()};
}

eng::Result<DailyRewardFile::Late> ReadLate(const json& entry, const std::string& path) {
    std::optional<int> month;
    // A month that parses also proves that `entry` is an object, which the lookups below rely on.
    if (entry.is_object() && entry.contains("month") && entry["month"].is_string())
        month = DailyRewardFile::MonthIndex(entry["month"].get<std::string>());
    if (!month || !entry.contains("package") || !entry["package"].is_string() || !entry.contains("day") ||
        !DailyRewardFile::IsInt(entry["day"], 0, 31))
        return eng::Fail("DailyReward: a kept reward in " + path + " is not one the game wrote (" +
                         entry.dump(-1, ' ', false, json::error_handler_t::replace) + "); dropped");
    return DailyRewardFile::Late{entry["package"].get<std::string>(), entry["month"].get<std::string>(),
                                 *month, entry["day"].get<int>()};
}

}  // namespace

DailyRewardFile DailyRewardFile::Read(const json& doc, const std::string& path) {
    DailyRewardFile file;
    if (!doc.is_object()) return file;
    if (auto it = doc.find("collecting"); it != doc.end()) file.collecting = ReadCollecting(*it, path);
    // A "late" that is no list holds no day the game kept.
    if (auto it = doc.find("late"); it != doc.end() && it->is_array())
        for (const json& entry : *it) file.late.push_back({ReadLate(entry, path), entry});
    if (auto it = doc.find("started"); it != doc.end() && it->is_object()) {
        auto package = it->find("package");
        auto day = it->find("day");
        if (package != it->end() && package->is_string() && day != it->end() &&
            IsInt(*day, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()))
            file.started = Started{package->get<std::string>(), day->get<int64_t>()};
    }
    return file;
}

}  // namespace zellora
