/*
 * Builds sound clips in code from a table of named recipes. An effect recipe fills a Buffer with
 * notes and noise, in some cases adds Echo, and hands it to Finish; the two music recipes describe
 * a Piece and hand it to Music. Entries() is the single source: the name list, the lookup of one
 * sound, the full batch and the clip set draw on it, so a new sound needs a row there. The recipes
 * share no changing state, which lets them run on different threads and in any order.
 */
#include "art/GameSounds.h"

#include <functional>
#include <future>
#include <string>

#include "engine/Log.h"
#include "engine/media/Synth.h"

namespace art {

using media::AudioClip;
using namespace media::synth;

namespace {

AudioClip BlockClick() {
    Buffer b(0.12);
    Play(b, Blip(0, 0.06f, 1200, 700, 0.6f));
    Noise(b, 0, 0.015f, 0.25f, 0.5f);
    return Finish("block_click", b, 0.85f, 0.7f, false);
}

AudioClip BlockDown() {
    Buffer b(0.32);
    Note thump = Blip(0, 0.08f, 220, 110, 0.7f);
    // Blip returns an ordinary Note, so its decay can be changed, but only before Play mixes it
    // into the buffer.
    thump.decay = 25;
    Play(b, thump);
    Play(b, Bell(0.005f, 76, 0.25f, 0.18f));
    Noise(b, 0, 0.02f, 0.3f, 0.25f);
    return Finish("block_down", b, 0.85f, 0.8f, false);
}

AudioClip BlockWrong() {
    Buffer b(0.36);
    // Two bursts, at 0 and 0.16, each 0.12 long, leave a gap of 0.04, so the ear hears two knocks.
    // Each burst plays two tones 4.2 Hz apart, which rub against each other and sound sour.
    for (float start : {0.0f, 0.16f}) {
        for (float freq : {146.8f, 151.0f}) {
            Note n;
            n.start = start;
            n.length = 0.12f;
            n.freq = freq;
            // Each tone sags by 6 % as it sounds, for example from 146.8 to about 138 Hz.
            n.freqEnd = freq * 0.94f;
            n.amp = 0.3f;
            n.attack = 0.006f;
            n.release = 0.03f;
            // Odd harmonics make it a soft buzz rather than a tone.
            n.harmonics[1] = 0.33f;
            n.harmonics[3] = 0.2f;
            Play(b, n);
        }
    }
    return Finish("block_wrong", b, 0.8f, 0.6f, false);
}

AudioClip Clear() {
    Buffer b(1.5);
    const float notes[] = {72, 76, 79, 84};
    // A rising C major arpeggio with starts at 0, 0.085, 0.17 and 0.255; the top note gets a
    // longer last value, 1.0 against 0.45.
    for (int i = 0; i < 4; ++i) Play(b, Bell(0.085f * i, notes[i], 0.35f, i == 3 ? 1.0f : 0.45f));
    // 0.34 is 4 * 0.085, so this quieter high note falls on the next step of the arpeggio's
    // rhythm.
    Play(b, Bell(0.34f, 88, 0.18f, 0.9f));
    Echo(b, 0.11f, 0.3f, 0.5f);
    return Finish("clear", b, 0.88f, 0.9f, false);
}

AudioClip ClearAfter() {
    Buffer b(1.4);
    // A G major chord that resolves 0.2 later to the C major chord below it, a closing cadence.
    for (float m : {67.0f, 71.0f, 74.0f}) Play(b, Bell(0.0f, m, 0.22f, 0.3f));
    for (float m : {72.0f, 76.0f, 79.0f, 84.0f}) Play(b, Bell(0.2f, m, 0.2f, 0.9f));
    Echo(b, 0.13f, 0.25f, 0.45f);
    return Finish("clearAfter", b, 0.85f, 0.85f, false);
}

AudioClip ItemHint() {
    Buffer b(0.95);
    const float notes[] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i) Play(b, Bell(0.045f * i, notes[i], 0.22f, 0.35f));
    Note pad;
    // Note.freq is in hertz, so the note number has to be converted; 72 lies an octave below the
    // first bell, 84.
    pad.freq = MidiToHz(72);
    pad.length = 0.4f;
    pad.attack = 0.08f;
    pad.release = 0.3f;
    pad.amp = 0.12f;
    pad.detuneCents = 8;
    Play(b, pad);
    Echo(b, 0.09f, 0.3f, 0.4f);
    return Finish("item_hint", b, 0.8f, 0.85f, false);
}

// The direction of the sweep is the order of the two frequencies: popup_in rises from 420 to 900
// and popup_out swaps them to fall.
AudioClip Swoosh(std::string_view name, float from, float to) {
    Buffer b(0.24);
    Note n;
    n.freq = from;
    n.freqEnd = to;
    n.length = 0.15f;
    n.attack = 0.03f;
    n.release = 0.06f;
    n.amp = 0.4f;
    n.harmonics[0] = 0.2f;
    Play(b, n);
    Noise(b, 0, 0.12f, 0.08f, 0.08f);
    return Finish(name, b, 0.7f, 0.6f, false);
}

AudioClip Reward(std::string_view name, std::initializer_list<float> notes, float spacing, float tail) {
    // The length grows with the number of notes so the last one has room to ring: reward gets 0.08
    // * 2 + 0.3 + 0.3 = 0.76, reward2 gets 0.06 * 4 + 0.5 + 0.3 = 1.04.
    Buffer b(static_cast<double>(spacing) * notes.size() + tail + 0.3);
    int i = 0;
    for (float m : notes) {
        Note n = Bell(spacing * i++, m, 0.3f, 0.25f);
        // A squarer tone reads as a coin.
        n.harmonics[1] = 0.2f;
        n.bellAmp = 0.15f;
        Play(b, n);
    }
    Echo(b, 0.08f, 0.25f, 0.4f);
    return Finish(name, b, 0.8f, 0.8f, false);
}

AudioClip ButtonClick(std::string_view name, float freq) {
    Buffer b(0.07);
    // The pitch drops by a fifth of its value: 900 to 720 for a press, 1300 to 1040 for a release.
    Play(b, Blip(0, 0.03f, freq, freq * 0.8f, 0.5f));
    Noise(b, 0, 0.01f, 0.15f, 0.6f);
    return Finish(name, b, 0.7f, 0.6f, false);
}

// A melody row holds bar, beat within the bar, note number and length in beats, with bars and
// beats counted from 0. {0, 1.5f, 74, 0.5f} starts halfway through the second beat and ends where
// the row at beat 2 begins. Keep the rows of a bar within 4 beats; bar 3 holds one note of 3 and
// leaves a beat of rest.
AudioClip MainBgm() {
    // C, Am, F, G, C, Am, Dm, G at 92 beats a minute: 8 bars, about 21 seconds.
    Piece p{92,
            {{36, 60, 64, 67},
             {45, 57, 60, 64},
             {41, 57, 60, 65},
             {43, 59, 62, 67},
             {36, 60, 64, 67},
             {45, 57, 60, 64},
             {38, 57, 62, 65},
             {43, 59, 62, 65, 67}},
            {0, 1, 2, 1, 0, 2, 1, 2},
            12,
            0.07f,
            0.08f,
            0.16f,
            0};
    // The tune ends on the fifth so the loop leads back into its first bar.
    p.melody = {{0, 0, 76, 1.5f},    {0, 1.5f, 74, 0.5f}, {0, 2, 72, 1},    {0, 3, 76, 1},
                {1, 0, 81, 2},       {1, 2, 79, 1},       {1, 3, 76, 1},    {2, 0, 77, 1.5f},
                {2, 1.5f, 76, 0.5f}, {2, 2, 74, 1},       {2, 3, 72, 1},    {3, 0, 74, 3},
                {4, 0, 76, 1},       {4, 1, 79, 1},       {4, 2, 84, 2},    {5, 0, 84, 1},
                {5, 1, 83, 1},       {5, 2, 81, 2},       {6, 0, 77, 1.5f}, {6, 1.5f, 76, 0.5f},
                {6, 2, 74, 2},       {7, 0, 71, 1},       {7, 1, 74, 1},    {7, 2, 79, 2}};
    p.melodyAmp = 0.13f;
    return Music("mainbgm", p, 0.55f);
}

AudioClip PlayBgm() {
    // A calmer loop for thinking: Fmaj7, Em7, Dm7, Cmaj7 twice, the second time ending on G, at 76
    // beats a minute: 8 bars, about 25 seconds.
    Piece p{76,
            {{41, 57, 60, 64, 65},
             {40, 55, 59, 62, 64},
             {38, 57, 60, 62, 65},
             {36, 55, 59, 60, 64},
             {41, 57, 60, 64, 65},
             {40, 55, 59, 62, 64},
             {38, 57, 60, 62, 65},
             {43, 55, 59, 62, 65}},
            {0, -1, 2, -1, 1, 3, -1, 2},
            12,
            0.065f,
            0.085f,
            0.13f,
            0.12f};
    return Music("playbgm", p, 0.5f);
}

// The name is a view, so it must point at text that outlives the table, as the literals do.
// Recipes that need arguments are wrapped in lambdas to fit the argument-free make.
struct Entry {
    std::string_view name;
    std::function<AudioClip()> make;
};

const std::vector<Entry>& Entries() {
    // Built on the first call and kept, so references and views into it stay valid. Row order is
    // the order of the names and of the finished clips. A name ending in "bgm" also sends its
    // recipe through std::async below. The name given to Finish or Music is written separately and
    // has to match the row.
    static const std::vector<Entry> entries = {
        {"mainbgm", MainBgm},
        {"playbgm", PlayBgm},
        {"block_click", BlockClick},
        {"block_down", BlockDown},
        {"block_wrong", BlockWrong},
        {"clear", Clear},
        {"clearAfter", ClearAfter},
        {"item_hint", ItemHint},
        {"popup_in", [] { return Swoosh("popup_in", 420, 900); }},
        {"popup_out", [] { return Swoosh("popup_out", 900, 420); }},
        {"reward",
         [] {
             return Reward("reward", {83, 88}, 0.08f, 0.3f);
         }},
        {"reward2",
         [] {
             return Reward("reward2", {88, 92, 95, 100}, 0.06f, 0.5f);
         }},
        {"button_down", [] { return ButtonClick("button_down", 900); }},
        {"button_up", [] { return ButtonClick("button_up", 1300); }},
    };
    return entries;
}

}  // namespace

