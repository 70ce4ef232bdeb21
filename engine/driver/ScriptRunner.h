#pragma once
// Runs a text script of driver steps, one per line, for the game program's --script option:
//
//   wait SECONDS | frames N | tap PATH | press X Y | move X Y | release X Y
//   drag X1 Y1 X2 Y2 [FRAMES] | key NAME | type TEXT (typed into the focused text field)
//   screenshot FILE
//   (key names: back, escape, tab, shift+tab, left, right, up, down, enter, space, r, ctrl+z,
//   ctrl+y, ctrl+shift+z, backspace, delete, home, end)
//   expect-text PATH TEXT | expect-active PATH true|false | expect-log TEXT
//
// Blank lines and lines starting with '#' are skipped. Arguments are separated by spaces; a
// "double-quoted" argument keeps its spaces (\" and \\ inside it), and the TEXT of the checks is
// the remaining arguments joined by single spaces. Screen points are pixels, origin bottom-left. The first
// step that fails stops the run with "FILE:LINE: what was expected, what was found".
//
// Later code adds its own steps with Register (name -> handler taking the arguments).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/driver/TestDriver.h"

namespace eng {

class ScriptRunner {
public:
    // A step's handler: true when it passed; on failure it fills `error` (without the file:line).
    using Step = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    using ScreenshotHandler = std::function<bool(const std::string& path, std::string& error)>;

    explicit ScriptRunner(TestDriver& driver);

    // Adds a step; a name already taken is refused (false, with a logged error).
    bool Register(const std::string& name, Step handler);
    bool HasStep(const std::string& name) const { return _steps.count(name) > 0; }
    // What "screenshot FILE" does; without one the step fails, saying so.
    void SetScreenshotHandler(ScreenshotHandler handler) { _screenshot = std::move(handler); }

    bool RunFile(const std::string& path);
    // `name` stands for the file in messages.
    bool RunText(std::string_view text, std::string_view name = "script");
    // The message of the failure that stopped the last run.
    const std::string& Error() const { return _error; }
    int StepsRun() const { return _stepsRun; }
    // Runs a file and gives the exit status of a program: 0 when every step passed, 1 otherwise
    // (the message goes to the log as an error).
    int RunMain(const std::string& path);

    // Splits one line into arguments; false (and `error`) on an unclosed quote.
    static bool Tokenize(std::string_view line, std::vector<std::string>& out, std::string& error);

private:
    void AddBuiltins();

    TestDriver& _driver;
    std::map<std::string, Step> _steps;
    ScreenshotHandler _screenshot;
    // Every line logged since the runner was made, for expect-log.
    LogCapture _log;
    std::string _error;
    int _stepsRun = 0;
};

}  // namespace eng
