#pragma once
// Shuffles the tail of a list in place with the engine's shared random source.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"

namespace zellora {

struct ShuffleList {
    // One swap of two random positions of [startIndex, count) per element from startIndex on;
    // the elements before startIndex never move.
    template <typename T>
    static std::vector<T>& Shuffle(std::vector<T>& list, int startIndex) {
        int count = static_cast<int>(list.size());
        if (startIndex < 0) {
            eng::Log::Error("ShuffleList: negative start index " + std::to_string(startIndex));
            return list;
        }
        for (int i = startIndex; i < count; ++i) {
            int a = eng::Random::Range(startIndex, count);
            int b = eng::Random::Range(startIndex, count);
            std::iter_swap(list.begin() + a, list.begin() + b);
        }
        return list;
    }
};

}  // namespace zellora
