#pragma once
// Runs a text script of driver steps, one per line, for the game program's --script option:
//
//   wait SECONDS | frames N | tap PATH | press X Y | move X Y | release X Y
//   drag X1 Y1 X2 Y2 [FRAMES] | key NAME | type TEXT (typed into the focused text field)
//   screenshot FILE
//   (key names: back, escape, tab, shift+tab, left, right, up, down, enter, space, r, ctrl+z,
//   ctrl+y, ctrl+shift+z, backspace, delete, home, end)
//   expect-text PATH TEXT | expect-active PATH true|false | expect-log TEXT
//   expect-focus PATH|none (the button the arrow keys and Tab have focused)
//
// Blank lines and lines starting with '#' are skipped. Arguments are separated by spaces; a
// "double-quoted" argument keeps its spaces (\" and \\ inside it), and the TEXT of the checks is
// the remaining arguments joined by single spaces. Screen points are pixels, origin bottom-left. The first
// step that fails stops the run with "FILE:LINE: what was expected, what was found".
//
// Later code adds its own steps with Register: a name, what the step takes (the runner checks
// the count, so every step says "expected USAGE, found N arguments" alike) and a handler. Steps
// read their numbers through Int and Number, which check the range the same way for every step.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/Result.h"
#include "engine/driver/TestDriver.h"

namespace eng {

class ScriptRunner {
public:
    using Args = std::vector<std::string>;
    // A step's handler: Ok when it passed; else what was expected and what was found (the runner
    // puts FILE:LINE: and the step's name in front).
    using Step = std::function<Status(const Args& args)>;
    using ScreenshotHandler = std::function<Status(const std::string& path)>;

    // What a step takes: `least` to `most` arguments, named by `text` in the count message.
    struct Usage {
        static constexpr size_t kAny = std::numeric_limits<size_t>::max();
        std::string text;
        size_t least = 0;
        size_t most = 0;
    };

    explicit ScriptRunner(TestDriver& driver);

    // Adds a step; a name already taken (or an empty one) is refused, with a logged error naming it.
    bool Register(const std::string& name, Usage usage, Step handler);
    bool HasStep(const std::string& name) const { return _steps.count(name) > 0; }
    // What "screenshot FILE" does; without one the step fails, saying so.
    void SetScreenshotHandler(ScreenshotHandler handler) { _screenshot = std::move(handler); }

    Status RunFile(const std::string& path);
    // `name` stands for the file in messages.
    Status RunText(std::string_view text, std::string_view name = "script");
    // The message of the failure that stopped the last run.
    const std::string& Error() const { return _error; }
    int StepsRun() const { return _stepsRun; }
    // Runs a file and gives the exit status of a program: 0 when every step passed, 1 otherwise
    // (the message goes to the log as an error).
    int RunMain(const std::string& path);

    // Splits one line into arguments; fails on an unclosed quote.
    static Result<Args> Tokenize(std::string_view line);

    // The checks every step shares. A whole number from `low` to `high`; `what` names it in the
    // message ("a number of frames" gives "\"x\" is not a number of frames from 0 to 36000").
    static Result<int> Int(const std::string& text, int low, int high, std::string_view what);
    // A finite decimal number from `low` to `high`, read the same in every locale.
    static Result<float> Number(const std::string& text, float low, float high, std::string_view what);
    // One of `words`, or "expected one of a|b|c, found \"x\"".
    static Status OneOf(const std::string& text, std::initializer_list<std::string_view> words);
    // The arguments from `first` on, joined by single spaces (the TEXT of the checks).
    static std::string Rest(const Args& args, size_t first);

private:
    struct Entry {
        Usage usage;
        Step handler;
    };
    void AddBuiltins();

    TestDriver& _driver;
    std::map<std::string, Entry> _steps;
    ScreenshotHandler _screenshot;
    // Every line logged since the runner was made, for expect-log.
    LogCapture _log;
    std::string _error;
    int _stepsRun = 0;
};

}  // namespace eng
