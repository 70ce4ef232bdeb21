#include "engine/driver/ScriptRunner.h"

#include "engine/Files.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

namespace eng {

namespace {
// Scripts are read whole; a few thousand steps at most.
constexpr size_t kMaxScriptBytes = 4u << 20;
// Bounds of every number a step takes: longer waits or more frames than this are mistakes, and
// larger ones would overflow the frame count.
constexpr float kMaxWaitSeconds = 600;
constexpr int kMaxFrames = 36000;
constexpr float kMaxCoordinate = 100000;

// A stream in the classic locale: the C++ library of the browser build has no float from_chars.
bool ParseFloat(const std::string& s, float& out) {
    if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return false;
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    in >> out;
    return !in.fail() && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}
bool ParseInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}
std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}
// The arguments from `first` on, joined by single spaces.
std::string Rest(const std::vector<std::string>& args, size_t first) {
    std::string out;
    for (size_t i = first; i < args.size(); ++i) {
        if (i > first) out += ' ';
        out += args[i];
    }
    return out;
}
bool Points(const std::vector<std::string>& args, size_t first, size_t count, std::vector<float>& out,
            std::string& error) {
    out.clear();
    for (size_t i = first; i < first + count; ++i) {
        float v = 0;
        if (!ParseFloat(args[i], v) || std::fabs(v) > kMaxCoordinate) {
            error = Quote(args[i]) + " is not a screen coordinate (at most " +
                    std::to_string(static_cast<int>(kMaxCoordinate)) + " either way)";
            return false;
        }
        out.push_back(v);
    }
    return true;
}
}  // namespace

ScriptRunner::ScriptRunner(TestDriver& driver) : _driver(driver) {
    AddBuiltins();
}

bool ScriptRunner::Register(const std::string& name, Step handler) {
    if (name.empty() || !handler) {
        Log::Error("ScriptRunner: a step needs a name and a handler");
        return false;
    }
    if (_steps.count(name)) {
        Log::Error("ScriptRunner: the step " + Quote(name) + " is already registered");
        return false;
    }
    _steps.emplace(name, std::move(handler));
    return true;
}

bool ScriptRunner::Tokenize(std::string_view line, std::vector<std::string>& out, std::string& error) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string token;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                token += c;
            }
            if (!closed) {
                error = "a quoted argument is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                token += line[i++];
        }
        out.push_back(std::move(token));
    }
    return true;
}

bool ScriptRunner::RunFile(const std::string& path) {
    Files::ReadResult read = Files::ReadRegular(path, kMaxScriptBytes);
    if (read.status == Files::ReadResult::Status::Missing) {
        _error = path + ": the script cannot be opened: there is no such file";
        return false;
    }
    if (!read.Ok()) {
        _error = path + ": the script cannot be read: " + read.error;
        return false;
    }
    return RunText(std::string_view(reinterpret_cast<const char*>(read.data.data()), read.data.size()), path);
}

bool ScriptRunner::RunText(std::string_view text, std::string_view name) {
    _error.clear();
    _stepsRun = 0;
    // Editors that save UTF-8 with a byte-order mark would otherwise spoil the first step's name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string> tokens;
    int lineNo = 0;
    size_t at = 0;
    while (at <= text.size()) {
        size_t nl = text.find('\n', at);
        std::string_view line =
            text.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at);
        at = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        std::string error;
        auto fail = [&](const std::string& message) {
            _error = std::string(name) + ":" + std::to_string(lineNo) + ": " + message;
            return false;
        };
        if (!Tokenize(line, tokens, error)) return fail(error);
        if (tokens.empty() || tokens[0][0] == '#') continue;
        auto it = _steps.find(tokens[0]);
        if (it == _steps.end()) return fail("unknown step " + Quote(tokens[0]));
        std::vector<std::string> args(tokens.begin() + 1, tokens.end());
        if (!it->second(args, error)) return fail(tokens[0] + ": " + error);
        ++_stepsRun;
    }
    return true;
}

int ScriptRunner::RunMain(const std::string& path) {
    if (RunFile(path)) {
        Log::Info("Script " + path + ": " + std::to_string(_stepsRun) + " steps passed");
        return 0;
    }
    Log::Error(_error);
    return 1;
}

