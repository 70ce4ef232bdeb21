/*
 * Builds sounds by adding notes and noise to a float buffer, then turns the mix into a 16-bit
 * clip. Bell and Blip just fill in a Note; Play does the mixing. Music shows the order the steps
 * need: all notes first, then Echo over the whole mix, then Finish, which has to see the final
 * samples to find their peak. Finish fades an effect's buffer in place.
 */
#include "engine/media/Synth.h"

#include <algorithm>
#include <cmath>

namespace media::synth {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(AudioSampleRate);

}  // namespace

Buffer::Buffer(double seconds, bool loops)
    : data(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f), wrap(loops) {}

// The remainder keeps the sign of the index, hence the correction: with 10 samples, -3 becomes 7
// and 23 becomes 3. A wrapping buffer must not be empty here, as the remainder by zero is
// undefined.
void Buffer::Add(long index, float v) {
    long n = static_cast<long>(data.size());
    if (wrap) {
        index %= n;
        if (index < 0) index += n;
    } else if (index < 0 || index >= n) {
        return;
    }
    data[static_cast<size_t>(index)] += v;
}

// Note 69 is 440 Hz and twelve steps double the frequency, so 81 gives 880 and 57 gives 220.
float MidiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

namespace {

// Sine by table with linear interpolation; `cycles` is any non-negative phase in whole turns. Several
// times faster than std::sin, and its error (below -90 dB) is far under the 16-bit floor.
constexpr int kSineSize = 4096;
struct SineTable {
    // The extra last entry lets the interpolation read i + 1 at the end of the turn.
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
    // Dropping the whole turns leaves the position within one: 2.25 turns become index 1024, the
    // crest of the sine.
    double x = (cycles - static_cast<double>(static_cast<int64_t>(cycles))) * kSineSize;
    auto i = static_cast<int>(x);
    float f = static_cast<float>(x - i);
    return t.values[i] + (t.values[i + 1] - t.values[i]) * f;
}

}  // namespace

// Runs the held part, then the release, one sample at a time. Phases are accumulated instead of
// computed from the time, so the wave stays continuous while a glide changes the frequency.
void Play(Buffer& buf, const Note& n) {
    const long start = std::lround(n.start * kRate);
    const long held = std::lround(n.length * kRate);
    const long total = held + std::lround(n.release * kRate);
    // At least one sample, so the divisions below never meet a zero.
    const float attackSamples = std::max(n.attack * kRate, 1.0f);
    const float releaseSamples = std::max(n.release * kRate, 1.0f);
    const float detune = std::pow(2.0f, n.detuneCents / 1200.0f);
    // Exponential decays as a factor per sample.
    const float decayStep = std::exp(-n.decay / kRate), bellStep = std::exp(-9.0f / kRate);
    // A constant factor per sample makes the glide even in pitch: from 400 to 100 Hz over two held
    // samples it is 0.5, giving 200 and then 100.
    const float glide = n.freqEnd > 0 && held > 0 ? std::pow(n.freqEnd / n.freq, 1.0f / held) : 1.0f;
    const SineTable& sines = Sines();
    double phase = 0, phase2 = 0, bellPhase = 0, tremoloPhase = 0;
    float decay = 1, bell = 1, freq = n.freq;
    float levelAtRelease = 1;
    // The write position advances by one and wraps by comparison: a division per sample would cost
    // more than the oscillators.
    const long size = static_cast<long>(buf.Size());
    // Must precede the wrap below, which divides by the size.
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
            // The release fades from the last held level, so a decayed note, or one let go during
            // its attack, does not jump.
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
        // The twin is slightly sharp and beats against the main tone: 6 cents at 440 Hz is about
        // 1.5 Hz. Halving the sum keeps the pair from growing louder than one voice.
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
            // The factor swings between 1 - tremolo and 1, so tremolo only ever lowers the level.
            v *= 1.0f - n.tremolo * (0.5f + 0.5f * Sine(sines, tremoloPhase));
        }
        // A note starting before a buffer that does not wrap loses its first samples, while its
        // phase and envelope still advance.
        if (at >= 0) buf.data[static_cast<size_t>(at)] += v * env * n.amp;
    }
}

