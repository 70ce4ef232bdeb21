#pragma once
// The game's shuffles, both from the engine's shared random source. Two orders of drawing exist
// because stored levels and recorded runs depend on the exact draws of each.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"

namespace zellora {

struct ShuffleList {
    // One swap of two random positions of [startIndex, count) per element from startIndex on;
    // the elements before startIndex never move.
    template <typename List>
    static List& Shuffle(List& list, int startIndex) {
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

    // A new list of the same elements, each step taking a uniformly drawn one of those left;
    // `list` is left empty. `List` is a vector or a ByteArray.
    template <typename List>
    static List Drawn(List& list) {
        List result;
        result.reserve(list.size());
        while (!list.empty()) {
            int pick = eng::Random::Range(0, static_cast<int>(list.size()));
            result.push_back(std::move(list[static_cast<size_t>(pick)]));
            list.erase(list.begin() + pick);
        }
        return result;
    }
};

}  // namespace zellora
