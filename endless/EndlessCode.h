#pragma once
// The codes that name endless levels: eight characters ("3K7M-Q2XD"), typed in either case, from
// an alphabet without the look-alikes 0, O, 1, I and L. The first character is the generator's
// version, six more hold the kind (mode and difficulty) and the seed, and the last is a check
// character: a code with one character wrong, or two neighbours swapped, is caught as a typo.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Result.h"
#include "engine/Translate.h"

namespace zellora {

enum class EndlessMode : uint8_t { Normal, Fake, Rotate };
enum class Difficulty : uint8_t { Easy, Medium, Hard, Expert };

inline constexpr int kEndlessModes = 3;
inline constexpr int kDifficulties = 4;

struct EndlessKind {
    EndlessMode mode = EndlessMode::Normal;
    Difficulty difficulty = Difficulty::Easy;
    bool operator==(const EndlessKind&) const = default;
    // 0 .. 11, mode by mode.
    int Index() const { return static_cast<int>(mode) * kDifficulties + static_cast<int>(difficulty); }
    static EndlessKind FromIndex(int index);
};

// "Normal", "Fake", "Rotate"; "Easy" .. "Expert". The command line takes them in any case.
// A refusal the player reads: `text` (marked with TR_NOOP) filled with `values`, in English for the
// log and in the player's language as the failure's brief.
eng::Failure Refusal(std::string_view text, std::initializer_list<eng::FillArg> values = {});

// The English names, which key the records and name the objects; shown through eng::Tr.
std::string ModeName(EndlessMode mode);
std::string DifficultyName(Difficulty difficulty);
std::optional<EndlessMode> ModeNamed(std::string_view name);
std::optional<Difficulty> DifficultyNamed(std::string_view name);

// The generator version new codes get. A later change that would change what a code makes moves
// it on; codes of earlier versions keep making their levels (each version's recipes stay).
inline constexpr int32_t kEndlessVersion = 1;

struct EndlessCode {
    // The alphabet, in the order of the values its characters stand for.
    static constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    static constexpr uint32_t kBase = 31;
    // Seeds a code can hold: six characters of the base, less room for 16 kinds.
    static constexpr uint32_t kSeedCount = 887'503'681u / 16;

    int32_t version = kEndlessVersion;
    EndlessKind kind;
    uint32_t seed = 0;

    bool operator==(const EndlessCode&) const = default;

    // The code as shown, "XXXX-XXXX". The seed is taken modulo kSeedCount.
    std::string Text() const;
    // Reads a code as typed: case, spaces and dashes do not matter. Refuses, saying which, an empty
    // code, one of the wrong length or with a character no code has, one whose check character does
    // not match (a typo), one from a later version of the game, and one that names no level.
    static eng::Result<EndlessCode> Parse(std::string_view text);
};

// The puzzle of the day for a local date: every player gets the same code on the same day. Its mode
// goes round with the days; it is always a Medium puzzle.
EndlessCode DailyCode(int32_t year, int32_t month, int32_t day);

}  // namespace zellora