void Noise(Buffer& buf, float start, float length, float amp, float smooth) {
    // The fixed seed gives the same noise on each call, so a clip built again has equal samples.
    uint32_t seed = 0x9E3779B9u;
    float low = 0;
    long s = std::lround(start * kRate), count = std::lround(length * kRate);
    for (long i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits are mapped to the range from -1 to just below 1.
        float white = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
        // A one-pole low-pass: smooth at 1 passes the noise unchanged, and smaller values make it
        // duller.
        low += (white - low) * smooth;
        // A millisecond of fade-in: even a click must not start on a jump.
        float attack = std::min(1.0f, i / (0.001f * kRate));
        float env = attack * std::exp(-6.0f * i / static_cast<float>(count));
        buf.Add(s + i, low * env * amp);
    }
}

// Each sample takes feedback times the dry and wet signal one delay earlier, so with 0.28 the
// repeats have strengths 0.28, 0.0784 and so on. In a loop, later passes read the tail that
// earlier ones left at the end.
void Echo(Buffer& buf, float delaySeconds, float feedback, float wet) {
    const size_t n = buf.Size();
    const size_t d = static_cast<size_t>(delaySeconds * kRate);
    // The wrapped reads at n + i - d rely on the delay being shorter than the buffer.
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
    // Music is left alone, since a fade would break the loop's seam.
    if (!music) {
        // A few milliseconds of fade at the end: an effect never stops on a click.
        size_t fade = std::min<size_t>(buf.Size(), static_cast<size_t>(0.006f * kRate));
        for (size_t i = 0; i < fade; ++i) buf.data[buf.Size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    // Measured after the fade, so a peak in the faded tail cannot hold the level down. A silent
    // buffer gets gain 0 instead of a division by zero.
    float maxAbs = 0;
    for (float v : buf.data) maxAbs = std::max(maxAbs, std::fabs(v));
    float gain = maxAbs > 0 ? peak / maxAbs : 0;
    clip.samples.resize(buf.Size());
    for (size_t i = 0; i < buf.Size(); ++i)
        clip.samples[i] =
            static_cast<int16_t>(std::lround(std::clamp(buf.data[i] * gain, -1.0f, 1.0f) * 32767.0f));
    return clip;
}

// The partial's ratio of 2.76 is not a whole number, which gives the metallic clang.
Note Bell(float start, float midi, float amp, float length) {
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

AudioClip Music(std::string_view name, const Piece& piece, float volume) {
    const float beat = 60.0f / piece.bpm;
    const float bar = beat * 4;
    // The buffer is exactly as long as the bars: eight bars at 120 bpm take 16 seconds, and later
    // releases wrap to the start.
    Buffer b(static_cast<double>(bar) * piece.bars.size(), true);
    for (size_t i = 0; i < piece.bars.size(); ++i) {
        const std::vector<float>& chord = piece.bars[i];
        const float t0 = bar * i;
        // Starts at 1 because chord[0] is the bass root. Each pad's release overlaps the next
        // bar's attack, which blends the chords.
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
            // Tones wrap around the chord without its root: with four notes, tone 4 picks
            // chord[2]. A sounding step needs a chord of at least two notes.
            float midi = chord[1 + static_cast<size_t>(tone) % (chord.size() - 1)] + piece.arpOctave;
            // Every other bar answers an octave higher on the last steps, so the loop does not drone.
            if (i % 2 == 1 && step + 2 >= piece.pattern.size()) midi += 12;
            Note n = Bell(t0 + step * beat / 2, midi, piece.arpAmp, beat * 0.9f);
            n.decay = 3.0f;
            n.bellAmp = 0.12f;
            Play(b, n);
        }
    }
    // Bars and beats count from zero: at 120 bpm, bar 1 beat 2 starts at 3 seconds.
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

}  // namespace media::synth
