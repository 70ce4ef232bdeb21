#include "engine/media/Synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>

#include "engine/Log.h"

namespace media {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(AudioSampleRate);

// A float mix buffer. Music buffers wrap: a note that runs past the end continues at the start, which
// makes the loop seamless.
struct Buffer {
    std::vector<float> data;
    bool wrap = false;

    explicit Buffer(double seconds, bool loops = false)
        : data(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f), wrap(loops) {}
    size_t Size() const { return data.size(); }
    void Add(long index, float v) {
        long n = static_cast<long>(data.size());
        if (wrap) {
            index %= n;
            if (index < 0) index += n;
        } else if (index < 0 || index >= n) {
            return;
        }
        data[static_cast<size_t>(index)] += v;
    }
};

float MidiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

struct Note {
    float start = 0;
    // Seconds the note is held; the release follows.
    float length = 0.2f;
    float freq = 440;
    // The pitch the note glides to over its length (0: no glide).
    float freqEnd = 0;
    float amp = 0.3f;
    float attack = 0.005f;
    float release = 0.05f;
    // Exponential decay per second while held (0: flat).
    float decay = 0;
    // Relative strength of the 2nd to 5th harmonics.
    float harmonics[4] = {0, 0, 0, 0};
    // A second partial at this ratio (a bell's clang), with its strength and faster decay.
    float bellRatio = 0;
    float bellAmp = 0;
    // Slow detuned twin for warmth (cents).
    float detuneCents = 0;
    float tremolo = 0;
};

// Sine by table with linear interpolation; `cycles` is any non-negative phase in whole turns. Several
// times faster than std::sin, and its error (below -90 dB) is far under the 16-bit floor.
constexpr int kSineSize = 4096;
struct SineTable {
    float values[kSineSize + 1];
    SineTable() {
        for (int i = 0; i <= kSineSize; ++i) values[i] = std::sin(kTwoPi * i / kSineSize);
    }
};
const SineTable& Sines() {
    static const SineTable table;
    return table;
}
inline float Sine(const SineTable& t, double cycles) {
    double x = (cycles - static_cast<double>(static_cast<int64_t>(cycles))) * kSineSize;
    auto i = static_cast<int>(x);
    float f = static_cast<float>(x - i);
    return t.values[i] + (t.values[i + 1] - t.values[i]) * f;
}

void Play(Buffer& buf, const Note& n) {
    const long start = std::lround(n.start * kRate);
    const long held = std::lround(n.length * kRate);
    const long total = held + std::lround(n.release * kRate);
    const float attackSamples = std::max(n.attack * kRate, 1.0f);
    const float releaseSamples = std::max(n.release * kRate, 1.0f);
    const float detune = std::pow(2.0f, n.detuneCents / 1200.0f);
    // Exponential decays as a factor per sample.
    const float decayStep = std::exp(-n.decay / kRate), bellStep = std::exp(-9.0f / kRate);
    const float glide = n.freqEnd > 0 && held > 0 ? std::pow(n.freqEnd / n.freq, 1.0f / held) : 1.0f;
    const SineTable& sines = Sines();
    double phase = 0, phase2 = 0, bellPhase = 0, tremoloPhase = 0;
    float decay = 1, bell = 1, freq = n.freq;
    float levelAtRelease = 1;
    // The write position advances by one and wraps by comparison: a division per sample would cost
    // more than the oscillators.
    const long size = static_cast<long>(buf.Size());
    if (size == 0) return;
    long at = start;
    if (buf.wrap) at = ((at % size) + size) % size;
    for (long i = 0; i < total; ++i, ++at) {
        if (at >= size) {
            if (!buf.wrap) break;
            at = 0;
        }
        float env;
        if (i < held) {
            env = i < attackSamples ? 0.5f - 0.5f * std::cos(3.14159265f * i / attackSamples) : 1.0f;
            env *= decay;
            decay *= decayStep;
            levelAtRelease = env;
            freq *= glide;
        } else {
            float r = (i - held) / releaseSamples;
            env = levelAtRelease * (0.5f + 0.5f * std::cos(3.14159265f * r));
        }
        phase += freq / kRate;
        float v = Sine(sines, phase);
        for (int h = 0; h < 4; ++h)
            if (n.harmonics[h] != 0) v += n.harmonics[h] * Sine(sines, phase * (h + 2));
        if (n.detuneCents != 0) {
            phase2 += freq * detune / kRate;
            v = 0.5f * (v + Sine(sines, phase2));
        }
        if (n.bellAmp != 0) {
            bellPhase += freq * n.bellRatio / kRate;
            v += n.bellAmp * bell * Sine(sines, bellPhase);
            bell *= bellStep;
        }
        if (n.tremolo != 0) {
            tremoloPhase += 4.5 / kRate;
            v *= 1.0f - n.tremolo * (0.5f + 0.5f * Sine(sines, tremoloPhase));
        }
        if (at >= 0) buf.data[static_cast<size_t>(at)] += v * env * n.amp;
    }
}

// Short filtered noise, for the tick of a click.
void Noise(Buffer& buf, float start, float length, float amp, float smooth) {
    uint32_t seed = 0x9E3779B9u;
    float low = 0;
    long s = std::lround(start * kRate), count = std::lround(length * kRate);
    for (long i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        float white = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
        low += (white - low) * smooth;
        // A millisecond of fade-in: even a click must not start on a jump.
        float attack = std::min(1.0f, i / (0.001f * kRate));
        float env = attack * std::exp(-6.0f * i / static_cast<float>(count));
        buf.Add(s + i, low * env * amp);
    }
}

// Feedback echo; run round the buffer a few times when it loops so the tail also feeds the start.
void Echo(Buffer& buf, float delaySeconds, float feedback, float wet) {
    const size_t n = buf.Size();
    const size_t d = static_cast<size_t>(delaySeconds * kRate);
    if (d == 0 || d >= n) return;
    std::vector<float> dry = buf.data, wetLine(n, 0.0f);
    int passes = buf.wrap ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            float delayed;
            if (i >= d)
                delayed = wetLine[i - d] + dry[i - d];
            else
                delayed = buf.wrap ? wetLine[n + i - d] + dry[n + i - d] : 0.0f;
            wetLine[i] = feedback * delayed;
        }
    }
    for (size_t i = 0; i < n; ++i) buf.data[i] = dry[i] + wet * wetLine[i];
}

