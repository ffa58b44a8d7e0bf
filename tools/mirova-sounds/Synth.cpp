/*
 * Synthesises tones, plucked strings, drum hits and filtered noise into a mono buffer of doubles,
 * then scales, fades and encodes that buffer as WAV bytes. A generator turns its start and length
 * into sample indices with ToIndex and sums its samples in through Track::Add, so sounds overlap
 * freely and a looping track wraps their tails. The noise generators draw from the caller's
 * Random, whose state moves on with each draw, so the order of calls decides the samples. Sums may
 * pass 1.0 while mixing; Normalize therefore belongs after the last sound, and EncodeWav clips
 * what still exceeds full scale.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace MirovaSounds
{
namespace
{
constexpr double kPi = 3.14159265358979323846;
// 9922.5 Hz, a little under the 11025 Hz limit of this sample rate. Partials at or above it are
// left out, since they could fold back as false tones, and filter frequencies are clamped to it.
constexpr double kNyquistGuard = 0.45 * kSampleRate;

// Rounds to the nearest sample: 0.02 s gives 441.
std::int64_t ToIndex(double seconds)
{
    return static_cast<std::int64_t>(std::llround(seconds * kSampleRate));
}

// sin(x) for the oscillators: a polynomial after range reduction, within 1e-7 of the true value
// and made of plain arithmetic only, so the samples do not depend on the maths library's build.
inline double Sine(double x)
{
    constexpr double kTwoPi = 2 * kPi;
    // Brings x into [-pi, pi]; the folding below then uses sin(pi - x) = sin(x) to reach [-pi/2,
    // pi/2], where the short polynomial is accurate. For example, x = 2 becomes about 1.1416.
    x -= kTwoPi * std::nearbyint(x / kTwoPi);
    if (x > kPi / 2)
        x = kPi - x;
    else if (x < -kPi / 2)
        x = -kPi - x;
    const double x2 = x * x;
    // Ratios between successive Taylor terms, 1/(2*3), 1/(4*5) and so on, so the nested form below
    // needs no factorials or high powers.
    constexpr double k3 = 1.0 / 6, k5 = 1.0 / 20, k7 = 1.0 / 42, k9 = 1.0 / 72, k11 = 1.0 / 110,
                     k13 = 1.0 / 156;
    return x *
           (1 - x2 * k3 * (1 - x2 * k5 * (1 - x2 * k7 * (1 - x2 * k9 * (1 - x2 * k11 * (1 - x2 * k13))))));
}

// Lowest byte first whatever the host's byte order: 44100 (0xAC44) in four bytes is 44 AC 00 00.
void PutLE(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

std::uint32_t HashName(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (char c : name)
    {
        // The cast stops bytes from 0x80 up being sign-extended, so the hash is the same whether
        // plain char is signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// A zero state would yield zeros for good. The constructor replaces a zero seed, and these shifts
// never turn a non-zero state into zero.
std::uint32_t Random::Next()
{
    // xorshift32
    m_State ^= m_State << 13;
    m_State ^= m_State >> 17;
    m_State ^= m_State << 5;
    return m_State;
}

// Note 69 is 440 Hz and 12 semitones double it, so 81 gives 880 Hz. Fractional notes are valid.
double MidiToHz(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Holds at least one sample even for a zero or negative length, so the modulo in Add never divides
// by zero.
Track::Track(double seconds, bool loop)
    : m_Samples(static_cast<std::size_t>(std::max<std::int64_t>(1, ToIndex(seconds))), 0.0), m_Loop(loop)
{
}

void Track::Add(std::int64_t index, double value)
{
    const auto size = static_cast<std::int64_t>(m_Samples.size());
    if (m_Loop)
    {
        // The remainder keeps the sign of the index, hence the correction: with 100 samples, 105
        // lands on 5 and -1 on 99.
        index %= size;
        if (index < 0)
            index += size;
    }
    else if (index < 0 || index >= size)
    {
        return;
    }
    m_Samples[static_cast<std::size_t>(index)] += value;
}

// Goes through Add, so this track's own loop setting, not the other's, decides what happens to
// extra samples.
void Track::Mix(const Track& other, double gain)
{
    for (std::size_t i = 0; i < other.Size(); ++i)
        Add(static_cast<std::int64_t>(i), other.m_Samples[i] * gain);
}

double Envelope::At(double t, double held) const
{
    if (t < 0)
        return 0;
    // The percussive shape depends on attack and decay alone; it peaks at 1 when the attack ends
    // and is down to 1/e one decay later. A zero attack skips the ramp and its division.
    if (percussive)
    {
        if (t < attack)
            return t / attack;
        return std::exp(-(t - attack) / decay);
    }
    auto level = [&](double u)
    {
        if (u < attack)
            return u / attack;
        // Falls in a straight line from 1 to sustain: with attack 0.01, decay 0.1 and sustain 0.7,
        // the level at 0.06 s is 0.85.
        if (u < attack + decay)
            return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < held)
        return level(t);
    if (release <= 0 || t >= held + release)
        return 0;
    // The release starts from the level reached at the end of the hold, not from sustain, so a
    // note let go during its attack does not jump. With attack 0.01 and held 0.005 it falls from
    // 0.5.
    return level(held) * (1.0 - (t - held) / release);
}

double Envelope::Length(double held) const
{
    // exp(-4.6) is about 0.01, so a percussive note ends near -40 dB. Note uses this length to
    // decide how many samples to render.
    return percussive ? attack + 4.6 * decay : held + release;
}

Instrument Instrument::Sine()
{
    return Instrument{};
}

Instrument Instrument::Triangle()
{
    Instrument i;
    // Odd harmonics at 1/n² with alternating signs, cut after the seventh; the signs are what make
    // the sum a triangle shape.
    i.partials = {{1, 1}, {3, -1.0 / 9}, {5, 1.0 / 25}, {7, -1.0 / 49}};
    return i;
}

Instrument Instrument::Square()
{
    Instrument i;
    // Odd harmonics at 1/n, cut after the ninth.
    i.partials = {{1, 1}, {3, 1.0 / 3}, {5, 1.0 / 5}, {7, 1.0 / 7}, {9, 1.0 / 9}};
    return i;
}

Instrument Instrument::Saw()
{
    Instrument i;
    // Both odd and even harmonics at 1/n, cut after the seventh.
    i.partials = {{1, 1}, {2, 0.5}, {3, 1.0 / 3}, {4, 0.25}, {5, 0.2}, {6, 1.0 / 6}, {7, 1.0 / 7}};
    return i;
}

void Note(Track& track, const Instrument& instrument, double start, double held, double hz, double gain,
          double glide)
{
    const double length = instrument.envelope.Length(held);
    const std::int64_t count = ToIndex(length);
    const std::int64_t first = ToIndex(start);
    // A percussive tail is cut at about -40 dB; the last few milliseconds fade so the cut is silent.
    const std::int64_t fade = std::min<std::int64_t>(count, ToIndex(0.01));
    const std::size_t n = instrument.partials.size();
    // Each partial keeps its own running phase, so a pitch bend changes its speed without a jump
    // in the wave.
    std::vector<double> phases(n, 0.0), increments(n), gains(n), decaySteps(n, 1.0);
    for (std::size_t p = 0; p < n; ++p)
    {
        increments[p] = 2 * kPi * hz * instrument.partials[p].ratio / kSampleRate;
        gains[p] = instrument.partials[p].gain;
        // The loss grows with the ratio above the fundamental: with partialDecay 2, a partial at
        // ratio 3 falls by exp(-4) over a second while ratio 1 keeps its level.
        if (instrument.partialDecay > 0)
            decaySteps[p] =
                std::exp(-instrument.partialDecay * (instrument.partials[p].ratio - 1) / kSampleRate);
    }
    const bool bends = glide != 0 || instrument.vibratoDepth > 0;
    // Dividing by tanh(drive) maps a sum of 1 back to 1, so drive changes the shape more than the
    // peak level.
    const double driveNorm = instrument.drive > 0 ? std::tanh(instrument.drive) : 1.0;
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) / kSampleRate;
        double env = instrument.envelope.At(t, held);
        if (i >= count - fade)
            env *= static_cast<double>(count - i) / static_cast<double>(fade);
        double multiple = 1;
        if (bends)
        {
            // The glide reaches its full value when the hold ends and stays there through the
            // release. With no hold it applies in full from the first sample.
            double bend = glide * std::min(1.0, held > 0 ? t / held : 1.0);
            // Vibrato depth grows over the first 0.15 s, so the note begins on pitch.
            if (instrument.vibratoDepth > 0)
                bend += instrument.vibratoDepth * std::min(1.0, t / 0.15) *
                        Sine(2 * kPi * instrument.vibratoRate * t);
            multiple = std::exp2(bend / 12.0);
        }
        double sum = 0;
        for (std::size_t p = 0; p < n; ++p)
        {
            // The phase advances even while the partial is muted below, so it comes back in step
            // if the pitch bends down again.
            phases[p] += increments[p] * multiple;
            if (phases[p] > kPi)
                phases[p] -= 2 * kPi;
            if (hz * instrument.partials[p].ratio * multiple < kNyquistGuard)
                sum += gains[p] * Sine(phases[p]);
            gains[p] *= decaySteps[p];
        }
        if (instrument.drive > 0)
            sum = std::tanh(instrument.drive * sum) / driveNorm;
        track.Add(first + i, sum * env * gain);
    }
}

void Pluck(Track& track, Random& random, double start, double hz, double gain, double length,
           double brightness)
{
    // The length of the delay line sets the pitch: 440 Hz gives 50 samples. Needs hz above zero;
    // the minimum of 2 gives each sample a separate neighbour to average with.
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kSampleRate / hz));
    std::vector<double> line(period);
    OnePole tone;
    tone.SetLowPass(800 + brightness * 6000);
    // The string starts as low-passed noise, so brightness governs the colour of the attack: 0.5
    // puts the cutoff at 3800 Hz.
    for (double& s : line)
        s = tone.LowPass(random.Signed());
    // Runs from 0.992 at brightness 0 to 0.996 at 1, so brighter strings also ring longer.
    const double damping = 0.996 - (1.0 - brightness) * 0.004;
    const std::int64_t first = ToIndex(start);
    const std::int64_t count = ToIndex(length);
    const std::int64_t fade = ToIndex(0.02);
    for (std::int64_t i = 0; i < count; ++i)
    {
        const std::size_t at = static_cast<std::size_t>(i) % period;
        const double out = line[at];
        // Each pass averages neighbours and shrinks the result, so high harmonics die first and
        // the noise settles into a tone.
        line[at] = damping * 0.5 * (line[at] + line[(at + 1) % period]);
        const double edge = i > count - fade ? static_cast<double>(count - i) / fade : 1.0;
        track.Add(first + i, out * gain * edge);
    }
}

void Kick(Track& track, double start, double gain)
{
    const std::int64_t first = ToIndex(start);
    const std::int64_t count = ToIndex(0.35);
    double phase = 0;
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) / kSampleRate;
        // The pitch drops from 150 Hz towards 45 Hz, passing about 84 Hz after 30 ms. Adding up
        // the phase keeps the wave continuous while the frequency moves.
        const double f = 45 + 105 * std::exp(-t / 0.03);
        phase += 2 * kPi * f / kSampleRate;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.12);
        track.Add(first + i, Sine(phase) * env * gain);
    }
}

void Snare(Track& track, Random& random, double start, double gain)
{
    Biquad high;
    high.SetHighPass(1500, 0.7);
    const std::int64_t first = ToIndex(start);
    const std::int64_t count = ToIndex(0.25);
    double phase = 0;
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) / kSampleRate;
        phase += 2 * kPi * 185 / kSampleRate;
        // The noise outlasts the 185 Hz body, 60 ms against 30 ms of decay, leaving a hiss after
        // the thump.
        const double noise = high.Process(random.Signed()) * std::exp(-t / 0.06);
        const double body = Sine(phase) * std::exp(-t / 0.03) * 0.6;
        track.Add(first + i, (noise + body) * std::min(1.0, t / 0.001) * gain);
    }
}

void HiHat(Track& track, Random& random, double start, double gain, double length)
{
    Biquad high;
    high.SetHighPass(6500, 0.8);
    const std::int64_t first = ToIndex(start);
    // Here length is the decay time, not the duration. Four of them leave under 2% of the level,
    // so the default 0.04 sounds for 0.16 s.
    const std::int64_t count = ToIndex(length * 4);
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) / kSampleRate;
        track.Add(first + i, high.Process(random.Signed()) * std::exp(-t / length) * gain);
    }
}

void Shaker(Track& track, Random& random, double start, double gain)
{
    Biquad band;
    band.SetBandPass(5200, 1.2);
    const std::int64_t first = ToIndex(start);
    const std::int64_t count = ToIndex(0.12);
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) / kSampleRate;
        // A slow 20 ms rise gives a swish rather than the sharp start of the other drums.
        const double env = t < 0.02 ? t / 0.02 : std::exp(-(t - 0.02) / 0.03);
        track.Add(first + i, band.Process(random.Signed()) * env * gain);
    }
}

void Tom(Track& track, double start, double hz, double gain)
{
    const std::int64_t first = ToIndex(start);
    const std::int64_t count = ToIndex(0.4);
    double phase = 0;
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) / kSampleRate;
        // Starts at one and a half times hz and settles on it: a 100 Hz tom begins at 150 Hz.
        const double f = hz * (1 + 0.5 * std::exp(-t / 0.04));
        phase += 2 * kPi * f / kSampleRate;
        track.Add(first + i, Sine(phase) * std::min(1.0, t / 0.002) * std::exp(-t / 0.11) * gain);
    }
}

void Clap(Track& track, Random& random, double start, double gain)
{
    // Three short bursts 9 ms apart overlap slightly, then a longer one at 27 ms forms the tail.
    for (int k = 0; k < 3; ++k)
        NoiseBurst(track, random, start + 0.009 * k, 0.02, 1300, 1.0, gain * 0.8, 0.006);
    NoiseBurst(track, random, start + 0.027, 0.18, 1300, 0.9, gain, 0.05);
}

void OnePole::SetLowPass(double hz)
{
    // The share of the gap to the input closed at each sample: 1000 Hz gives about 0.25. Until
    // this is called the share is 1 and LowPass returns its input.
    m_A = 1.0 - std::exp(-2 * kPi * hz / kSampleRate);
}

double OnePole::LowPass(double x)
{
    m_Y += m_A * (x - m_Y);
    return m_Y;
}

// Advances the same state as LowPass, so call just one of the two for each sample.
double OnePole::HighPass(double x)
{
    return x - LowPass(x);
}

namespace
{
// Filter terms before division by a0. The three builders need q above zero, as it divides alpha.
struct Coefficients
{
    double b0, b1, b2, a0, a1, a2;
};

Coefficients BandPass(double hz, double q)
{
    const double w = 2 * kPi * std::min(hz, kNyquistGuard) / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    return {alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha};
}

Coefficients LowPass(double hz, double q)
{
    const double w = 2 * kPi * std::min(hz, kNyquistGuard) / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Coefficients HighPass(double hz, double q)
{
    const double w = 2 * kPi * std::min(hz, kNyquistGuard) / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}
}  // namespace

// Dividing by a0 here spares Process a division per sample. The setters leave the sample history
// alone, so a filter can be retuned while running.
void Biquad::SetBandPass(double hz, double q)
{
    const Coefficients c = BandPass(hz, q);
    m_B0 = c.b0 / c.a0, m_B1 = c.b1 / c.a0, m_B2 = c.b2 / c.a0, m_A1 = c.a1 / c.a0, m_A2 = c.a2 / c.a0;
}

void Biquad::SetLowPass(double hz, double q)
{
    const Coefficients c = LowPass(hz, q);
    m_B0 = c.b0 / c.a0, m_B1 = c.b1 / c.a0, m_B2 = c.b2 / c.a0, m_A1 = c.a1 / c.a0, m_A2 = c.a2 / c.a0;
}

void Biquad::SetHighPass(double hz, double q)
{
    const Coefficients c = HighPass(hz, q);
    m_B0 = c.b0 / c.a0, m_B1 = c.b1 / c.a0, m_B2 = c.b2 / c.a0, m_A1 = c.a1 / c.a0, m_A2 = c.a2 / c.a0;
}

double Biquad::Process(double x)
{
    const double y = m_B0 * x + m_B1 * m_X1 + m_B2 * m_X2 - m_A1 * m_Y1 - m_A2 * m_Y2;
    // The older values must move first; storing x in m_X1 before copying it to m_X2 would lose a
    // sample of history.
    m_X2 = m_X1, m_X1 = x, m_Y2 = m_Y1, m_Y1 = y;
    return y;
}

void NoiseBurst(Track& track, Random& random, double start, double length, double hz, double q, double gain,
                double decay)
{
    Biquad band;
    band.SetBandPass(hz, q);
    const std::int64_t first = ToIndex(start);
    const std::int64_t count = ToIndex(length);
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) / kSampleRate;
        // The 2 ms ramp softens the start; decay must be above zero.
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / decay);
        track.Add(first + i, band.Process(random.Signed()) * env * gain);
    }
}

void Normalize(Track& track, double peak)
{
    double top = 0;
    for (double s : track.Samples())
        top = std::max(top, std::abs(s));
    // Near-silent tracks are left alone, which avoids dividing by zero or blowing rounding noise
    // up to full level.
    if (top <= 1e-9)
        return;
    const double scale = peak / top;
    for (double& s : track.Samples())
        s *= scale;
}

void FadeEdges(Track& track, double seconds)
{
    auto& samples = track.Samples();
    // Limited to half the track so the two fades never overlap. With n above zero, the first and
    // last samples become exactly 0.
    const std::size_t n = std::min(samples.size() / 2, static_cast<std::size_t>(ToIndex(seconds)));
    for (std::size_t i = 0; i < n; ++i)
    {
        const double g = static_cast<double>(i) / static_cast<double>(n);
        samples[i] *= g;
        samples[samples.size() - 1 - i] *= g;
    }
}

std::string EncodeWav(const Track& track)
{
    const auto& samples = track.Samples();
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: one second of
    // sound has 44100 data bytes and stores 44136.
    PutLE(out, 36 + dataBytes, 4);
    out += "WAVE";
    out += "fmt ";
    PutLE(out, 16, 4);               // chunk size
    PutLE(out, 1, 2);                // PCM
    PutLE(out, 1, 2);                // mono
    PutLE(out, kSampleRate, 4);      // sample rate
    PutLE(out, kSampleRate * 2, 4);  // bytes per second
    PutLE(out, 2, 2);                // block align
    PutLE(out, 16, 2);               // bits per sample
    out += "data";
    PutLE(out, dataBytes, 4);
    for (double s : samples)
    {
        // Clamping before the cast makes loud samples clip instead of wrapping to the opposite
        // sign: 1.7 becomes 32767 and -1 becomes -32767.
        const long value = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        PutLE(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFFu, 2);
    }
    return out;
}

}  // namespace MirovaSounds
