#include "screens/DailyReward.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/CatalogueStream.h"
#include "core/PackageInfo.h"
#include "engine/JsonFile.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "persistence/PlayerPrefsKey.h"
#include "persistence/SaveSystem.h"
#include "persistence/WalletManager.h"
#include "screens/DailyRewardFile.h"
#include "services/ServerTime.h"

namespace zellora {

namespace {

using nlohmann::json;

using Collecting = DailyRewardFile::Collecting;
constexpr int kMaxAmount = DailyRewardFile::kMaxAmount;

const eng::JsonFile& File() {
    static const eng::JsonFile file("daily-reward.json", "daily reward");
    return file;
}

std::shared_ptr<Package> FindDaily(const std::string& key) {
    for (const auto& p : PackageInfo::DailyPackageData.Value())
        if (p && p->key == key) return p;
    return nullptr;
}

int DayOf(const std::shared_ptr<Package>& package) {
    const PackageList& daily = PackageInfo::DailyPackageData;
    auto it = std::find(daily.begin(), daily.end(), package);
    return it == daily.end() ? 0 : static_cast<int>(it - daily.begin()) + 1;
}

std::string StoredMonth() {
    return eng::Prefs::GetString(PlayerPrefsKey::DailyPuzzleKey);
}

std::optional<int> ClockMonth() {
    ServerTime* clock = ServerTime::Instance();
    if (!clock || !clock->IsTimeLoaded) return std::nullopt;
    return clock->GetYear() * 12 + clock->GetMonth() - 1;
}

int64_t Expected(const Collecting& c) {
    return std::min<int64_t>(int64_t{c.before} + c.amount, std::numeric_limits<int32_t>::max());
}

// The last steps of a payment whose hints are in the wallet: the day is marked (while the
// calendar still shows the month the payment was for) and the payment forgotten.
void Finish(json& doc, const Collecting& c) {
    if (std::shared_ptr<Package> package = FindDaily(c.package); package && StoredMonth() == c.month) {
        package->record().isDailyReceived = true;
        // Kept under way until the mark is on disk, so the next start marks the day again.
        if (!SaveSystem::Save(package->record(), package->DisplayName())) return;
    }
    doc.erase("collecting");
    File().Write(doc);
}

void DropLate(const json& entry) {
    json doc = File().Read();
    json rest = doc.value("late", json::array());
    if (!rest.is_array()) return;
    auto at = std::find(rest.begin(), rest.end(), entry);
    if (at == rest.end()) return;
    rest.erase(at);
    doc["late"] = rest;
    File().Write(doc);
}

// Pays `amount` for the day of package `key` (which the catalogue may no longer have), taking
// `late` out of the kept rewards in the same write that begins the payment.
bool PayOnce(const std::string& key, int amount, const std::string& month, const json* late) {
    WalletManager& wallet = WalletManager::Instance();
    int before = wallet.GetItemCount(DailyReward::kItem);
    json doc = File().Read();
    json kept = doc.value("late", json::array());
    if (late && kept.is_array()) {
        auto it = std::find(kept.begin(), kept.end(), *late);
        if (it != kept.end()) kept.erase(it);
        doc["late"] = kept;
    }
    Collecting c{key, month, amount, before, false};
    doc["collecting"] = {{"package", c.package},
                         {"month", c.month},
                         {"amount", c.amount},
                         {"before", c.before},
                         {"paid", c.paid}};
    if (!File().Write(doc)) {
        eng::Log::Error("DailyReward: the payment of day \"" + key + "\" cannot be begun; nothing paid");
        return false;
    }
    wallet.Gain(DailyReward::kItem, amount);
    if (wallet.GetItemCount(DailyReward::kItem) != Expected(c)) {
        // The wallet kept its old count: the payment is taken back, so the day can be collected again.
        eng::Log::Error("DailyReward: the wallet did not take the reward of day \"" + key +
                        "\"; nothing paid");
        json undo = File().Read();
        undo.erase("collecting");
        if (late) {
            json back = undo.value("late", json::array());
            if (back.is_array()) back.push_back(*late);
            undo["late"] = back;
        }
        File().Write(undo);
        return false;
    }
    // From here the payment is made; a later failed save only delays the marking to the next start.
    doc["collecting"]["paid"] = true;
    File().Write(doc);
    Finish(doc, c);
    return true;
}

}  // namespace

std::optional<int> DailyReward::MonthIndex(const std::string& key) {
    return DailyRewardFile::MonthIndex(key);
}

bool DailyReward::Pay(const std::shared_ptr<Package>& package, int amount) {
    if (!package || amount < 1 || amount > kMaxAmount) return false;
    return PayOnce(package->key, amount, StoredMonth(), nullptr);
}

void DailyReward::Recover() {
    json doc = File().Read();
    std::optional<eng::Result<Collecting>> read = DailyRewardFile::Read(doc, File().Path()).collecting;
    if (!read) return;
    if (!*read) {
        eng::Log::Warning(read->Error());
        doc.erase("collecting");
        File().Write(doc);
        return;
    }
    const Collecting* c = &read->Value();
    std::shared_ptr<Package> package = FindDaily(c->package);
    // The day is marked only after the hints are in the wallet.
    bool paid = c->paid || (package && StoredMonth() == c->month && package->record().isDailyReceived);
    if (!paid) {
        WalletManager& wallet = WalletManager::Instance();
        int now = wallet.GetItemCount(kItem);
        if (now == c->before) {
            wallet.Gain(kItem, c->amount);
            if (wallet.GetItemCount(kItem) != Expected(*c)) {
                eng::Log::Error("DailyReward: the wallet still does not take the reward of day \"" +
                                c->package + "\"; tried again at the next start");
                return;
            }
            eng::Log::Info("DailyReward: the reward of day \"" + c->package + "\", broken off, is paid now");
        } else if (now != Expected(*c)) {
            eng::Log::Warning("DailyReward: the wallet holds " + std::to_string(now) + " hints, neither " +
                              std::to_string(c->before) + " nor " + std::to_string(Expected(*c)) +
                              "; the broken-off reward of day \"" + c->package + "\" counts as paid");
        }
    }
    Finish(doc, *c);
}

void DailyReward::NoteCompleted(const std::shared_ptr<Package>& package) {
    if (!package || !package->isDaily || !package->record().isClear || package->record().isDailyReceived)
        return;
    // The month the day belongs to: the calendar's, or the clock's before any calendar was shown.
    std::string month = StoredMonth();
    if (!MonthIndex(month)) {
        ServerTime* clock = ServerTime::Instance();
        if (!clock || !clock->IsTimeLoaded) return;
        month = std::to_string(clock->GetYear()) + std::to_string(clock->GetMonth());
    }
    json doc = File().Read();
    json late = doc.value("late", json::array());
    if (!late.is_array()) late = json::array();
    json entry = {{"package", package->key}, {"month", month}, {"day", DayOf(package)}};
    if (std::find(late.begin(), late.end(), entry) != late.end()) return;
    late.push_back(entry);
    doc["late"] = late;
    File().Write(doc);
}

std::vector<DailyReward::Late> DailyReward::PayLate() {
    std::vector<Late> paid;
    std::optional<int> clock = ClockMonth();
    if (!clock) return paid;
    DailyRewardFile file = DailyRewardFile::Read(File().Read(), File().Path());
    for (const auto& [read, entry] : file.late) {
        if (!read) {
            eng::Log::Warning(read.Error());
            DropLate(entry);
            continue;
        }
        const DailyRewardFile::Late& day = read.Value();
        if (day.monthIndex >= *clock) {
            // The calendar now shows the day in its own month, with its reward waiting: no longer late.
            DropLate(entry);
            continue;
        }
        eng::Log::Info("DailyReward: day \"" + day.package + "\" of " + day.month +
                       " was finished as its month ended; its reward is paid now");
        if (!PayOnce(day.package, kPlainAmount, day.month, &entry)) break;
        paid.push_back({day.monthIndex, day.day, kPlainAmount});
    }
    return paid;
}

void DailyReward::NoteStarted(const Package& package, int64_t day) {
    json doc = File().Read();
    json started = {{"package", package.key}, {"day", day}};
    if (doc.value("started", json()) == started) return;
    doc["started"] = started;
    File().Write(doc);
}

std::optional<int64_t> DailyReward::StreakDay(const Package& package, int dayOfMonth, const DateTime& now) {
    std::optional<DailyRewardFile::Started> started =
        DailyRewardFile::Read(File().Read(), File().Path()).started;
    if (started && started->package == package.key && started->day >= now.DayNumber() - 1 &&
        started->day <= now.DayNumber())
        return started->day;
    if (now.Day() == dayOfMonth) return now.DayNumber();
    return std::nullopt;
}

}  // namespace zellora
