#pragma once
// The engine log: warning and error lines to stderr, every line (info and verbose too) to the log
// file once one is started. Tests capture the lines to check the game's exact messages.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace eng {

// Info and verbose lines (the services' stand-ins, timings, cache use) reach stderr only when
// switched on (SetVerbose); the log file and captures always see them.
enum class LogLevel { Info, Warning, Error, Verbose };

struct LogEntry {
    LogLevel level;
    std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Verbose(std::string_view text);
void Write(LogLevel level, std::string_view text);
// When false, lines are not echoed to stderr (captures still see them). Default true.
void SetEcho(bool echo);
// Also writes every line to the file `path`, begun afresh for this run; the first file of a process
// begins with the lines logged before it was opened. The files of the runs before
// are kept as `path`.1 up to `path`.(keep - 1); older ones are dropped. A file stops growing at
// `maxBytes` with one line saying so. Fails, naming the file and why, when it cannot be opened.
Status StartFile(const std::string& path, int keep, size_t maxBytes);
// Closes the log file (the end of the process does it too).
void StopFile();
// Every line is echoed to stderr, info and verbose too (the game's --verbose). Default false.
void SetVerbose(bool verbose);
bool IsVerbose();
}  // namespace Log

// Collects every line logged while it lives; captures nest (each sees every line).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    // True when some line of this level holds `text` as a substring.
    bool Contains(LogLevel level, std::string_view text) const;
    // Number of lines of this level.
    int Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogEntry> _entries;
};

}  // namespace eng
