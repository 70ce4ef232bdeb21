#pragma once
// The package text format: one compact JSON object per package, members in catalogue order.
#include <filesystem>
#include <string>

#include "core/Level.h"
#include "engine/Result.h"

namespace zellora {

std::string PackageToText(const Package& package);
// Parses `text`. Members missing from the text keep their defaults and unknown ones are ignored; a
// wrong type or a cell out of byte range fails, naming the level and the member. "null" gives an
// empty package.
eng::Result<Package> PackageFromText(const std::string& text);
// Reads and parses one file; a failure names the file.
eng::Result<Package> ReadPackageFile(const std::filesystem::path& path);
// Writes through a temporary file in the same folder renamed over the old one, so a failed write
// leaves the old file as it was.
eng::Status WriteTextFileAtomic(const std::filesystem::path& path, const std::string& text);

}  // namespace zellora
