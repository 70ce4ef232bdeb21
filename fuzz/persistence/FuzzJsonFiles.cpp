// Any bytes as each JSON file the game reads from its data folder: the records of play, the
// preferences, the display options, the resumed levels and the window state. Each read gives values
// within what the game can store (or none), never a crash; what was read survives a save and a
// second read unchanged, and that second read has nothing more to say.
//
// The text "@" in quotes stands for the fingerprint of the fuzzer's own level, so that seeds of
// resumed levels reach past the check that a kept state belongs to its level.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Level.h"
#include "core/ResumeFile.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/WindowState.h"
#include "fuzz/FuzzSupport.h"
#include "persistence/DisplayOptions.h"
#include "persistence/PlayRecords.h"

namespace {
namespace fs = std::filesystem;
using namespace zellora;

const char* const kFiles[] = {"play-records.json", "prefs.json", "display-options.json", "resume.json",
                              "window.json"};

using zellora::fuzz::Require;

Level TwoPieces() {
    Level l;
    l.key = "pack";
    l.width = 3;
    l.height = 2;
    l.blocks = {{0, 1, 2}, {3, 4, 5}};
    l.index = {0, 1};
    return l;
}

void UnloadAll() {
    PlayRecords::Unload();
    eng::Prefs::Unload();
    DisplayOptions::Unload();
    ResumeFile::Unload();
}

void RequireStorable(const PlayRecords::Best& best) {
    Require(PlayRecords::IsStorableTime(best.seconds) && best.moves >= 0);
    Require(PlayRecords::FormatTime(best.seconds).find('-') == std::string::npos);
}

// The level the fuzzer clears between the two reads; its best may change.
const std::string kCleared = "fuzz/0";

// The keys the text names at its top and under "levels", as the readers would look them up.
void Keys(const nlohmann::json& doc, std::vector<std::string>& top, std::vector<std::string>& levels) {
    if (!doc.is_object()) return;
    for (const auto& [key, value] : doc.items()) top.push_back(key);
    if (auto it = doc.find("levels"); it != doc.end() && it->is_object())
        for (const auto& [key, value] : it->items())
            if (key != kCleared) levels.push_back(key);
}

struct PrefAnswer {
    bool has;
    int i;
    float f;
    std::string s;
    bool operator==(const PrefAnswer&) const = default;
};

std::vector<PrefAnswer> Prefs(const std::vector<std::string>& keys) {
    std::vector<PrefAnswer> out;
    for (const std::string& k : keys)
        out.push_back({eng::Prefs::HasKey(k), eng::Prefs::GetInt(k, -7), eng::Prefs::GetFloat(k, -7),
                       eng::Prefs::GetString(k, "-")});
    return out;
}

std::vector<std::optional<PlayRecords::Best>> Bests(const std::vector<std::string>& keys) {
    std::vector<std::optional<PlayRecords::Best>> out;
    for (const std::string& k : keys) {
        out.push_back(PlayRecords::BestOf(k));
        if (out.back()) RequireStorable(*out.back());
    }
    return out;
}

bool Same(const std::vector<std::optional<PlayRecords::Best>>& a,
          const std::vector<std::optional<PlayRecords::Best>>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].has_value() != b[i].has_value()) return false;
        if (a[i] && (a[i]->seconds != b[i]->seconds || a[i]->moves != b[i]->moves)) return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = zellora::fuzz::DataFolder("zellora-fuzz-json");
    static const Level level = TwoPieces();
    static const Package package = [] {
        Package p;
        p.key = "pack";
        return p;
    }();
    std::string text(reinterpret_cast<const char*>(data), size);
    const std::string mark = "\"@\"", fingerprint = "\"" + ResumeFile::Fingerprint(level) + "\"";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + fingerprint.size()))
        text.replace(at, mark.size(), fingerprint);

    // Every file afresh, with nothing left aside by the last input.
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
    for (const char* name : kFiles) std::ofstream(folder + "/" + name, std::ios::binary) << text;
    UnloadAll();

    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> top, levels;
    Keys(doc, top, levels);

    // The first read, then a save of what it kept and a second read that must find the same.
    std::vector<std::optional<PlayRecords::Best>> bests = Bests(levels);
    Require(PlayRecords::DailyStreak(0) >= 0 && PlayRecords::DailyStreak(PlayRecords::kLastDay) >= 0);
    std::vector<PrefAnswer> prefs = Prefs(top);
    bool marks = DisplayOptions::ColourMarks();
    std::optional<ResumeState> resumed = ResumeFile::Find(package, level);
    if (resumed) {
        Require(resumed->Pieces() == level.blocks.size());
        Require(PlayRecords::IsStorableTime(resumed->seconds) && resumed->moves >= 0);
        int lastHint = -1;
        for (const Move& m : resumed->board) {
            Require(m.piece >= 0 && m.piece < static_cast<int>(level.blocks.size()));
            if (m.kind == Move::Kind::Turn) Require(m.turns >= 0 && m.turns <= 5);
            if (m.kind == Move::Kind::Hint) {
                Require(m.piece > lastHint);
                lastHint = m.piece;
            }
        }
        Require(ResumeFile::Keep(package, level, *resumed));
    }
    eng::Result<eng::WindowState> window = eng::WindowState::FromJson(doc);
    if (window) {
        Require(window->width >= eng::WindowState::kMinSide && window->width <= eng::WindowState::kMaxSide);
        Require(window->height >= eng::WindowState::kMinSide && window->height <= eng::WindowState::kMaxSide);
        eng::Result<eng::WindowState> again = eng::WindowState::FromJson(window->ToJson());
        Require(again && again->x == window->x && again->y == window->y && again->width == window->width &&
                again->height == window->height && again->fullscreen == window->fullscreen);
    } else {
        Require(!window.Error().empty());
    }

    // A clear of another level rewrites the records; the preferences go out if the read dropped any.
    PlayRecords::RecordClear(kCleared, 5, 3);
    Require(eng::Prefs::Save());
    Require(DisplayOptions::SetColourMarks(marks));
    UnloadAll();
    eng::LogCapture second;
    Require(Same(Bests(levels), bests));
    Require(Prefs(top) == prefs);
    Require(DisplayOptions::ColourMarks() == marks);
    std::optional<ResumeState> again = ResumeFile::Find(package, level);
    Require(again.has_value() == resumed.has_value());
    if (again)
        Require(again->board == resumed->board && again->seconds == resumed->seconds &&
                again->moves == resumed->moves);
    Require(second.Count(eng::LogLevel::Warning) == 0 && second.Count(eng::LogLevel::Error) == 0);
    return 0;
}
