#pragma once
// The player's display options beyond the sound switches, in a file of their own
// ("display-options.json"): for now the colour-blind marks on the piece colours.
namespace zellora {

class DisplayOptions {
public:
    // Every piece colour wears its own mark.
    static bool ColourMarks();
    // Saved at once; false (logged) when the file could not be written (the choice holds for this run).
    static bool SetColourMarks(bool on);
    // Forgets what was loaded (tests, a new data folder).
    static void Unload();
};

}  // namespace zellora
