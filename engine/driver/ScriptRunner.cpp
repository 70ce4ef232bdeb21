/*
 * Runs text scripts line by line against a test driver. Each line is split into words; the first
 * picks a handler from a table, and the rest are counted against that step's usage before the
 * handler gets them. The constructor fills the table with the built-in steps, and Register adds
 * further ones under unused names. The first failure ends the run, and its message carries the
 * script name and line number.
 */
#include "engine/driver/ScriptRunner.h"

#include "engine/Files.h"
#include "engine/ui/KeyNavigator.h"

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
// Equals kMaxWaitSeconds at 60 frames a second: 600 * 60.
constexpr int kMaxFrames = 36000;
constexpr float kMaxCoordinate = 100000;

// A stream in the classic locale: the C++ library of the browser build has no float from_chars.
bool ParseFloat(const std::string& s, float& out) {
    // The stream would skip leading blanks, so " 5" has to be refused here.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return false;
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    in >> out;
    // The whole text must be consumed: "1.5s" stops at the s and fails. fail() has to be asked
    // before peek(), because peeking a stream already at its end sets the fail bit.
    return !in.fail() && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}
std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}
// A bound as a script writer would type it: 600, 0.5.
std::string Shown(float v) {
    // std::to_string would print 600.000000. The stream's default six significant digits show
    // bounds up to 100000 in plain form; 1000000 would come out as 1e+06.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << v;
    return out.str();
}
std::string Arguments(size_t n) {
    return std::to_string(n) + (n == 1 ? " argument" : " arguments");
}
// Reads args[first] and args[first + 1] unchecked, so the step's least argument count must cover
// both.
Result<Vector2> Point(const ScriptRunner::Args& args, size_t first) {
    float xy[2] = {};
    for (size_t i = 0; i < 2; ++i) {
        Result<float> v =
            ScriptRunner::Number(args[first + i], -kMaxCoordinate, kMaxCoordinate, "a screen coordinate");
        if (!v) return v.Failed();
        xy[i] = *v;
    }
    return Vector2{xy[0], xy[1]};
}
}  // namespace

ScriptRunner::ScriptRunner(TestDriver& driver) : _driver(driver) {
    AddBuiltins();
}

// Refuses a name that is taken instead of replacing its handler. The built-in steps are registered
// in the constructor, so they win over any later step of the same name.
bool ScriptRunner::Register(const std::string& name, Usage usage, Step handler) {
    if (name.empty() || !handler) {
        Log::Error("ScriptRunner: the step " + Quote(name) +
                   " cannot be registered: it needs a name and a handler");
        return false;
    }
    if (_steps.count(name)) {
        Log::Error("ScriptRunner: the step " + Quote(name) +
                   " is already registered; the second one is refused");
        return false;
    }
    _steps.emplace(name, Entry{std::move(usage), std::move(handler)});
    return true;
}

// Both bounds are inclusive. from_chars takes no leading blank or plus sign and reports overflow
// through ec; the p == end test refuses trailing text, so "10x" fails although 10 was read.
Result<int> ScriptRunner::Int(const std::string& text, int low, int high, std::string_view what) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc() && p == end && value >= low && value <= high) return value;
    return Fail(Quote(text) + " is not " + std::string(what) + " from " + std::to_string(low) + " to " +
                std::to_string(high));
}

Result<float> ScriptRunner::Number(const std::string& text, float low, float high, std::string_view what) {
    float value = 0;
    if (ParseFloat(text, value) && value >= low && value <= high) return value;
    return Fail(Quote(text) + " is not " + std::string(what) + " from " + Shown(low) + " to " + Shown(high));
}

// Success is the empty Status. The words missed so far build up the message, as in: expected one
// of on|off, found "maybe".
Status ScriptRunner::OneOf(const std::string& text, std::initializer_list<std::string_view> words) {
    std::string known;
    for (std::string_view w : words) {
        if (text == w) return {};
        known += (known.empty() ? "" : "|") + std::string(w);
    }
    return Fail("expected one of " + known + ", found " + Quote(text));
}

// Joins with single spaces whatever separated the words in the script, so a run of spaces survives
// only inside quotes. Gives an empty string when `first` is past the end.
std::string ScriptRunner::Rest(const Args& args, size_t first) {
    std::string out;
    for (size_t i = first; i < args.size(); ++i) {
        if (i > first) out += ' ';
        out += args[i];
    }
    return out;
}

// A quote opens a quoted argument only at the start of a token: a"b c" gives a"b and c". An empty
// pair of quotes yields an empty argument, which still counts. Carriage returns are separators, so
// files with Windows line ends need no other handling.
Result<ScriptRunner::Args> ScriptRunner::Tokenize(std::string_view line) {
    Args out;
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
                // A backslash escapes only a quote or another backslash; before anything else it
                // is kept, so "a\n" holds a backslash and an n.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                token += c;
            }
            if (!closed) return Fail("a quoted argument is not closed");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                token += line[i++];
        }
        out.push_back(std::move(token));
    }
    return out;
}

