#pragma once
// Which language the texts are shown in: the first of the command line's choice, the player's kept
// choice and the system's languages that the game has, else English. The system's languages are
// the locale of LC_ALL, LC_MESSAGES or LANG on the desktop (the first one set decides, as the C
// library has it: LC_ALL=C means English whatever LANG says) and the browser's list on the web page.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng::Language {

// The code of `available` that `locale` names: "de_DE.UTF-8", "de-AT" and "de" name "de"; "pt" and
// "pt_PT" name the one Portuguese there is ("pt_BR"); "C" and "POSIX" name English ("en"). Codes
// compare without regard to case. None when `available` has no language of that name.
std::optional<std::string> Match(std::string_view locale, std::span<const std::string> available);

// The desktop's languages: the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, as
// `environment` (getenv) gives them; empty when none is.
std::vector<std::string> FromEnvironment(const std::function<const char*(const char*)>& environment);

struct Choice {
    std::string code;
    // Where it came from, for the log: "the command line", "the kept choice", "the system (de_DE.UTF-8)"
    // or "English, the default".
    std::string source;
};
// `commandLine` and `kept` are codes as given (matched as a locale is); `system` in order of
// preference. A source that names no language of `available` is passed over.
Choice Choose(const std::optional<std::string>& commandLine, const std::optional<std::string>& kept,
              const std::vector<std::string>& system, std::span<const std::string> available);

}  // namespace eng::Language