const std::vector<std::string_view>& GameSoundNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> n;
        for (const Entry& e : Entries()) n.push_back(e.name);
        return n;
    }();
    return names;
}

// Matching is exact, including case, as in "clearAfter"; with duplicate names the first row would
// win.
AudioClip SynthesizeSound(std::string_view name) {
    for (const Entry& e : Entries())
        if (e.name == name) return e.make();
    eng::Log::Warning("Game sounds: no sound named \"" + std::string(name) + "\"");
    AudioClip empty;
    // The empty clip still carries the requested name, so a caller can tell which sound was
    // missing.
    empty.name = std::string(name);
    return empty;
}

#ifdef __EMSCRIPTEN__
// The browser build runs without threads: the music is made on the spot, like the effects.
constexpr std::launch kMusicLaunch = std::launch::deferred;
#else
constexpr std::launch kMusicLaunch = std::launch::async;
#endif

std::shared_ptr<media::ClipSet> GameSoundSet() {
    // Both calls return the same static vector, which makes begin and end a valid pair. The views
    // are copied into strings that the set can own.
    std::vector<std::string> names(GameSoundNames().begin(), GameSoundNames().end());
#ifdef __EMSCRIPTEN__
    constexpr bool worker = false;
#else
    constexpr bool worker = true;
#endif
    return std::make_shared<media::ClipSet>("game-sounds", std::move(names), SynthesizeSound, worker);
}

std::vector<AudioClip> SynthesizeGameSounds() {
    // The two long music pieces take most of the time; each is made on a worker thread of its own
    // while the effects are made here. Every piece is a pure function of constants.
    std::vector<std::future<AudioClip>> music;
    // Sized up front so that clips[i] belongs to row i.
    std::vector<AudioClip> clips(Entries().size());
    for (size_t i = 0; i < Entries().size(); ++i) {
        const Entry& e = Entries()[i];
        if (e.name.ends_with("bgm")) music.push_back(std::async(kMusicLaunch, e.make));
    }
    size_t next = 0;
    for (size_t i = 0; i < Entries().size(); ++i) {
        const Entry& e = Entries()[i];
        // Futures were stored in table order, so next pairs them up again: mainbgm takes music[0],
        // playbgm music[1]. Both loops must therefore use the same test. get() waits for the
        // worker, or runs the recipe right here when the launch is deferred, and can be called
        // only once per future.
        clips[i] = e.name.ends_with("bgm") ? music[next++].get() : e.make();
    }
    return clips;
}

}  // namespace art
