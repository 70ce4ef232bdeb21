#pragma once
// The value of a Result a test expects to hold one. Otherwise the test fails there with the
// failure's message, and an empty value stands in so the test can go on to its other checks.
#include <gtest/gtest.h>

#include <utility>

#include "engine/Result.h"

namespace zellora::test {

template <typename T>
T ValueOf(eng::Result<T> result) {
    if (!result) {
        ADD_FAILURE() << "expected a value, found the failure: " << result.Error();
        return T{};
    }
    return std::move(result).Value();
}

}  // namespace zellora::test