void ScriptRunner::AddBuiltins() {
    TestDriver& d = _driver;
    auto need = [](const std::vector<std::string>& a, size_t lo, size_t hi, const char* usage,
                   std::string& error) {
        if (a.size() >= lo && a.size() <= hi) return true;
        error = std::string("expected ") + usage + ", found " + std::to_string(a.size()) + " argument" +
                (a.size() == 1 ? "" : "s");
        return false;
    };

    _steps["wait"] = [&d, need](const std::vector<std::string>& a, std::string& e) {
        float s = 0;
        if (!need(a, 1, 1, "SECONDS", e)) return false;
        if (!ParseFloat(a[0], s) || s < 0 || s > kMaxWaitSeconds) {
            e = Quote(a[0]) + " is not a number of seconds from 0 to " +
                std::to_string(static_cast<int>(kMaxWaitSeconds));
            return false;
        }
        d.Seconds(s);
        return true;
    };
    _steps["frames"] = [&d, need](const std::vector<std::string>& a, std::string& e) {
        int n = 0;
        if (!need(a, 1, 1, "N", e)) return false;
        if (!ParseInt(a[0], n) || n < 0 || n > kMaxFrames) {
            e = Quote(a[0]) + " is not a number of frames from 0 to " + std::to_string(kMaxFrames);
            return false;
        }
        d.Frames(n);
        return true;
    };
    _steps["tap"] = [&d, need](const std::vector<std::string>& a, std::string& e) {
        if (!need(a, 1, 1, "PATH", e)) return false;
        if (d.Tap(a[0])) return true;
        e = d.LastError();
        return false;
    };
    auto pointer = [&d, need](void (TestDriver::*fn)(Vector2)) {
        return [&d, need, fn](const std::vector<std::string>& a, std::string& e) {
            std::vector<float> p;
            if (!need(a, 2, 2, "X Y", e) || !Points(a, 0, 2, p, e)) return false;
            (d.*fn)({p[0], p[1]});
            return true;
        };
    };
    _steps["press"] = pointer(&TestDriver::Press);
    _steps["move"] = pointer(&TestDriver::Move);
    _steps["release"] = pointer(&TestDriver::Release);
    _steps["drag"] = [&d, need](const std::vector<std::string>& a, std::string& e) {
        std::vector<float> p;
        if (!need(a, 4, 5, "X1 Y1 X2 Y2 [FRAMES]", e) || !Points(a, 0, 4, p, e)) return false;
        int frames = 10;
        if (a.size() == 5 && (!ParseInt(a[4], frames) || frames < 1 || frames > kMaxFrames)) {
            e = Quote(a[4]) + " is not a number of frames from 1 to " + std::to_string(kMaxFrames);
            return false;
        }
        d.Drag({p[0], p[1]}, {p[2], p[3]}, frames);
        return true;
    };
    _steps["key"] = [&d, need](const std::vector<std::string>& a, std::string& e) {
        struct Named {
            const char* name;
            KeyCode key;
            bool control, shift;
        };
        static const Named keys[] = {
            {"escape", KeyCode::Escape, false, false},    {"tab", KeyCode::Tab, false, false},
            {"shift+tab", KeyCode::Tab, false, true},     {"left", KeyCode::LeftArrow, false, false},
            {"right", KeyCode::RightArrow, false, false}, {"up", KeyCode::UpArrow, false, false},
            {"down", KeyCode::DownArrow, false, false},   {"enter", KeyCode::Return, false, false},
            {"space", KeyCode::Space, false, false},      {"r", KeyCode::R, false, false},
            {"ctrl+z", KeyCode::Z, true, false},          {"ctrl+y", KeyCode::Y, true, false},
            {"ctrl+shift+z", KeyCode::Z, true, true},     {"backspace", KeyCode::Backspace, false, false},
            {"delete", KeyCode::Delete, false, false},    {"home", KeyCode::Home, false, false},
            {"end", KeyCode::End, false, false},
        };
        if (!need(a, 1, 1, "NAME", e)) return false;
        if (a[0] == "back") {
            d.Back();
            return true;
        }
        for (const Named& k : keys)
            if (a[0] == k.name) {
                d.Key(k.key, k.control, k.shift);
                return true;
            }
        std::string names = "back";
        for (const Named& k : keys) names += std::string(", ") + k.name;
        e = "unknown key " + Quote(a[0]) + " (known: " + names + ")";
        return false;
    };
    _steps["type"] = [&d](const std::vector<std::string>& a, std::string& e) {
        if (a.empty()) {
            e = "expected TEXT";
            return false;
        }
        std::string text = a[0];
        for (size_t i = 1; i < a.size(); ++i) text += " " + a[i];
        d.GetPlatform().TypeText(text);
        d.Frames(1);
        return true;
    };
    _steps["screenshot"] = [this, need](const std::vector<std::string>& a, std::string& e) {
        if (!need(a, 1, 1, "FILE", e)) return false;
        if (!_screenshot) {
            e = "screenshots need a drawing backend, and this run has none";
            return false;
        }
        return _screenshot(a[0], e);
    };
    _steps["expect-text"] = [&d](const std::vector<std::string>& a, std::string& e) {
        if (a.size() < 2) {
            e = "expected PATH TEXT";
            return false;
        }
        std::string want = Rest(a, 1);
        std::optional<std::string> got = d.TextOf(a[0]);
        if (!got) {
            e = d.LastError();
            return false;
        }
        if (*got == want) return true;
        e = a[0] + ": expected " + Quote(want) + ", found " + Quote(*got);
        return false;
    };
    _steps["expect-active"] = [&d, need](const std::vector<std::string>& a, std::string& e) {
        if (!need(a, 2, 2, "PATH true|false", e)) return false;
        if (a[1] != "true" && a[1] != "false") {
            e = Quote(a[1]) + " is neither true nor false";
            return false;
        }
        bool want = a[1] == "true";
        std::optional<bool> got = d.IsActive(a[0]);
        if (!got) {
            e = d.LastError();
            return false;
        }
        if (*got == want) return true;
        e = a[0] + ": expected " + (want ? "active" : "inactive") + ", found " +
            (*got ? "active" : "inactive");
        return false;
    };
    _steps["expect-log"] = [this](const std::vector<std::string>& a, std::string& e) {
        if (a.empty()) {
            e = "expected TEXT";
            return false;
        }
        std::string want = Rest(a, 0);
        for (const LogEntry& entry : _log.Entries())
            if (entry.text.find(want) != std::string::npos) return true;
        e = "expected a log line with " + Quote(want) + ", found none among " +
            std::to_string(_log.Entries().size()) + " lines";
        return false;
    };
}

}  // namespace eng