Status ScriptRunner::RunFile(const std::string& path) {
    Files::ReadResult read = Files::ReadRegular(path, kMaxScriptBytes);
    _error.clear();
    if (read.status == Files::ReadResult::Status::Missing)
        _error = path + ": the script cannot be opened: there is no such file";
    else if (!read.Ok())
        _error = path + ": the script cannot be read: " + read.error;
    // An empty _error stands for a successful read. The view passed on below points into `read`,
    // which stays alive until RunText returns.
    if (!_error.empty()) return Fail(_error);
    return RunText(std::string_view(reinterpret_cast<const char*>(read.data.data()), read.data.size()), path);
}

Status ScriptRunner::RunText(std::string_view text, std::string_view name) {
    _error.clear();
    _stepsRun = 0;
    // Editors that save UTF-8 with a byte-order mark would otherwise spoil the first step's name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNo = 0;
    size_t at = 0;
    // `<=` together with the size + 1 step lets the last line run with or without a newline. For
    // "a\n" (size 2) the passes start at 0 and 2, the second on an empty line, and then `at` is 3
    // and the loop ends.
    while (at <= text.size()) {
        size_t nl = text.find('\n', at);
        std::string_view line =
            text.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at);
        at = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        auto fail = [&](const std::string& message) {
            _error = std::string(name) + ":" + std::to_string(lineNo) + ": " + message;
            return Fail(_error);
        };
        Result<Args> tokens = Tokenize(line);
        if (!tokens) return fail(tokens.Error());
        // Blank lines and comments are skipped but still numbered. A # further along a line is an
        // ordinary argument. If the first token is an empty quoted one, [0] reads the terminating
        // null, and the line ends up as an unknown step.
        if (tokens->empty() || (*tokens)[0][0] == '#') continue;
        const std::string& step = (*tokens)[0];
        auto it = _steps.find(step);
        if (it == _steps.end()) return fail("unknown step " + Quote(step));
        // The step name is dropped, so a handler's a[0] is the first argument.
        Args args(tokens->begin() + 1, tokens->end());
        const Usage& usage = it->second.usage;
        // Handlers index their arguments without checking; this test is what makes that valid, so
        // a usage's least count must cover each index read unconditionally.
        if (args.size() < usage.least || args.size() > usage.most)
            return fail(step + ": expected " + (usage.text.empty() ? "no arguments" : usage.text) +
                        ", found " + Arguments(args.size()));
        if (Status done = it->second.handler(args); !done) return fail(step + ": " + done.Error());
        // Counts steps that passed; the failing one is left out.
        ++_stepsRun;
    }
    return {};
}

// The result serves as a process exit code: 0 when each step passed, 1 on a failed read or step.
// Both kinds of failure leave their message in _error.
int ScriptRunner::RunMain(const std::string& path) {
    if (RunFile(path)) {
        Log::Info("Script " + path + ": " + std::to_string(_stepsRun) + " steps passed");
        return 0;
    }
    Log::Error(_error);
    return 1;
}

