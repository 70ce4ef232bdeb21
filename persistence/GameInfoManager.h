#pragma once
// The player's sound options and the play state, each one shared record loaded on first use and
// kept for the run.
#include <string_view>

#include "persistence/RecordFormat.h"

namespace zellora {

class GameInfoManager {
public:
    struct OptionRecord {
        bool isSfx = true;
        bool isBgm = true;
        // Writes the shared option record (the one Option() returns) under "OptionRecord".
        void Save() const;
    };

    struct GameInfoRecord {
        bool isPlaying = false;
        // Writes the shared play-state record (the one GameInfo() returns) under "GameInfoRecord".
        void Save() const;
    };

    // Loaded on the first call (defaults when there is no record file; nothing is written then).
    static OptionRecord& Option();
    static GameInfoRecord& GameInfo();
    // Drops both held records, so the next call loads them again (tests, a changed data folder).
    static void Unload();
};

template <>
struct RecordTraits<GameInfoManager::OptionRecord> {
    static constexpr std::string_view typeName = "GameInfoManager+OptionRecord";
    template <typename V, typename R>
    static void Fields(V& v, R& r) {
        v.Bool("isSfx", r.isSfx);
        v.Bool("isBgm", r.isBgm);
    }
};

template <>
struct RecordTraits<GameInfoManager::GameInfoRecord> {
    static constexpr std::string_view typeName = "GameInfoManager+GameInfoRecord";
    template <typename V, typename R>
    static void Fields(V& v, R& r) {
        v.Bool("isPlaying", r.isPlaying);
    }
};

}  // namespace zellora
