// The small synthesiser behind mirova-sounds: a mix track (looping or not), tones built from
// partials with envelopes, plucked strings, noise, filters and drum hits, and the 16-bit PCM
// WAV encoding. Everything is deterministic: noise comes from a seeded generator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MirovaSounds
{

inline constexpr int kSampleRate = 22050;

// FNV-1a of a name: the seed of that sound's random choices.
std::uint32_t HashName(std::string_view name);

class Random
{
public:
    explicit Random(std::uint32_t seed) : m_State(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t Next();
    // [0, 1)
    double Uniform() { return (Next() >> 8) * (1.0 / 16777216.0); }
    // [-1, 1)
    double Signed() { return Uniform() * 2.0 - 1.0; }
    // [a, b)
    int Range(int a, int b)
    {
        return b <= a ? a : a + static_cast<int>(Next() % static_cast<std::uint32_t>(b - a));
    }
    double Range(double a, double b) { return a + (b - a) * Uniform(); }

private:
    std::uint32_t m_State;
};

double MidiToHz(double note);

// A mono mix. A looping track wraps what is written past its end to its start, so note tails
// and effects join the loop seamlessly; a one-shot track drops it.
class Track
{
public:
    Track(double seconds, bool loop);

    std::size_t Size() const { return m_Samples.size(); }
    bool Loops() const { return m_Loop; }
    double Seconds() const { return static_cast<double>(m_Samples.size()) / kSampleRate; }
    void Add(std::int64_t index, double value);
    std::vector<double>& Samples() { return m_Samples; }
    const std::vector<double>& Samples() const { return m_Samples; }
    // Mixes `other` in at `gain` (same length expected; extra samples wrap or drop).
    void Mix(const Track& other, double gain);

private:
    std::vector<double> m_Samples;
    bool m_Loop;
};

// Attack, decay to sustain, release after the held length; or, with `percussive`, attack then
// an exponential fall with time constant `decay` (the held length only bounds it).
struct Envelope
{
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;
    bool percussive = false;

    double At(double t, double held) const;
    double Length(double held) const;
};

struct Partial
{
    double ratio;
    double gain;
};

// A tone colour: partials over the fundamental, an envelope, vibrato, and brightness that
// fades the upper partials out over the note (0 keeps them).
struct Instrument
{
    std::vector<Partial> partials = {{1, 1}};
    Envelope envelope;
    double vibratoDepth = 0;  // semitones
    double vibratoRate = 5;   // Hz
    double partialDecay = 0;  // 1/s: upper partials fade faster
    double drive = 0;         // soft clipping, 0 = clean

    static Instrument Sine();
    static Instrument Triangle();
    static Instrument Square();
    static Instrument Saw();
};

// Renders one note of `instrument` at `start` (s) held for `held` (s). `glide` bends the pitch
// linearly by that many semitones over the held time.
void Note(Track& track, const Instrument& instrument, double start, double held, double hz, double gain,
          double glide = 0);

// A plucked string (Karplus-Strong), `brightness` 0..1.
void Pluck(Track& track, Random& random, double start, double hz, double gain, double length,
           double brightness = 0.5);

// Drum hits.
void Kick(Track& track, double start, double gain);
void Snare(Track& track, Random& random, double start, double gain);
void HiHat(Track& track, Random& random, double start, double gain, double length = 0.04);
void Shaker(Track& track, Random& random, double start, double gain);
void Tom(Track& track, double start, double hz, double gain);
void Clap(Track& track, Random& random, double start, double gain);

// Filters (one sample at a time).
class OnePole
{
public:
    void SetLowPass(double hz);
    double LowPass(double x);
    double HighPass(double x);  // the input less its low-passed part
    void Reset(double value = 0) { m_Y = value; }

private:
    double m_A = 1;
    double m_Y = 0;
};

class Biquad
{
public:
    void SetBandPass(double hz, double q);
    void SetLowPass(double hz, double q);
    void SetHighPass(double hz, double q);
    double Process(double x);

private:
    double m_B0 = 1, m_B1 = 0, m_B2 = 0, m_A1 = 0, m_A2 = 0;
    double m_X1 = 0, m_X2 = 0, m_Y1 = 0, m_Y2 = 0;
};

// A burst of filtered noise: band-pass at `hz` with `q`, exponential decay `decay` (s).
void NoiseBurst(Track& track, Random& random, double start, double length, double hz, double q, double gain,
                double decay);

// Scales the track so its peak is `peak` (0..1); an all-silent track stays silent.
void Normalize(Track& track, double peak);
// Short fades at both ends of a one-shot sound, so it starts and stops without a click.
void FadeEdges(Track& track, double seconds);

// RIFF/WAVE, PCM, 16-bit, mono, kSampleRate.
std::string EncodeWav(const Track& track);

}  // namespace MirovaSounds