// The handlers keep references to the driver, and some keep `this`, so the driver must outlive the
// runner, and a copied handler table would still act on the original runner. Each usage is the
// text shown on a wrong count, then the least and most arguments.
void ScriptRunner::AddBuiltins() {
    TestDriver& d = _driver;
    const size_t any = Usage::kAny;
    auto add = [this](const std::string& name, Usage usage, Step step) {
        Register(name, std::move(usage), std::move(step));
    };

    add("wait", {"SECONDS", 1, 1}, [&d](const Args& a) -> Status {
        Result<float> s = Number(a[0], 0, kMaxWaitSeconds, "a number of seconds");
        if (!s) return s.Failed();
        d.Seconds(*s);
        return {};
    });
    add("frames", {"N", 1, 1}, [&d](const Args& a) -> Status {
        Result<int> n = Int(a[0], 0, kMaxFrames, "a number of frames");
        if (!n) return n.Failed();
        d.Frames(*n);
        return {};
    });
    add("tap", {"PATH", 1, 1}, [&d](const Args& a) -> Status {
        if (d.Tap(a[0])) return {};
        return Fail(d.LastError());
    });
    // Makes one handler body serve press, move and release, which differ just in the driver method
    // called. `fn` is captured by value because it is a parameter that is gone once the handler
    // runs.
    auto pointer = [&d](void (TestDriver::*fn)(Vector2)) {
        return [&d, fn](const Args& a) -> Status {
            Result<Vector2> p = Point(a, 0);
            if (!p) return p.Failed();
            (d.*fn)(*p);
            return {};
        };
    };
    add("press", {"X Y", 2, 2}, pointer(&TestDriver::Press));
    add("move", {"X Y", 2, 2}, pointer(&TestDriver::Move));
    add("release", {"X Y", 2, 2}, pointer(&TestDriver::Release));
    // All arguments are parsed before the driver is touched, so a malformed drag never moves the
    // pointer. Without a fifth argument it takes 10 frames.
    add("drag", {"X1 Y1 X2 Y2 [FRAMES]", 4, 5}, [&d](const Args& a) -> Status {
        Result<Vector2> from = Point(a, 0);
        if (!from) return from.Failed();
        Result<Vector2> to = Point(a, 2);
        if (!to) return to.Failed();
        Result<int> frames = a.size() == 5 ? Int(a[4], 1, kMaxFrames, "a number of frames") : Result<int>(10);
        if (!frames) return frames.Failed();
        d.Drag(*from, *to, *frames);
        return {};
    });
    add("key", {"NAME", 1, 1}, [&d](const Args& a) -> Status {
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
        // "back" goes through its own driver call, so it is absent from the table and has to be
        // added to the list of known names by hand.
        if (a[0] == "back") {
            d.Back();
            return {};
        }
        // Names match exactly, modifier order included: "ctrl+shift+z" is known, "shift+ctrl+z" is
        // not. A new combination needs its own row.
        for (const Named& k : keys)
            if (a[0] == k.name) {
                d.Key(k.key, k.control, k.shift);
                return {};
            }
        std::string names = "back";
        for (const Named& k : keys) names += std::string(", ") + k.name;
        return Fail("unknown key " + Quote(a[0]) + " (known: " + names + ")");
    });
    add("type", {"TEXT", 1, any}, [&d](const Args& a) -> Status {
        d.GetPlatform().TypeText(Rest(a, 0));
        // Typed text is only queued for the next input poll; running a frame delivers it before
        // the next step looks at the result.
        d.Frames(1);
        return {};
    });
    add("screenshot", {"FILE", 1, 1}, [this](const Args& a) -> Status {
        // Tested when the step runs, not when it is registered, since the constructor registers it
        // before a screenshot function could be set from outside.
        if (!_screenshot) return Fail("screenshots need a drawing backend, and this run has none");
        return _screenshot(a[0]);
    });
    // The match is exact, against the remaining words joined by single spaces. To expect an empty
    // text, write "" so that the count of two is still met.
    add("expect-text", {"PATH TEXT", 2, any}, [&d](const Args& a) -> Status {
        std::string want = Rest(a, 1);
        std::optional<std::string> got = d.TextOf(a[0]);
        if (!got) return Fail(d.LastError());
        if (*got == want) return {};
        return Fail(a[0] + ": expected " + Quote(want) + ", found " + Quote(*got));
    });
    add("expect-active", {"PATH true|false", 2, 2}, [&d](const Args& a) -> Status {
        if (a[1] != "true" && a[1] != "false") return Fail(Quote(a[1]) + " is neither true nor false");
        bool want = a[1] == "true";
        std::optional<bool> got = d.IsActive(a[0]);
        // No value means the driver could not answer for that path, which fails even when false
        // was expected.
        if (!got) return Fail(d.LastError());
        if (*got == want) return {};
        return Fail(a[0] + ": expected " + (want ? "active" : "inactive") + ", found " +
                    (*got ? "active" : "inactive"));
    });
    // The button the keys have focused: a path as `tap` takes it, or none.
    add("expect-focus", {"PATH|none", 1, 1}, [&d](const Args& a) -> Status {
        KeyNavigator* nav = KeyNavigator::Current();
        GameObject* got = nav ? nav->Focused() : nullptr;
        GameObject* want = a[0] == "none" ? nullptr : d.Find(a[0]);
        // Without this test a mistyped path would give a null `want` and pass whenever nothing is
        // focused. With "none", a missing navigator passes too, since `got` is then null.
        if (a[0] != "none" && !want) return Fail("no object at " + Quote(a[0]));
        if (got == want) return {};
        return Fail("expected the focus on " + Quote(a[0]) + ", found " +
                    (got ? Quote(got->Name()) : "none") + (nav ? "" : " (input is locked)"));
    });
    // Finds the text anywhere within a single entry, case-sensitively, among the entries _log
    // holds at that moment; a text spread over two entries does not match.
    add("expect-log", {"TEXT", 1, any}, [this](const Args& a) -> Status {
        std::string want = Rest(a, 0);
        for (const LogEntry& entry : _log.Entries())
            if (entry.text.find(want) != std::string::npos) return {};
        return Fail("expected a log line with " + Quote(want) + ", found none among " +
                    std::to_string(_log.Entries().size()) + " lines");
    });
}

}  // namespace eng
