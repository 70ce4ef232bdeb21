#include "persistence/SaveSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Files.h"

namespace zellora {
namespace {

// Control characters of a refused key are shown as \xNN so the log line stays whole.
std::string Quoted(std::string_view key) {
    static const char* hex = "0123456789abcdef";
    std::string out = "\"";
    for (char ch : key) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        } else {
            out.push_back(ch);
        }
    }
    return out + "\"";
}

}  // namespace

std::string SaveSystem::FilePath(std::string_view typeName, std::string_view key) {
    std::string path = eng::Application::PersistentDataPath();
    path += '/';
    path += typeName;
    path += key;
    path += ".bin";
    return path;
}

bool SaveSystem::IsValidKey(std::string_view key) {
    return key.find('/') == std::string_view::npos && key.find("..") == std::string_view::npos &&
           key.find('\0') == std::string_view::npos;
}

bool SaveSystem::SaveBytes(std::string_view typeName, std::string_view key,
                           const std::vector<uint8_t>& bytes) {
    if (!IsValidKey(key)) {
        eng::Log::Error("SaveSystem: record key " + Quoted(key) + " of " + std::string(typeName) +
                        " is refused: it would leave the data folder");
        return false;
    }
    std::string error;
    std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!eng::Files::WriteAtomic(FilePath(typeName, key), data, &error)) {
        eng::Log::Error("SaveSystem: " + error);
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> SaveSystem::LoadBytes(std::string_view typeName, std::string_view key,
                                                          std::string& path) {
    path = FilePath(typeName, key);
    if (!IsValidKey(key)) {
        eng::Log::Error("SaveSystem: record key " + Quoted(key) + " of " + std::string(typeName) +
                        " is refused: it would leave the data folder");
        return std::nullopt;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) LogUnreadable(path, std::strerror(errno));
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        ::close(fd);
        LogUnreadable(path, "not a regular file");
        return std::nullopt;
    }
    uint8_t buffer[4096];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            LogUnreadable(path, std::strerror(error));
            return std::nullopt;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

void SaveSystem::LogUnreadable(const std::string& path, std::string_view why) {
    eng::Log::Error("SaveSystem: " + path + " does not hold a readable record (" + std::string(why) +
                    "); treated as absent");
}

}  // namespace zellora
