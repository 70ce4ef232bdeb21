#pragma once
// Whole-file reads and atomic writes (temporary file in the same folder, flushed, renamed).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::Files {

// Null when the file is missing or unreadable; `error` (when given) says why.
std::optional<std::vector<uint8_t>> ReadAll(const std::string& path, std::string* error = nullptr);
// False (with `error`) when the data could not be written; the old file is then untouched.
bool WriteAtomic(const std::string& path, std::string_view data, std::string* error = nullptr);

}  // namespace eng::Files
