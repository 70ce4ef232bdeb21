#pragma once
// The package text format: one compact JSON object per package, members in catalogue order.
#include <filesystem>
#include <string>

#include "core/Level.h"

namespace zellora {

std::string PackageToText(const Package& package);
// Parses `text` into `out`. Members missing from the text keep their defaults and unknown ones are
// ignored; a wrong type or a cell out of byte range is an error. "null" gives an empty package.
bool PackageFromText(const std::string& text, Package& out, std::string& error);
// Reads and parses one file; `error` names the file.
bool ReadPackageFile(const std::filesystem::path& path, Package& out, std::string& error);
// Writes through a temporary file in the same folder renamed over the old one, so a failed write
// leaves the old file as it was.
bool WriteTextFileAtomic(const std::filesystem::path& path, const std::string& text, std::string& error);

}  // namespace zellora
