#pragma once
// The one shared uniform random source. The game never seeds it; tests and tools may.
#include <cstdint>

namespace eng {

namespace Random {
// Reseeds the shared source; the same seed gives the same sequence of draws.
void InitState(uint32_t seed);
// An integer in [low, high); returns low when high <= low.
int Range(int low, int high);
// A float in [low, high] (both ends inclusive).
float Range(float low, float high);
// A float in [0, 1].
float Value();
// 32 random bits.
uint32_t Next();

// The source's whole state: work that runs a frame at a time (the editor's generation) keeps a
// stream of draws of its own between the game's, so a seeded run draws the same in any frames.
struct State {
    uint32_t words[4];
};
State Save();
void Restore(const State& state);
}  // namespace Random

}  // namespace eng
