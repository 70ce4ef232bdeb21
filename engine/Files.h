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
enum class Folder { Create, MustExist };
// False (with `error`: "cannot write PATH: reason") when the data could not be written; the old
// file is then untouched and no temporary file is left. The rename is flushed with its folder so a
// power loss keeps either the old or the new file.
bool WriteAtomic(const std::string& path, std::string_view data, std::string* error = nullptr,
                 Folder folder = Folder::Create);

}  // namespace eng::Files
