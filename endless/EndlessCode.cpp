/*
 * Turns a puzzle's version, kind and seed into a code to type and back, and picks the code of a
 * calendar day. Text packs kind and seed into one number and writes it as six base-31 digits
 * between the version and a check symbol; Parse takes that apart again and refuses at the first
 * rule broken. Both depend on the same alphabet order, WeightedSum and kKindSlots, so changing one
 * of these breaks codes already handed out.
 */
#include "endless/EndlessCode.h"
#include "engine/Translate.h"

#include <array>

namespace zellora {

namespace {
constexpr int kSymbols = 8;
// Room for kind indices 0 to 15, of which 12 are in use; Parse refuses the others.
constexpr int kKindSlots = 16;

int ValueOf(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    size_t at = EndlessCode::kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Weights 1 .. 8 over the eight symbols, modulo a prime: every single change and every swap of two
// neighbours changes the sum.
uint32_t WeightedSum(const std::array<int, kSymbols>& v) {
    uint32_t sum = 0;
    for (int i = 0; i < kSymbols; ++i) sum += static_cast<uint32_t>(i + 1) * static_cast<uint32_t>(v[i]);
    return sum % EndlessCode::kBase;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
}  // namespace

EndlessKind EndlessKind::FromIndex(int index) {
    // Inverse of Index() for 0 to 11: 7 gives 7 / 4 = 1, Fake, and 7 % 4 = 3, Expert.
    return {static_cast<EndlessMode>(index / kDifficulties), static_cast<Difficulty>(index % kDifficulties)};
}

eng::Failure Refusal(std::string_view text, std::initializer_list<eng::FillArg> values) {
    return eng::Fail(eng::Fill(text, values), eng::Fill(eng::Tr(text), values));
}

std::string ModeName(EndlessMode mode) {
    switch (mode) {
        case EndlessMode::Normal:
            return TR_NOOP("Normal");
        case EndlessMode::Fake:
            return TR_NOOP("Fake");
        case EndlessMode::Rotate:
            return TR_NOOP("Rotate");
    }
    return TR_NOOP("Normal");
}

std::string DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return TR_NOOP("Easy");
        case Difficulty::Medium:
            return TR_NOOP("Medium");
        case Difficulty::Hard:
            return TR_NOOP("Hard");
        case Difficulty::Expert:
            return TR_NOOP("Expert");
    }
    return TR_NOOP("Easy");
}

std::optional<EndlessMode> ModeNamed(std::string_view name) {
    for (int m = 0; m < kEndlessModes; ++m)
        if (Lower(name) == Lower(ModeName(static_cast<EndlessMode>(m)))) return static_cast<EndlessMode>(m);
    return std::nullopt;
}

std::optional<Difficulty> DifficultyNamed(std::string_view name) {
    for (int d = 0; d < kDifficulties; ++d)
        if (Lower(name) == Lower(DifficultyName(static_cast<Difficulty>(d))))
            return static_cast<Difficulty>(d);
    return std::nullopt;
}

std::string EndlessCode::Text() const {
    std::array<int, kSymbols> v{};
    v[0] = static_cast<int>(static_cast<uint32_t>(version) % kBase);
    // At most 55468979 * 16 + 11 = 887503675, which is below 31^6 = 887503681, so six digits hold
    // it.
    uint64_t payload =
        static_cast<uint64_t>(seed % kSeedCount) * kKindSlots + static_cast<uint64_t>(kind.Index());
    for (int i = 6; i >= 1; --i) {
        v[i] = static_cast<int>(payload % kBase);
        payload /= kBase;
    }
    // The check slot must hold 0 while the other seven are summed. Version 1, Normal Easy and seed
    // 0 sum to 1, so the check is 30 * 4 % 31 = 27, the letter W: "3222-222W".
    v[7] = 0;
    // 8 x 4 = 32 = 1 (mod 31): the check symbol that brings the weighted sum to 0.
    v[7] = static_cast<int>((kBase - WeightedSum(v)) % kBase * 4 % kBase);
    std::string out;
    for (int i = 0; i < kSymbols; ++i) {
        if (i == 4) out.push_back('-');
        out.push_back(kAlphabet[static_cast<size_t>(v[i])]);
    }
    return out;
}

eng::Result<EndlessCode> EndlessCode::Parse(std::string_view text) {
    std::array<int, kSymbols> v{};
    int count = 0;
    for (char c : text) {
        if (c == ' ' || c == '-' || c == '\t') continue;
        int value = ValueOf(c);
        if (value < 0) {
            if (c == '0' || c == 'o' || c == 'O' || c == '1' || c == 'i' || c == 'I' || c == 'l' || c == 'L')
                return Refusal(TR_NOOP("Not a code: codes have no \"{0}\" (they leave out 0, O, 1, I and L)"),
                               {std::string(1, c)});
            unsigned char u = static_cast<unsigned char>(c);
            // Printable ASCII is quoted back; a control byte or a single byte of a longer UTF-8
            // character could not be read on its own.
            if (u >= 0x21 && u < 0x7F)
                return Refusal(TR_NOOP("Not a code: \"{0}\" is not in any code"), {std::string(1, c)});
            return Refusal(TR_NOOP("Not a code: a character is not in any code"));
        }
        // Extra symbols are counted but not stored, so the array is not overrun and the refusal
        // can name the real length.
        if (count < kSymbols) v[count] = value;
        ++count;
    }
    if (count == 0) return Refusal(TR_NOOP("No code entered"));
    if (count != kSymbols) return Refusal(TR_NOOP("Not a code: a code has 8 characters, this has {0}"), {count});
    // Comes before the version test, so a mistyped first symbol is reported as a typo and not as a
    // later version.
    if (WeightedSum(v) != 0) return Refusal(TR_NOOP("This code has a typo: its check character does not match"));
    EndlessCode code;
    code.version = v[0];
    if (code.version > kEndlessVersion)
        return Refusal(
            TR_NOOP("This code is from a later version of the game (puzzle version {0}); update the game to play it"),
            {code.version});
    uint64_t payload = 0;
    for (int i = 1; i <= 6; ++i) payload = payload * kBase + static_cast<uint64_t>(v[i]);
    const int kind = static_cast<int>(payload % kKindSlots);
    const uint64_t seed = payload / kKindSlots;
    // A code can pass the check sum and still hold version 0, a kind index of 12 to 15, or the
    // payload 887503680, whose seed equals kSeedCount.
    if (code.version < 1 || kind >= kEndlessModes * kDifficulties || seed >= kSeedCount)
        return eng::Fail("This code names no puzzle");
    code.kind = EndlessKind::FromIndex(kind);
    code.seed = static_cast<uint32_t>(seed);
    return code;
}

EndlessCode DailyCode(int32_t year, int32_t month, int32_t day) {
    // Days since 1 January 1970 (the civil calendar), so the mode goes round without a break.
    int64_t y = year - (month <= 2 ? 1 : 0);
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Months count from March (0) to February (11), which puts the leap day last. The next line
    // gives the days before the month: (153 * 1 + 2) / 5 = 31 for April.
    int64_t mp = (month + 9) % 12;
    int64_t doy = (153 * mp + 2) / 5 + day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days; 719468 shifts the count so that 1 January 1970 gives 0.
    int64_t days = era * 146097 + doe - 719468;
    // The day number mixed, so the days' seeds do not simply count up.
    uint64_t z = static_cast<uint64_t>(days) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 29)) * 0xBF58476D1CE4E5B9ull;
    z ^= z >> 32;
    EndlessCode code;
    // Adding kEndlessModes keeps the remainder from being negative before 1970: day -1 gives -1 +
    // 3 = 2, Rotate.
    code.kind = {static_cast<EndlessMode>(((days % kEndlessModes) + kEndlessModes) % kEndlessModes),
                 Difficulty::Medium};
    code.seed = static_cast<uint32_t>(z % EndlessCode::kSeedCount);
    return code;
}

}  // namespace zellora
