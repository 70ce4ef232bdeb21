/*
 * Remembers unfinished levels in a JSON file, so that a board can be laid out again as it was
 * left. A single in-memory store mirrors the file: the first call that needs it reads the file,
 * and a call that changes the list writes the whole file anew. Entries are found by a key made
 * from the package kind, level key and stage, then checked against a fingerprint of the level's
 * data, so a board is not put back on a level that has since changed. In memory a board is a list
 * of moves; on disk it is a list of pieces, and ReadEntry and WriteEntry convert between the two.
 */
#include "core/ResumeFile.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Hash.h"
#include "engine/JsonFile.h"
#include "engine/Log.h"
#include "persistence/PlayRecords.h"

namespace zellora {
namespace {
constexpr int kVersion = 1;

struct Entry {
    std::string level;
    std::string content;
    ResumeState state;
};

// `loaded` tells a store that was read and found empty from one not read yet; `path` is the file
// it was read from, so a change of path makes Loaded read again.
struct Store {
    bool loaded = false;
    std::string path;
    // The level left last comes first.
    std::vector<Entry> entries;
};

const eng::JsonFile& File() {
    // Written on every move: a kill of the game still leaves one whole file, and the move does not
    // wait for the disk. A power cut may cost the level in play, which then starts afresh.
    static const eng::JsonFile file("resume.json", "resumed levels", eng::Files::Flush::ToSystem);
    return file;
}

bool IsInt32(const nlohmann::json& v) {
    return eng::JsonInt(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())
        .has_value();
}

// Null when the entry does not hold a state this game wrote. A clock or count it cannot have
// written starts from zero and sets `recounted`.
std::optional<Entry> ReadEntry(const nlohmann::json& j, bool& recounted) {
    if (!j.is_object()) return std::nullopt;
    auto level = j.find("level");
    auto content = j.find("content");
    auto pieces = j.find("pieces");
    if (level == j.end() || !level->is_string() || content == j.end() || !content->is_string() ||
        pieces == j.end() || !pieces->is_array() || pieces->empty() ||
        pieces->size() > static_cast<size_t>(BoardModel::kMaxPieces))
        return std::nullopt;
    Entry e{level->get<std::string>(), content->get<std::string>(), {}};
    // The file lists each piece with its turns and place: read as the turns, then the places.
    std::vector<Move>& board = e.state.board;
    std::vector<Move> places;
    for (const nlohmann::json& piece : *pieces) {
        if (!piece.is_object()) return std::nullopt;
        // Six turns of 60 degrees make a full circle, so 0 to 5 covers every position. The type is
        // tested before the comparisons and the conversion below.
        auto turns = piece.find("turns");
        if (turns == piece.end() || !turns->is_number_integer() || *turns < 0 || *turns > 5)
            return std::nullopt;
        // Only turns are in `board` during this loop, so its size is the index of the piece being
        // read. Adding a place here directly would shift the indices of the pieces after it.
        int32_t i = static_cast<int32_t>(board.size());
        board.push_back(Move::Turn(i, turns->get<int32_t>()));
        if (auto at = piece.find("at"); at != piece.end()) {
            if (!at->is_array() || at->size() != 2 || !IsInt32((*at)[0]) || !IsInt32((*at)[1]))
                return std::nullopt;
            places.push_back(Move::Place(i, Point((*at)[0].get<int32_t>(), (*at)[1].get<int32_t>())));
        }
    }
    // Taken before the places are appended, so it is the number of pieces and the bound for the
    // hint indices below. Pieces with turns 0 and 2, the second at [3, 1], give Turn(0, 0),
    // Turn(1, 2), Place(1, (3, 1)) and a count of 2.
    int count = static_cast<int>(board.size());
    board.insert(board.end(), places.begin(), places.end());
    if (auto hints = j.find("hints"); hints != j.end()) {
        if (!hints->is_array()) return std::nullopt;
        std::vector<int> shown;
        for (const nlohmann::json& h : *hints) {
            if (!h.is_number_integer() || h < 0 || h >= count) return std::nullopt;
            shown.push_back(h.get<int>());
        }
        // A hint listed twice becomes one move: [2, 0, 2] gives Hint(0), Hint(2).
        std::sort(shown.begin(), shown.end());
        shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
        for (int h : shown) board.push_back(Move::Hint(h));
    }
    // The clock and the count are the records' business: a bad one starts from zero, the board stays.
    if (auto s = j.find("seconds"); s != j.end()) {
        std::optional<double> seconds = eng::JsonNumber(*s, 0, PlayRecords::kMaxSeconds);
        e.state.seconds = seconds.value_or(0);
        recounted |= !seconds;
    }
    if (auto m = j.find("moves"); m != j.end()) {
        std::optional<int64_t> moves = eng::JsonInt(*m, 0, PlayRecords::kMaxMoves);
        e.state.moves = static_cast<int>(moves.value_or(0));
        recounted |= !moves;
    }
    return e;
}

nlohmann::json WriteEntry(const Entry& e) {
    // Back to the file's form: each piece with its turns and, on the board, its place.
    nlohmann::json pieces = nlohmann::json::array();
    std::vector<int> hints;
    for (const Move& m : e.state.board) {
        if (m.kind == Move::Kind::Hint) {
            hints.push_back(m.piece);
            continue;
        }
        // The position in the array is the piece's index, so lower pieces not met yet are filled
        // in with no turns. The bound keeps a stray index from growing the array without limit,
        // and ReadEntry would refuse a longer list anyway.
        if (m.piece < 0 || m.piece >= BoardModel::kMaxPieces) continue;
        while (pieces.size() <= static_cast<size_t>(m.piece)) pieces.push_back(nlohmann::json{{"turns", 0}});
        nlohmann::json& piece = pieces[static_cast<size_t>(m.piece)];
        if (m.kind == Move::Kind::Turn) piece["turns"] = m.turns;
        if (m.kind == Move::Kind::Place) piece["at"] = {m.at.x, m.at.y};
    }
    std::sort(hints.begin(), hints.end());
    hints.erase(std::unique(hints.begin(), hints.end()), hints.end());
    return {{"level", e.level}, {"content", e.content},       {"pieces", pieces},
            {"hints", hints},   {"seconds", e.state.seconds}, {"moves", e.state.moves}};
}

bool Save(const Store& s);

// The bare store, without reading the file; Unload uses it so that dropping the store does not
// load it first.
Store& S() {
    static Store s;
    return s;
}

Store& Loaded() {
    Store& s = S();
    if (s.loaded && s.path == File().Path()) return s;
    s = Store{};
    s.loaded = true;
    s.path = File().Path();
    nlohmann::json doc = File().Read();
    int skipped = 0, recounted = 0;
    if (auto levels = doc.find("levels"); levels != doc.end() && levels->is_array()) {
        for (const nlohmann::json& j : *levels) {
            bool badClock = false;
            std::optional<Entry> e = ReadEntry(j, badClock);
            // The first entry for a level wins; as the file lists the latest first, that is the
            // most recent board.
            bool repeated = e && std::any_of(s.entries.begin(), s.entries.end(),
                                             [&](const Entry& other) { return other.level == e->level; });
            if (!e || repeated) {
                ++skipped;
                continue;
            }
            recounted += badClock ? 1 : 0;
            // Entries past the limit are passed over without counting as damaged, so they alone do
            // not cause a rewrite.
            if (s.entries.size() < ResumeFile::kMaxLevels) s.entries.push_back(std::move(*e));
        }
    }
    if (skipped > 0 || recounted > 0) {
        std::string damage;
        if (skipped > 0) damage = std::to_string(skipped) + " damaged entries; those levels start afresh";
        if (recounted > 0)
            damage += (damage.empty() ? "" : ", and ") + std::to_string(recounted) +
                      " with a clock or a move count no game can have; those keep their boards and count "
                      "from zero";
        eng::Log::Warning("The resumed levels in " + s.path + " have " + damage);
        // Written without them at once, so the next start does not say it again.
        Save(s);
    }
    return s;
}

bool Save(const Store& s) {
    nlohmann::json levels = nlohmann::json::array();
    for (const Entry& e : s.entries) levels.push_back(WriteEntry(e));
    return File().Write({{"version", kVersion}, {"levels", levels}});
}

std::vector<Entry>::iterator Lookup(Store& s, const std::string& level) {
    return std::find_if(s.entries.begin(), s.entries.end(), [&](const Entry& e) { return e.level == level; });
}
}  // namespace

// Equals the number of pieces only while the board holds one Turn for each, which is why ReadEntry
// adds a Turn even for 0 turns.
size_t ResumeState::Pieces() const {
    return static_cast<size_t>(
        std::count_if(board.begin(), board.end(), [](const Move& m) { return m.kind == Move::Kind::Turn; }));
}

ResumeState ResumeState::Of(const LevelInPlay& level, double seconds, int moves) {
    return {level.Settled(), seconds, moves};
}

// The slash before the stage keeps keys apart that would otherwise run together: "pk1" stage 12
// gives "pk1/12" and "pk11" stage 2 gives "pk11/2". A daily package's level gets "daily/" in
// front, so it does not share an entry with the same level elsewhere.
std::string ResumeFile::LevelKey(const Package& package, const Level& level) {
    return (package.isDaily ? "daily/" : "") + level.key + "/" + std::to_string(level.stage);
}

// Changing the order or form of what is written here changes every fingerprint, and Find would
// then drop all the boards players have kept.
std::string ResumeFile::Fingerprint(const Puzzle& level) {
    // Every list is preceded by its length, so that no two different levels write the same bytes.
    std::string bytes;
    auto number = [&](int64_t v) { bytes += std::to_string(v) + ","; };
    auto list = [&](const ByteArray& a) {
        number(static_cast<int64_t>(a.size()));
        bytes.append(a.begin(), a.end());
    };
    number(level.width);
    number(level.height);
    // The fake count and the rotate list enter only when their flag is set, so a leftover value in
    // an unused field does not make the level look changed.
    number(level.isFake ? level.fakeCount : -1);
    number(level.isRotate ? 1 : 0);
    number(static_cast<int64_t>(level.blocks.size()));
    for (const ByteArray& piece : level.blocks) list(piece);
    list(level.fixblocks);
    list(level.index);
    list(level.isRotate ? level.rotateIndex : ByteArray{});
    // Sixteen hex digits, padded with zeros, and the closing null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, eng::Fnv1a(bytes));
    return hex;
}

// Moves the level to the front with its new state; past the limit the level left longest ago drops
// off the end. The store in memory is changed even when the result is false because the write
// failed.
bool ResumeFile::Keep(const Package& package, const Level& level, const ResumeState& state) {
    Store& s = Loaded();
    std::string key = LevelKey(package, level);
    if (auto it = Lookup(s, key); it != s.entries.end()) s.entries.erase(it);
    s.entries.insert(s.entries.begin(), Entry{key, Fingerprint(level), state});
    if (s.entries.size() > kMaxLevels) s.entries.resize(kMaxLevels);
    return Save(s);
}

std::optional<ResumeState> ResumeFile::Find(const Package& package, const Level& level) {
    Store& s = Loaded();
    std::string key = LevelKey(package, level);
    auto it = Lookup(s, key);
    if (it == s.entries.end()) return std::nullopt;
    // A match returns a copy and leaves the entry in place, until Keep replaces it or Forget
    // removes it. A mismatch removes it from the file too, so the warning is not repeated.
    if (it->content == Fingerprint(level) && it->state.Pieces() == level.blocks.size()) return it->state;
    eng::Log::Warning("The level " + key + " has changed since it was left unfinished; it starts afresh");
    s.entries.erase(it);
    Save(s);
    return std::nullopt;
}

void ResumeFile::Forget(const Package& package, const Level& level) {
    Store& s = Loaded();
    auto it = Lookup(s, LevelKey(package, level));
    if (it == s.entries.end()) return;
    s.entries.erase(it);
    Save(s);
}

std::string ResumeFile::Path() {
    return File().Path();
}

// Clears memory only; the file stays, and the next call that needs the store reads it again.
void ResumeFile::Unload() {
    S() = Store{};
}

}  // namespace zellora
