#pragma once
// The colour-blind marks on the piece colours: with them on, every piece cell sprite ("block_N")
// is drawn as its marked twin ("block_N_mark") wherever it shows: board, tray, hints, tutorials
// and the editor. The choice is the player's display option, kept across starts.
namespace zellora {

namespace ColourMarks {
// Makes the atlas hand out the marked (or plain) cells from now on and swaps the sprites of every
// object already in the active scene.
void Apply(bool on);
// Applies the saved display option.
void ApplySaved();
// Turns the option on or off, saves it and applies it.
void Set(bool on);
bool On();
}  // namespace ColourMarks

}  // namespace zellora
