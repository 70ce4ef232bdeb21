#pragma once
// Reading the untyped value a page or popup is entered with (or a popup answers with). Each screen
// that takes one has a pair of functions beside it, one that makes the value and one that reads it
// back into the screen's own struct; these helpers are for that pair alone, so that no caller
// builds the value by hand and no screen casts it by hand.
#include <any>
#include <cstddef>
#include <vector>

namespace zellora {

// The value itself when it holds a T; null for anything else, an empty value too.
template <class T>
const T* ParamAs(const std::any& param) {
    return std::any_cast<T>(&param);
}

// The elements of an array value that has exactly `size` of them; null for any other shape.
inline const std::vector<std::any>* ParamArray(const std::any& param, size_t size) {
    const auto* list = std::any_cast<std::vector<std::any>>(&param);
    return list && list->size() == size ? list : nullptr;
}

// Element `index` of an array value of `size` elements when it holds a T; null otherwise.
template <class T>
const T* ParamElement(const std::any& param, size_t size, size_t index) {
    const std::vector<std::any>* list = ParamArray(param, size);
    return list && index < size ? std::any_cast<T>(&(*list)[index]) : nullptr;
}

}  // namespace zellora
