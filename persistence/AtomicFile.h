#pragma once
// Writes a whole file so that a crash or power loss leaves either the old file or the new one:
// a temporary file in the same folder, flushed to disk, then renamed over the old one.
#include <cstdint>
#include <span>
#include <string>

namespace zellora {

// False and `error` set ("cannot write PATH: reason") when it fails; the old file is then untouched
// and no temporary file is left.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

}  // namespace zellora