AudioClip Finish(std::string_view name, Buffer& buf, float peak, float volume, bool music) {
    AudioClip clip;
    clip.name = std::string(name);
    clip.volume = volume;
    clip.music = music;
    if (!music) {
        // A few milliseconds of fade at the end: an effect never stops on a click.
        size_t fade = std::min<size_t>(buf.Size(), static_cast<size_t>(0.006f * kRate));
        for (size_t i = 0; i < fade; ++i) buf.data[buf.Size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    float maxAbs = 0;
    for (float v : buf.data) maxAbs = std::max(maxAbs, std::fabs(v));
    float gain = maxAbs > 0 ? peak / maxAbs : 0;
    clip.samples.resize(buf.Size());
    for (size_t i = 0; i < buf.Size(); ++i)
        clip.samples[i] =
            static_cast<int16_t>(std::lround(std::clamp(buf.data[i] * gain, -1.0f, 1.0f) * 32767.0f));
    return clip;
}

Note Bell(float start, float midi, float amp, float length = 0.6f) {
    Note n;
    n.start = start;
    n.freq = MidiToHz(midi);
    n.amp = amp;
    n.length = length;
    n.attack = 0.003f;
    n.decay = 4.0f;
    n.release = 0.25f;
    n.harmonics[0] = 0.25f;
    n.bellRatio = 2.76f;
    n.bellAmp = 0.35f;
    return n;
}

Note Blip(float start, float length, float from, float to, float amp) {
    Note n;
    n.start = start;
    n.length = length;
    n.freq = from;
    n.freqEnd = to;
    n.amp = amp;
    n.attack = 0.004f;
    n.release = 0.04f;
    n.decay = 12.0f;
    n.harmonics[0] = 0.15f;
    return n;
}

AudioClip BlockClick() {
    Buffer b(0.12);
    Play(b, Blip(0, 0.06f, 1200, 700, 0.6f));
    Noise(b, 0, 0.015f, 0.25f, 0.5f);
    return Finish("block_click", b, 0.85f, 0.7f, false);
}

AudioClip BlockDown() {
    Buffer b(0.32);
    Note thump = Blip(0, 0.08f, 220, 110, 0.7f);
    thump.decay = 25;
    Play(b, thump);
    Play(b, Bell(0.005f, 76, 0.25f, 0.18f));
    Noise(b, 0, 0.02f, 0.3f, 0.25f);
    return Finish("block_down", b, 0.85f, 0.8f, false);
}

AudioClip BlockWrong() {
    Buffer b(0.36);
    for (float start : {0.0f, 0.16f}) {
        for (float freq : {146.8f, 151.0f}) {
            Note n;
            n.start = start;
            n.length = 0.12f;
            n.freq = freq;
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
    for (int i = 0; i < 4; ++i) Play(b, Bell(0.085f * i, notes[i], 0.35f, i == 3 ? 1.0f : 0.45f));
    Play(b, Bell(0.34f, 88, 0.18f, 0.9f));
    Echo(b, 0.11f, 0.3f, 0.5f);
    return Finish("clear", b, 0.88f, 0.9f, false);
}

AudioClip ClearAfter() {
    Buffer b(1.4);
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
    Play(b, Blip(0, 0.03f, freq, freq * 0.8f, 0.5f));
    Noise(b, 0, 0.01f, 0.15f, 0.6f);
    return Finish(name, b, 0.7f, 0.6f, false);
}

// A chord progression as soft pads, a bass on the first and third beats and a bell arpeggio; every
// bar holds one chord given as MIDI notes (the first is the bass root).
struct Piece {
    float bpm;
    std::vector<std::vector<float>> bars;
    // Order of the arpeggio through the chord tones, one entry per eighth note; -1 rests.
    std::vector<int> pattern;
    float arpOctave;
    float padAmp;
    float arpAmp;
    float bassAmp;
    float tremolo;
    // A tune over the chords: (bar, beat, MIDI note, length in beats); may be empty.
    struct Tone {
        int bar;
        float beat;
        float midi;
        float beats;
    };
    std::vector<Tone> melody = {};
    float melodyAmp = 0;
};

AudioClip Music(std::string_view name, const Piece& piece, float volume) {
    const float beat = 60.0f / piece.bpm;
    const float bar = beat * 4;
    Buffer b(static_cast<double>(bar) * piece.bars.size(), true);
    for (size_t i = 0; i < piece.bars.size(); ++i) {
        const std::vector<float>& chord = piece.bars[i];
        const float t0 = bar * i;
        for (size_t k = 1; k < chord.size(); ++k) {
            Note pad;
            pad.start = t0;
            pad.length = bar;
            pad.freq = MidiToHz(chord[k]);
            pad.amp = piece.padAmp;
            pad.attack = 0.45f;
            pad.release = 0.9f;
            pad.harmonics[0] = 0.22f;
            pad.harmonics[1] = 0.08f;
            pad.detuneCents = 6;
            pad.tremolo = piece.tremolo;
            Play(b, pad);
        }
        for (int beatIndex : {0, 2}) {
            Note bass;
            bass.start = t0 + beat * beatIndex;
            bass.length = beat * 1.6f;
            bass.freq = MidiToHz(chord[0]);
            bass.amp = piece.bassAmp;
            bass.attack = 0.02f;
            bass.release = 0.25f;
            bass.decay = 1.2f;
            bass.harmonics[0] = 0.3f;
            Play(b, bass);
        }
        for (size_t step = 0; step < piece.pattern.size(); ++step) {
            int tone = piece.pattern[step];
            if (tone < 0) continue;
            float midi = chord[1 + static_cast<size_t>(tone) % (chord.size() - 1)] + piece.arpOctave;
            // Every other bar answers an octave higher on the last steps, so the loop does not drone.
            if (i % 2 == 1 && step + 2 >= piece.pattern.size()) midi += 12;
            Note n = Bell(t0 + step * beat / 2, midi, piece.arpAmp, beat * 0.9f);
            n.decay = 3.0f;
            n.bellAmp = 0.12f;
            Play(b, n);
        }
    }
    for (const Piece::Tone& tone : piece.melody) {
        Note n;
        n.start = bar * tone.bar + beat * tone.beat;
        n.length = beat * tone.beats * 0.92f;
        n.freq = MidiToHz(tone.midi);
        n.amp = piece.melodyAmp;
        n.attack = 0.025f;
        n.decay = 0.9f;
        n.release = 0.35f;
        n.harmonics[0] = 0.18f;
        n.harmonics[1] = 0.05f;
        n.bellRatio = 3.0f;
        n.bellAmp = 0.08f;
        Play(b, n);
    }
    Echo(b, beat * 0.75f, 0.28f, 0.35f);
    return Finish(name, b, 0.72f, volume, true);
}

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

struct Entry {
    std::string_view name;
    std::function<AudioClip()> make;
};

const std::vector<Entry>& Entries() {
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

AudioClip SynthesizeSound(std::string_view name) {
    for (const Entry& e : Entries())
        if (e.name == name) return e.make();
    eng::Log::Warning("Synth: no sound named \"" + std::string(name) + "\"");
    AudioClip empty;
    empty.name = std::string(name);
    return empty;
}

std::vector<AudioClip> SynthesizeGameSounds() {
    // The two long music pieces take most of the time; each is made on a worker thread of its own
    // while the effects are made here. Every piece is a pure function of constants.
    std::vector<std::future<AudioClip>> music;
    std::vector<AudioClip> clips(Entries().size());
    for (size_t i = 0; i < Entries().size(); ++i) {
        const Entry& e = Entries()[i];
        if (e.name.ends_with("bgm")) music.push_back(std::async(std::launch::async, e.make));
    }
    size_t next = 0;
    for (size_t i = 0; i < Entries().size(); ++i) {
        const Entry& e = Entries()[i];
        clips[i] = e.name.ends_with("bgm") ? music[next++].get() : e.make();
    }
    return clips;
}

}  // namespace media
