#pragma once
// The templates the puzzle's pools copy, built in code: "Prefab/BlockObj", "Prefab/BlockRootObj",
// "Prefab/FixBlockObj" and "Prefab/BlockBoard".
namespace zellora {

// Registers the four template builders with the engine's resources (again on every call, so
// tests that clear the registrations can restore them).
void RegisterPuzzlePrefabs();

// The names of the puzzle's pools, for the "PoolManager" settings asset.
inline constexpr const char* PuzzlePoolNames[] = {"BlockObj", "BlockRootObj", "FixBlockObj", "BlockBoard"};

}  // namespace zellora
