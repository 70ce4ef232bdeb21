#pragma once
// The running application: its data folder, identity, quitting, opening links and the
// pause/resume (focus) events.
#include <functional>
#include <string>

#include "engine/Result.h"

namespace eng {

class Application {
public:
    // The persistent data folder: $XDG_DATA_HOME/zellora, else ~/.local/share/zellora, unless the
    // command line or a test set another. Made on first use.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // True when the folder came from "--data-dir" (a mistake there is the player's to mend).
    static bool DataPathFromCommandLine();
    // Empty when the data folder is (or can be made) a folder that files can be written in;
    // otherwise why not ("it is not a folder", "files cannot be written in it (Read-only file
    // system)"). Makes the folder when it is missing.
    static std::string DataFolderProblem();
    // Claims the data folder for this process (a lock file in it, held until exit) so that two
    // copies of the game never save over each other's progress. A failure naming the folder when
    // another running copy holds it. A folder that cannot be used or locked is logged with its
    // cause and allowed: the game plays, but writes nothing into the folder (Files::RefuseWritesIn),
    // and its saves fail where the player sees them. Claiming again in the same process is a no-op.
    static Status ClaimDataFolder();
    // Lets the claim, or the refusal of an unclaimed folder, go (tests; the process's end does it
    // otherwise).
    static void ReleaseDataFolder();
    // Takes "--data-dir PATH" or "--data-dir=PATH"; other arguments are left for the caller.
    // False, with a logged line, when the option has no value.
    static bool ParseCommandLine(int argc, const char* const* argv);
    // The folder the running program was started from (resolved through links); empty when the
    // system does not say.
    static std::string ProgramFolder();
    static const std::string& Identifier();
    static void SetIdentifier(std::string identifier);
    static std::string PlatformName();
    // Ends the frame loop after the current frame.
    static void Quit();
    // Hands the link to the backend's opener; false when refused or nothing can open it.
    static bool OpenURL(const std::string& url);
    static bool IsFocused();
    // The clipboard of the running engine's backend; false or empty without one.
    static bool SetClipboardText(const std::string& text);
    static std::string ClipboardText();

    // Listeners get true when the app goes to the background, false when it comes back.
    static int AddPauseListener(std::function<void(bool)> listener);
    static void RemovePauseListener(int id);
    // Called by the frame loop: active components get OnApplicationPause, then the listeners.
    static void NotifyPause(bool paused);
};

}  // namespace eng
