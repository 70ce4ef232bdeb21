/*
 * Keeps the list of pending notifications in one JSON file that is read and rewritten whole.
 * Sending reads the list through Pending, adds an entry and writes it back; cancelling writes an
 * empty list. Pending returns either the complete list or nothing: a file it cannot accept is
 * passed to KeepAside first, because the next Write would replace it. No list is held in memory
 * between calls.
 */
#include "services/LocalNotifications.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace zellora {

namespace {

using Json = nlohmann::ordered_json;

// A list of a few notifications; anything far larger is not one.
constexpr size_t kMaxFileBytes = 1u << 20;

// Moves an unreadable record aside so that what was in it is not overwritten.
void KeepAside(const std::string& path, const std::string& why) {
    eng::Result<std::string> aside = eng::Files::KeepAside(path);
    eng::Log::Warning(
        "Notifications: " + path + " " + why + "; it counts as no pending notifications" +
        (aside ? " and is kept as " + *aside : " and cannot be moved aside (" + aside.Error() + ")"));
}

bool ReadEntry(const Json& e, PendingNotification& out) {
    auto text = [&e](const char* key, std::string& field) {
        // The key is tested before it is indexed, since indexing a const JSON object with an
        // absent key is undefined.
        if (!e.contains(key) || !e[key].is_string()) return false;
        field = e[key].get<std::string>();
        return true;
    };
    std::string fire;
    // Later conditions rely on the earlier ones, so the order matters: object, then key, then
    // type.
    if (!e.is_object() || !e.contains("id") || !e["id"].is_number_integer()) return false;
    out.id = e["id"].get<int>();
    LocalNotification& n = out.notification;
    if (!text("channel", out.channel) || !text("title", n.title) || !text("text", n.text) ||
        !text("smallIcon", n.smallIcon) || !text("largeIcon", n.largeIcon) ||
        !text("intentData", n.intentData) || !text("fireTime", fire))
        return false;
    auto time = DateTime::Parse(fire);
    if (!time) return false;
    n.fireTime = *time;
    return true;
}

}  // namespace

std::string LocalNotifications::FilePath() {
    return eng::Application::PersistentDataPath() + "/" + kFileName;
}

std::vector<PendingNotification> LocalNotifications::Pending() {
    std::string path = FilePath();
    eng::Files::ReadResult read = eng::Files::ReadRegular(path, kMaxFileBytes);
    // No file is the normal state before the first notification, so nothing is logged or moved.
    if (read.status == eng::Files::ReadResult::Status::Missing) return {};
    if (!read.Ok()) {
        KeepAside(path, "cannot be read (" + read.error + ")");
        return {};
    }
    // The last argument turns exceptions off; bad JSON comes back as a discarded value, tested
    // next.
    Json json = Json::parse(read.data.begin(), read.data.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("pending") ||
        !json["pending"].is_array()) {
        KeepAside(path, "is not a notification record");
        return {};
    }
    std::vector<PendingNotification> pending;
    for (const Json& e : json["pending"]) {
        PendingNotification p;
        // One bad entry rejects the whole record. Skipping just that entry would lose it at the
        // next Write, while the file set aside still has it.
        if (!ReadEntry(e, p)) {
            KeepAside(path, "holds an entry that is not a notification");
            return {};
        }
        pending.push_back(std::move(p));
    }
    return pending;
}

bool LocalNotifications::Write(const std::vector<PendingNotification>& pending) {
    Json list = Json::array();
    for (const PendingNotification& p : pending) {
        const LocalNotification& n = p.notification;
        // ReadEntry requires each of these keys, so a key renamed or dropped here must change
        // there too. The fire time is stored in whole seconds; its microseconds do not survive a
        // reload.
        list.push_back(Json{{"id", p.id},
                            {"channel", p.channel},
                            {"title", n.title},
                            {"text", n.text},
                            {"smallIcon", n.smallIcon},
                            {"largeIcon", n.largeIcon},
                            {"fireTime", n.fireTime.ToIsoString()},
                            {"intentData", n.intentData}});
    }
    std::string text =
        Json{{"pending", list}}.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (eng::Status written = eng::Files::WriteAtomic(FilePath(), text); !written) {
        eng::Log::Error("Notifications: " + FilePath() + " cannot be written (" + written.Brief() + ")");
        return false;
    }
    return true;
}

int LocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channel) {
    std::vector<PendingNotification> pending = Pending();
    int id = 1;
    // One above the highest id in the list: 2 and 5 give 6, and an empty list gives 1. Ids
    // therefore start at 1, which leaves 0 to mean failure.
    for (const PendingNotification& p : pending) id = std::max(id, p.id + 1);
    pending.push_back({id, channel, notification});
    if (!Write(pending)) return 0;
    eng::Log::Info("Notification " + std::to_string(id) + " scheduled on " + channel + " for " +
                   notification.fireTime.ToString() + ": " + notification.title + " - " + notification.text);
    return id;
}

void LocalNotifications::CancelAllNotifications() {
    std::vector<PendingNotification> pending = Pending();
    std::error_code ec;
    // With no file there is nothing to withdraw, and none is created. A file whose list is already
    // empty is still rewritten.
    if (pending.empty() && !std::filesystem::exists(FilePath(), ec)) return;
    if (Write({})) eng::Log::Info("Notifications cancelled: " + std::to_string(pending.size()));
}

}  // namespace zellora
