#pragma once
// Sound synthesis from code: notes with envelopes, harmonics, glides and bell partials mixed into a
// float buffer, filtered noise, a feedback echo, a small arranger for looping chord pieces, and the
// step that turns a buffer into a normalised 16-bit clip.
#include <string_view>
#include <vector>

#include "engine/media/AudioClip.h"

namespace media::synth {

// A float mix buffer. Music buffers wrap: a note that runs past the end continues at the start, which
// makes the loop seamless.
struct Buffer {
    std::vector<float> data;
    bool wrap = false;

    explicit Buffer(double seconds, bool loops = false);
    size_t Size() const { return data.size(); }
    void Add(long index, float v);
};

float MidiToHz(float note);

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

// Mixes one note into the buffer.
void Play(Buffer& buf, const Note& n);
// Short filtered noise, for the tick of a click.
void Noise(Buffer& buf, float start, float length, float amp, float smooth);
// Feedback echo; runs round the buffer a few times when it loops so the tail also feeds the start.
void Echo(Buffer& buf, float delaySeconds, float feedback, float wet);
// The clip of a buffer, scaled so its loudest sample reaches `peak`; effects get a short fade at
// the end.
AudioClip Finish(std::string_view name, Buffer& buf, float peak, float volume, bool music);

// A struck bell at a MIDI pitch.
Note Bell(float start, float midi, float amp, float length = 0.6f);
// A short pitched blip gliding from `from` to `to` Hz.
Note Blip(float start, float length, float from, float to, float amp);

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

// A looping music clip of the piece.
AudioClip Music(std::string_view name, const Piece& piece, float volume);

}  // namespace media::synth
