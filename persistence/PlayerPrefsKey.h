/*
 * Gathers preference key texts as compile-time constants, so code that uses one can share a single
 * spelling.
 */
#pragma once
// Key names of the engine's preference store.
#include <string_view>

namespace zellora {

struct PlayerPrefsKey {
    static constexpr std::string_view FirstSessionKey = "FirstSession";
    // The text here keeps the "Key" ending, unlike that of its neighbours.
    static constexpr std::string_view ReviewKey = "ReviewKey";
    static constexpr std::string_view FirstPlayKey = "FirstPlay";
    static constexpr std::string_view FirstFakePlayKey = "FirstFakePlay";
    static constexpr std::string_view FirstRotatePlayKey = "FirstRotatePlay";
    static constexpr std::string_view FirstDailyPuzzleKey = "FirstDailyPuzzle";
    static constexpr std::string_view DailyPuzzleKey = "DailyPuzzle";
    // The text differs from the constant's name; a value stored under it is found only by this
    // exact text.
    static constexpr std::string_view UpdateCountKey = "UpdatePopupCount";
};

}  // namespace zellora
