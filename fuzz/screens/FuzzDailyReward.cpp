// Any bytes as "daily-reward.json", read as the daily reward reads it at start-up and as the calendar
// opens. Every entry is either taken with values the game can store (a month the calendar names, a
// day of a month, an amount a day pays) or refused with a line for the log and no value to pay from;
// what was taken, written back as the game writes it, reads back the same.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/JsonFile.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "screens/DailyRewardFile.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using zellora::DailyRewardFile;

using zellora::fuzz::Require;

// The first and last months the calendar's keys name ("00011" to "999912").
constexpr int kFirstMonth = 1 * 12, kLastMonth = 9999 * 12 + 11;

void RequireRefused(const std::string& why, const std::string& path) {
    Require(!why.empty() && why.find(path) != std::string::npos);
}

// A number taken is the one the file says, in its own text (the library's == sees an unsigned
// number past the signed range as the negative one it wraps to).
void RequireAsWritten(const json& field, int64_t taken) {
    Require(field.dump() == json(taken).dump());
}

void RequireSame(const DailyRewardFile& a, const DailyRewardFile& b) {
    Require(a.collecting.has_value() == b.collecting.has_value());
    if (a.collecting) {
        Require(a.collecting->Ok() == b.collecting->Ok());
        if (a.collecting->Ok()) {
            const auto &x = a.collecting->Value(), &y = b.collecting->Value();
            Require(x.package == y.package && x.month == y.month && x.amount == y.amount &&
                    x.before == y.before && x.paid == y.paid);
        }
    }
    Require(a.late.size() == b.late.size());
    for (size_t i = 0; i < a.late.size(); ++i) {
        Require(a.late[i].late.Ok() == b.late[i].late.Ok());
        if (!a.late[i].late) continue;
        const auto &x = a.late[i].late.Value(), &y = b.late[i].late.Value();
        Require(x.package == y.package && x.month == y.month && x.monthIndex == y.monthIndex &&
                x.day == y.day);
    }
    Require(a.started.has_value() == b.started.has_value());
    if (a.started) Require(a.started->package == b.started->package && a.started->day == b.started->day);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = zellora::fuzz::DataFolder("zellora-fuzz-daily");
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
    std::ofstream(folder + "/daily-reward.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const eng::JsonFile file("daily-reward.json", "daily reward");
    const std::string path = file.Path();
    const json doc = file.Read();
    const DailyRewardFile read = DailyRewardFile::Read(doc, path);

    // What the game would write back from the values it took.
    json back = json::object();
    if (read.collecting) {
        if (*read.collecting) {
            const DailyRewardFile::Collecting& c = read.collecting->Value();
            Require(!c.package.empty());
            Require(c.amount >= 1 && c.amount <= DailyRewardFile::kMaxAmount);
            RequireAsWritten(doc["collecting"]["amount"], c.amount);
            RequireAsWritten(doc["collecting"]["before"], c.before);
            back["collecting"] = {{"package", c.package},
                                  {"month", c.month},
                                  {"amount", c.amount},
                                  {"before", c.before},
                                  {"paid", c.paid}};
        } else {
            RequireRefused(read.collecting->Error(), path);
            // Something the file held, to be refused again.
            back["collecting"] = doc.at("collecting");
        }
    }
    json late = json::array();
    for (const DailyRewardFile::LateOrRefused& entry : read.late) {
        if (entry.late) {
            const DailyRewardFile::Late& day = entry.late.Value();
            Require(DailyRewardFile::MonthIndex(day.month) == day.monthIndex);
            Require(day.monthIndex >= kFirstMonth && day.monthIndex <= kLastMonth);
            Require(day.day >= 0 && day.day <= 31);
            RequireAsWritten(entry.entry["day"], day.day);
            // The entry is taken alone too, as the payment takes it out of the list by its text.
            json alone = json::object();
            alone["late"] = json::array({entry.entry});
            Require(DailyRewardFile::Read(alone, path).late.at(0).late.Ok());
            late.push_back({{"package", day.package}, {"month", day.month}, {"day", day.day}});
        } else {
            RequireRefused(entry.late.Error(), path);
            late.push_back(entry.entry);
        }
    }
    if (!read.late.empty()) back["late"] = late;
    if (read.started) RequireAsWritten(doc["started"]["day"], read.started->day);
    if (read.started) back["started"] = {{"package", read.started->package}, {"day", read.started->day}};

    // The values survive a write and a second read, and that read has nothing new to say.
    Require(file.Write(back));
    eng::LogCapture second;
    RequireSame(DailyRewardFile::Read(file.Read(), path), read);
    Require(second.Count(eng::LogLevel::Warning) == 0 && second.Count(eng::LogLevel::Error) == 0);
    return 0;
}
