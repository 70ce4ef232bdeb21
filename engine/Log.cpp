#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace eng {
namespace {
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
struct LogFile {
    std::FILE* file = nullptr;
    size_t written = 0;
    size_t limit = 0;
    bool full = false;
    ~LogFile() {
        if (file) std::fclose(file);
    }
};
LogFile& File() {
    static LogFile f;
    return f;
}
bool& VerboseEcho() {
    static bool verbose = false;
    return verbose;
}
// Lines logged before the first log file of the process is opened, written at its top, so the
// file has every line of the run. Capped: a process that never opens one keeps only its first.
struct EarlyLines {
    std::vector<LogEntry> lines;
    bool done = false;
};
EarlyLines& Early() {
    static EarlyLines early;
    return early;
}
constexpr size_t kEarlyLines = 256;
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        case LogLevel::Verbose:
            return "[verbose] ";
    }
    return "";
}
void ToFile(LogFile& f, LogLevel level, std::string_view text) {
    if (f.full) return;
    size_t size = std::strlen(Prefix(level)) + text.size() + 1;
    if (f.written + size > f.limit) {
        std::fputs("[warning] the log is full; later lines of this run are not kept\n", f.file);
        f.full = true;
    } else {
        std::fprintf(f.file, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
        f.written += size;
    }
    // Each line reaches the disk at once, so a crash leaves the lines before it.
    std::fflush(f.file);
}
}  // namespace

namespace Log {
void Write(LogLevel level, std::string_view text) {
    // Worker threads (the sounds made at start-up) log too.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    for (LogCapture* c : Captures()) c->_entries.push_back({level, std::string(text)});
    // The terminal shows what needs the player's eye, warnings and errors; info and verbose lines
    // (the services' stand-ins, timings, caches) only when asked for. The log file keeps them all.
    bool shown = level == LogLevel::Warning || level == LogLevel::Error || VerboseEcho();
    if (Echo() && shown)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    LogFile& f = File();
    if (!f.file && !Early().done && Early().lines.size() < kEarlyLines)
        Early().lines.push_back({level, std::string(text)});
    if (f.file) ToFile(f, level, text);
}
Status StartFile(const std::string& path, int keep, size_t maxBytes) {
    StopFile();
    std::error_code ec;
    // Oldest first: path.(keep-2) becomes path.(keep-1), ..., path becomes path.1.
    for (int n = keep - 1; n >= 1; --n) {
        std::string from = n == 1 ? path : path + "." + std::to_string(n - 1);
        std::string to = path + "." + std::to_string(n);
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
    }
    LogFile& f = File();
    // Opened without blocking and kept only when it is a regular file: a pipe or a device left in
    // the data folder under this name must not hold up the start.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
        errno = EINVAL;
    }
    if (fd < 0) {
        std::string why = errno == EINVAL || errno == ENXIO ? "not a regular file" : std::strerror(errno);
        return Fail("cannot write the log file " + path + ": " + why);
    }
    f.file = ::fdopen(fd, "w");
    if (!f.file) {
        ::close(fd);
        return Fail("cannot write the log file " + path + ": " + std::strerror(errno));
    }
    f.written = 0;
    f.limit = maxBytes;
    f.full = false;
    if (!Early().done) {
        for (const LogEntry& e : Early().lines) ToFile(f, e.level, e.text);
        Early().lines.clear();
        Early().done = true;
    }
    return {};
}
void StopFile() {
    LogFile& f = File();
    if (f.file) std::fclose(f.file);
    f.file = nullptr;
}
void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
void Verbose(std::string_view text) {
    Write(LogLevel::Verbose, text);
}
void SetEcho(bool echo) {
    Echo() = echo;
}
void SetVerbose(bool verbose) {
    VerboseEcho() = verbose;
}
bool IsVerbose() {
    return VerboseEcho();
}
}  // namespace Log

LogCapture::LogCapture() {
    Captures().push_back(this);
}
LogCapture::~LogCapture() {
    auto& c = Captures();
    // Removes by address, so captures may end in any order.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(text) != std::string::npos;
    });
}
int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace eng
