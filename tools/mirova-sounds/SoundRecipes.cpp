/*
 * Synthesizes a looping music track, a looping ambience layer or a one-shot effect from nothing
 * but the sound's name. Render hashes the name to a seed and goes by its prefix to Music, Ambience
 * or Effect, which look up a recipe in a table and have a fallback for names without one. The
 * recipes add notes, noise and drum hits to a Track, through the instruments and filters defined
 * first, and the finished track is scaled to the peak of its kind. One Random made from the seed
 * is handed through all the steps of a sound, so adding, removing or reordering a random draw
 * changes everything drawn after it.
 */
#include "SoundRecipes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace MirovaSounds
{
namespace
{
constexpr double kPi = 3.14159265358979323846;

// Loudest sample of each kind of sound; the sound table's volumes do the mixing.
constexpr double kMusicPeak = 0.85;
constexpr double kAmbiencePeak = 0.6;
constexpr double kEffectPeak = 0.9;
constexpr double kInterfacePeak = 0.8;

// Matches anywhere inside the text. An empty word is found in every text, so it must not stand for
// an unused slot.
bool Has(std::string_view text, std::string_view word)
{
    return text.find(word) != std::string_view::npos;
}

// ---------------------------------------------------------------------------------------------
// Instruments

Instrument Make(std::vector<Partial> partials, Envelope envelope, double vibratoDepth = 0,
                double vibratoRate = 5, double partialDecay = 0, double drive = 0)
{
    // Fields not set here keep the Instrument's own defaults. Struck voices pass 0 and 5 for the
    // vibrato just to reach the partialDecay argument behind them.
    Instrument i;
    i.partials = std::move(partials);
    i.envelope = envelope;
    i.vibratoDepth = vibratoDepth;
    i.vibratoRate = vibratoRate;
    i.partialDecay = partialDecay;
    i.drive = drive;
    return i;
}

// Decay comes before attack, the reverse of Held, so that attack can be left out: Percussive(0.22,
// 0.002) has a decay of 0.22 and an attack of 0.002. Sustain and release are left at the
// Envelope's defaults.
Envelope Percussive(double decay, double attack = 0.003)
{
    Envelope e;
    e.attack = attack;
    e.decay = decay;
    e.percussive = true;
    return e;
}

// For voices that sound as long as the note is held; the percussive flag is not touched.
Envelope Held(double attack, double decay, double sustain, double release)
{
    Envelope e;
    e.attack = attack;
    e.decay = decay;
    e.sustain = sustain;
    e.release = release;
    return e;
}

Instrument Marimba()
{
    return Make({{1, 1}, {4, 0.3}, {9.2, 0.06}}, Percussive(0.22, 0.002), 0, 5, 6);
}
Instrument EPiano()
{
    return Make({{1, 1}, {2, 0.4}, {3, 0.1}, {7, 0.04}}, Percussive(0.55, 0.004), 0, 5, 3);
}
Instrument Celesta()
{
    return Make({{1, 1}, {2, 0.25}, {4, 0.1}}, Percussive(0.6, 0.002), 0, 5, 2);
}
// The ratios above 1 are not whole numbers, which gives the clang of metal in place of a plain
// pitch. Short decays serve the sleigh and jingle figures, where bells follow each other within
// hundredths of a second.
Instrument Bells(double decay = 0.8)
{
    return Make({{1, 1}, {2.76, 0.35}, {5.4, 0.15}, {8.93, 0.06}}, Percussive(decay, 0.001), 0, 5, 1.5);
}
// Starts from the ready-made square spectrum and replaces the envelope and vibrato; the partials
// stay as Square built them.
Instrument SquareLead()
{
    Instrument i = Instrument::Square();
    i.envelope = Held(0.01, 0.08, 0.6, 0.08);
    i.vibratoDepth = 0.1;
    i.vibratoRate = 5.5;
    return i;
}
// The vibrato rate is not set here, so it stays as Saw leaves it; the drive adds the distortion.
Instrument DistSaw()
{
    Instrument i = Instrument::Saw();
    i.envelope = Held(0.005, 0.1, 0.8, 0.1);
    i.vibratoDepth = 0.15;
    i.drive = 3;
    return i;
}
Instrument Harp()
{
    return Make({{1, 1}, {2, 0.45}, {3, 0.2}, {4, 0.08}}, Percussive(0.5, 0.002), 0, 5, 4);
}
Instrument Kalimba()
{
    return Make({{1, 1}, {5.93, 0.12}, {13.1, 0.03}}, Percussive(0.35, 0.002), 0, 5, 5);
}
Instrument MusicBox()
{
    return Make({{1, 1}, {2, 0.15}, {5.2, 0.08}}, Percussive(0.45, 0.001), 0, 5, 2);
}
Instrument Xylophone()
{
    return Make({{1, 1}, {3, 0.4}, {6.3, 0.12}}, Percussive(0.14, 0.001), 0, 5, 8);
}
Instrument Strings()
{
    return Make({{1, 1}, {2, 0.45}, {3, 0.3}, {4, 0.2}, {5, 0.12}, {6, 0.08}}, Held(0.04, 0.1, 0.8, 0.15),
                0.12, 5);
}
Instrument Flute()
{
    return Make({{1, 1}, {2, 0.18}, {3, 0.06}}, Held(0.06, 0.1, 0.85, 0.12), 0.18, 5);
}
// The partial at 1.005 beats slowly against the fundamental: at 440 Hz they are 2.2 Hz apart. The
// third and fifth partials, at -1/9 and 1/25, follow the series of a triangle wave.
Instrument SpaceLead()
{
    return Make({{1, 1}, {1.005, 0.5}, {3, -1.0 / 9}, {5, 1.0 / 25}}, Held(0.15, 0.3, 0.7, 0.8), 0.08, 4);
}
// The 1.006 partial is a second reed slightly out of tune, heard as a tremble: at 500 Hz it beats
// three times a second.
Instrument Accordion()
{
    return Make({{1, 1}, {1.006, 0.7}, {2, 0.5}, {3, 0.35}, {4, 0.22}, {5, 0.12}},
                Held(0.03, 0.05, 0.9, 0.06));
}
Instrument Sax()
{
    return Make({{1, 1}, {2, 0.6}, {3, 0.4}, {4, 0.25}, {5, 0.15}}, Held(0.03, 0.1, 0.8, 0.1), 0.2, 5.5, 0,
                1.2);
}
Instrument Pad()
{
    Instrument i = Instrument::Triangle();
    i.envelope = Held(0.25, 0.2, 0.8, 0.5);
    return i;
}
Instrument BassVoice()
{
    return Make({{1, 1}, {2, 0.35}, {3, 0.12}}, Held(0.005, 0.15, 0.6, 0.06));
}
Instrument Brass()
{
    return Make({{1, 1}, {2, 0.7}, {3, 0.5}, {4, 0.35}, {5, 0.2}, {6, 0.12}}, Held(0.035, 0.08, 0.85, 0.12),
                0.08, 5);
}
Instrument Trombone()
{
    return Make({{1, 1}, {2, 0.6}, {3, 0.4}, {4, 0.22}, {5, 0.1}}, Held(0.06, 0.1, 0.85, 0.15), 0.3, 4.5);
}
// Twelve harmonics falling as 1/n give a buzzy source with energy at high frequencies. It is meant
// to go through Formants, as Murmur, Shout and Cheer do; the band-passes need that energy to cut a
// vowel from.
Instrument Voice(double attack = 0.06, double release = 0.3)
{
    std::vector<Partial> partials;
    for (int n = 1; n <= 12; ++n)
        partials.push_back({static_cast<double>(n), 1.0 / n});
    return Make(std::move(partials), Held(attack, 0.1, 0.8, release), 0.25, 6);
}
Instrument Sine(Envelope envelope)
{
    return Make({{1, 1}}, envelope);
}

// ---------------------------------------------------------------------------------------------
// Filters over whole tracks

// Runs `filter` (sample -> sample) over a looping track twice and keeps the second pass, so the
// filter's state at the loop point is its steady state and the loop joins without a click.
template <class Filter>
void FilterInto(const Track& in, Track& out, double gain, Filter&& filter)
{
    const auto& x = in.Samples();
    // A one-shot starts from silence, so its filter needs no run-in and a single pass is enough.
    const int passes = in.Loops() ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < x.size(); ++i)
        {
            const double y = filter(x[i]);
            // The output is added to what the track already holds, which lets layers pile up. The
            // filter is called in every pass, so its own counters and state run on from the first
            // pass into the second.
            if (pass == passes - 1)
                out.Add(static_cast<std::int64_t>(i), y * gain);
        }
}

// Noise shaped sample by sample by `shape(t, noise)` (t in seconds from the track's start); the
// same noise runs twice for a looping track, as in FilterInto.
template <class Shape>
void ShapedNoise(Track& track, Random& random, double gain, Shape&& shape)
{
    // Has the same length and looping as the target, so sample i of the noise lands on sample i of
    // the track. One random value is drawn per sample, so the track's length decides how many
    // draws come before the next layer's.
    Track noise(track.Seconds(), track.Loops());
    for (double& s : noise.Samples())
        s = random.Signed();
    // Counts the calls over both passes; the modulo below brings the time back to 0 when the
    // second pass starts. With 1000 samples, call 1000 has t = 0 again. An empty track makes no
    // calls, so there is no division by zero.
    std::size_t i = 0;
    const std::size_t n = noise.Size();
    FilterInto(noise, track, gain,
               [&](double x)
               {
                   const double t = static_cast<double>(i++ % n) / kSampleRate;
                   return shape(t, x);
               });
}

// Formant-style colouring: the sum of band-passes at `formants`.
void Formants(const Track& in, Track& out, double gain, std::vector<double> formants, double q)
{
    // The bands work side by side on the same input and are summed. Run one after another, they
    // would leave almost nothing, as each would cut away the others' formants.
    std::vector<Biquad> bands(formants.size());
    for (std::size_t k = 0; k < formants.size(); ++k)
        bands[k].SetBandPass(formants[k], q);
    // Set as a high-pass at 120 Hz despite its name: it takes the rumble below the voices out of
    // the summed bands.
    Biquad low;
    low.SetHighPass(120, 0.7);
    FilterInto(in, out, gain,
               [&](double x)
               {
                   double y = 0;
                   for (Biquad& b : bands)
                       y += b.Process(x);
                   return low.Process(y);
               });
}

// ---------------------------------------------------------------------------------------------
// Music

using Scale = std::vector<int>;
// Each scale lists semitones above its root within one octave, starting at 0. Degree indexes the
// list and treats its length as one octave, so degree 4 of kMajor is 7 semitones, while degree 5
// of a five-note scale is already the octave.
const Scale kMajor{0, 2, 4, 5, 7, 9, 11};
const Scale kMinor{0, 2, 3, 5, 7, 8, 10};
const Scale kDorian{0, 2, 3, 5, 7, 9, 10};
const Scale kMixolydian{0, 2, 4, 5, 7, 9, 10};
const Scale kLydian{0, 2, 4, 6, 7, 9, 11};
const Scale kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};
const Scale kMajorPentatonic{0, 2, 4, 7, 9};
const Scale kMinorPentatonic{0, 3, 5, 7, 10};

// Semitones of scale degree `degree` (any integer; 7 is the octave of a seven-note scale).
int Degree(const Scale& scale, int degree)
{
    const int n = static_cast<int>(scale.size());
    // Rounds down for negative degrees, where plain division would round toward zero and leave a
    // negative index. In kMajor, degree -1 gives octave -1 and index 6, so 11 - 12 = -1 semitone;
    // degree -7 gives octave -1 and index 0, so -12.
    const int octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    return scale[static_cast<std::size_t>(degree - octave * n)] + 12 * octave;
}

// The pitch of `scale` nearest to `semitones` (the lower one on a tie).
int Snap(const Scale& scale, int semitones)
{
    int best = semitones;
    int distance = 1000;
    // These octaves reach from -36 to above 48 semitones, well beyond what WriteMelody asks for.
    for (int octave = -3; octave <= 4; ++octave)
        for (int step : scale)
        {
            const int candidate = step + 12 * octave;
            const int d = std::abs(candidate - semitones);
            // In kMinorPentatonic, 4 is as far from 3 as from 5 and becomes 3. The second test
            // makes that hold whatever order the candidates come in.
            if (d < distance || (d == distance && candidate < best))
                best = candidate, distance = d;
        }
    return best;
}

// Guitar is the one value without an Instrument of its own: WriteMelody plays it with Pluck. Some
// leads also alter other parts, such as the arpeggio's voice or the pad's gain.
enum class Lead
{
    Marimba,
    EPiano,
    Celesta,
    SquareLead,
    DistSaw,
    Harp,
    Guitar,
    Bells,
    Sax,
    Kalimba,
    MusicBox,
    Xylophone,
    Strings,
    Flute,
    SpaceLead,
    Accordion
};
// Picks the bass figure and also the way the chords are played in WriteHarmony. Reggae, Walking,
// BoomChick, Bounce and Toms place notes by fixed beats up to the fourth, so they belong to bars
// of four beats.
enum class Bass
{
    Reggae,
    Walking,
    Waltz,
    Eighths,
    Rock,
    BoomChick,
    Soft,
    Bounce,
    Octave,
    Drone,
    Toms,
    OomPah
};
// Rock, Shuffle, Toms, Disco and Simple have hits on the fourth beat. In a bar of three these
// would fall on the first beat of the next bar.
enum class Drums
{
    None,
    Shaker,
    Brush,
    Four,
    Rock,
    Waltz,
    Shuffle,
    Jingle,
    Toms,
    Disco,
    Simple,
    Jig
};

// Everything MusicWriter needs to know about a theme. Chords and bass are built from harmony; the
// tune is worked out in harmony and then moved to the nearest note of melody, which may have fewer
// notes. The loop lasts bars * beats * 60 / bpm seconds.
struct Style
{
    const char* theme;
    const char* key;
    int root;  // MIDI note of the key
    const Scale* harmony;
    const Scale* melody;
    const char* scaleName;
    double bpm;
    int beats;  // per bar
    int bars;
    // Must not be empty, as the bar number is taken modulo its length.
    std::vector<int> progression;  // one chord (harmony degree) per bar, repeated
    Lead lead;
    Bass bass;
    Drums drums;
    // Moves the off-beat eighths a sixth of a beat later; see StepTime.
    bool swing;
    bool arpeggio;
    // Adds a fourth note to the chords.
    bool sevenths;
    double density;  // chance of a melody note on an off-beat eighth
};

// The order counts: a theme not listed here borrows the row at seed modulo the number of rows, so
// adding or moving a row gives such themes other music.
const std::vector<Style>& Styles()
{
    static const std::vector<Style> styles = {
        {"beach",
         "A",
         57,
         &kMajor,
         &kMajorPentatonic,
         "major pentatonic",
         112,
         4,
         4,
         {0, 4, 5, 3},
         Lead::Marimba,
         Bass::Reggae,
         Drums::Shaker,
         false,
         false,
         false,
         0.55},
        {"office",
         "D",
         50,
         &kDorian,
         &kDorian,
         "dorian",
         114,
         4,
         4,
         {0, 3, 0, 4},
         Lead::EPiano,
         Bass::Bounce,
         Drums::Brush,
         false,
         false,
         true,
         0.45},
        {"wedding",
         "F",
         53,
         &kMajor,
         &kMajor,
         "major",
         88,
         3,
         4,
         {0, 3, 4, 0},
         Lead::Celesta,
         Bass::Waltz,
         Drums::None,
         false,
         true,
         false,
         0.4},
        {"sport",
         "C",
         48,
         &kMixolydian,
         &kMixolydian,
         "mixolydian",
         120,
         4,
         4,
         {0, 6, 3, 0},
         Lead::SquareLead,
         Bass::Eighths,
         Drums::Four,
         false,
         false,
         false,
         0.7},
        {"rock",
         "E",
         52,
         &kMinor,
         &kMinorPentatonic,
         "minor pentatonic",
         116,
         4,
         4,
         {0, 5, 6, 0},
         Lead::DistSaw,
         Bass::Rock,
         Drums::Rock,
         false,
         false,
         false,
         0.6},
        {"princess",
         "G",
         55,
         &kMajor,
         &kMajor,
         "major",
         132,
         3,
         6,
         {0, 5, 3, 4, 0, 4},
         Lead::Harp,
         Bass::Waltz,
         Drums::None,
         false,
         true,
         false,
         0.5},
        {"cowgirl",
         "D",
         50,
         &kMixolydian,
         &kMajorPentatonic,
         "major pentatonic",
         110,
         4,
         4,
         {0, 3, 0, 4},
         Lead::Guitar,
         Bass::BoomChick,
         Drums::Shuffle,
         true,
         false,
         false,
         0.55},
        {"winter",
         "Bb",
         58,
         &kMajor,
         &kMajor,
         "major",
         126,
         3,
         6,
         {0, 3, 1, 4, 0, 4},
         Lead::Bells,
         Bass::Waltz,
         Drums::Jingle,
         false,
         true,
         false,
         0.45},
        {"gala",
         "Eb",
         51,
         &kMajor,
         &kMajor,
         "major (sevenths)",
         108,
         4,
         4,
         {1, 4, 0, 5},
         Lead::Sax,
         Bass::Walking,
         Drums::Shuffle,
         true,
         false,
         true,
         0.5},
        {"safari",
         "F#",
         54,
         &kDorian,
         &kMinorPentatonic,
         "minor pentatonic",
         111,
         4,
         4,
         {0, 6, 0, 3},
         Lead::Kalimba,
         Bass::Toms,
         Drums::Toms,
         false,
         false,
         false,
         0.6},
        {"pajama",
         "Ab",
         56,
         &kMajor,
         &kMajorPentatonic,
         "major pentatonic",
         84,
         3,
         4,
         {0, 3, 0, 4},
         Lead::MusicBox,
         Bass::Soft,
         Drums::None,
         false,
         true,
         false,
         0.35},
        {"school",
         "C",
         48,
         &kMajor,
         &kMajor,
         "major",
         117,
         4,
         4,
         {0, 3, 4, 0},
         Lead::Xylophone,
         Bass::Bounce,
         Drums::Simple,
         false,
         false,
         false,
         0.6},
        {"disco",
         "A",
         45,
         &kDorian,
         &kDorian,
         "dorian",
         119,
         4,
         4,
         {0, 3, 0, 4},
         Lead::Strings,
         Bass::Octave,
         Drums::Disco,
         false,
         false,
         true,
         0.5},
        {"garden",
         "B",
         47,
         &kLydian,
         &kLydian,
         "lydian",
         86,
         3,
         4,
         {0, 1, 0, 4},
         Lead::Flute,
         Bass::Waltz,
         Drums::Waltz,
         false,
         false,
         false,
         0.45},
        {"space",
         "C#",
         49,
         &kLydian,
         &kLydian,
         "lydian",
         60,
         4,
         2,
         {0, 1},
         Lead::SpaceLead,
         Bass::Drone,
         Drums::None,
         false,
         true,
         false,
         0.3},
        {"pirate",
         "D",
         50,
         &kHarmonicMinor,
         &kHarmonicMinor,
         "harmonic minor",
         135,
         3,
         6,
         {0, 3, 4, 0, 3, 4},
         Lead::Accordion,
         Bass::OomPah,
         Drums::Jig,
         false,
         false,
         false,
         0.65},
    };
    return styles;
}

Instrument LeadInstrument(Lead lead)
{
    switch (lead)
    {
        case Lead::Marimba:
            return Marimba();
        case Lead::EPiano:
            return EPiano();
        case Lead::Celesta:
            return Celesta();
        case Lead::SquareLead:
            return SquareLead();
        case Lead::DistSaw:
            return DistSaw();
        case Lead::Harp:
            return Harp();
        case Lead::Bells:
            return Bells();
        case Lead::Sax:
            return Sax();
        case Lead::Kalimba:
            return Kalimba();
        case Lead::MusicBox:
            return MusicBox();
        case Lead::Xylophone:
            return Xylophone();
        case Lead::Strings:
            return Strings();
        case Lead::Flute:
            return Flute();
        case Lead::SpaceLead:
            return SpaceLead();
        case Lead::Accordion:
            return Accordion();
        // The Harp returned below is never heard for a guitar, whose notes WriteMelody plucks one
        // by one.
        case Lead::Guitar:
            break;
    }
    return Harp();
}

// One bar of melody: per eighth step, a chord-relative scale degree or a rest.
using Motif = std::vector<std::optional<int>>;

Motif MakeMotif(Random& random, int steps, int stepsPerBeat, double density)
{
    // All steps start as rests; the loop fills in those that sound.
    Motif motif(static_cast<std::size_t>(steps));
    int previous = random.Range(0, 3) * 2;  // a chord tone: root, third or fifth
    for (int s = 0; s < steps; ++s)
    {
        const bool onBeat = s % stepsPerBeat == 0;
        // The first step always sounds, and without a draw, so a bar never opens with a rest.
        // Later beats sound with a chance of 0.85 and the eighths between them with `density`.
        if (s > 0 && random.Uniform() > (onBeat ? 0.85 : density))
            continue;
        // Beats take a chord tone: root, third, fifth or, as degree 7, the octave in a seven-note
        // scale. Steps between them move one or two degrees from the last note that sounded, so
        // the tune passes between chord tones and does not leap.
        int degree = onBeat ? std::array<int, 4>{0, 2, 4, 7}[static_cast<std::size_t>(random.Range(0, 4))]
                            : previous + std::array<int, 4>{-2, -1, 1,
                                                            2}[static_cast<std::size_t>(random.Range(0, 4))];
        // Keeps the walk within reach when a beat rests and two off-beat moves add up: from 9, a
        // move of +2 would give 11 and is held at 9.
        degree = std::clamp(degree, -3, 9);
        motif[static_cast<std::size_t>(s)] = degree;
        previous = degree;
    }
    return motif;
}

// A phrase's closing bar: the chord's root held, then rest.
Motif Cadence(int steps)
{
    Motif motif(static_cast<std::size_t>(steps));
    // Needs at least one step. WriteMelody caps the note's length at one and a half beats, which
    // leaves a breath before the loop begins again.
    motif[0] = 0;
    return motif;
}

// Writes one whole loop onto a track. It keeps references to the style, the random source and the
// track, so all three must outlive it. Write adds to the track, so calling it twice would double
// the music.
class MusicWriter
{
public:
    MusicWriter(const Style& style, Random& random, Track& track)
        : m_Style(style), m_Random(random), m_Track(track), m_Beat(60.0 / style.bpm)
    {
        // Melody around middle C; bass two octaves, pad one octave below it.
        m_Melody = style.root;
        // The two loops bring a root from any octave to 60..71 without changing its key: a root of
        // 45 goes to 57 and then to 69.
        while (m_Melody < 60)
            m_Melody += 12;
        while (m_Melody >= 72)
            m_Melody -= 12;
    }

    void Write()
    {
        const Style& s = m_Style;
        // The grid is in eighths, two steps to a beat, so the count is even and the step after the
        // last one is the bar's end, which swing does not move.
        const int steps = s.beats * 2;
        // The braces fix the order of the calls, so the first bar's figure is drawn before the
        // second's.
        std::vector<Motif> motifs = {MakeMotif(m_Random, steps, 2, s.density),
                                     MakeMotif(m_Random, steps, 2, s.density), Cadence(steps)};
        for (int bar = 0; bar < s.bars; ++bar)
        {
            const int chord = s.progression[static_cast<std::size_t>(bar) % s.progression.size()];
            const double barStart = bar * s.beats * m_Beat;
            const bool last = bar == s.bars - 1;
            // Bars alternate between two figures and the last one closes: four bars run first,
            // second, first, cadence. The figures are relative to the chord, so a repeated one
            // moves with the harmony.
            WriteMelody(last ? motifs[2] : motifs[static_cast<std::size_t>(bar % 2)], chord, barStart);
            WriteBass(chord, barStart, bar);
            WriteHarmony(chord, barStart);
            WriteDrums(barStart, bar);
        }
    }

private:
    double StepTime(double barStart, int step) const
    {
        double beats = step / 2.0;
        // An off-beat eighth goes from 1/2 to 1/2 + 1/6 = 2/3 of a beat, the last third of a
        // triplet. Step 3 thus falls 1.667 beats into the bar in place of 1.5.
        if (m_Style.swing && step % 2 == 1)
            beats += 1.0 / 6.0;
        return barStart + beats * m_Beat;
    }

    std::vector<int> ChordTones(int chord) const
    {
        // Stacks every other degree of the scale on the chord's own. Chord 4 of kMajor takes
        // degrees 4, 6 and 8, which are 7, 11 and 14 semitones; the seventh would add degree 10,
        // at 17.
        std::vector<int> tones = {Degree(*m_Style.harmony, chord), Degree(*m_Style.harmony, chord + 2),
                                  Degree(*m_Style.harmony, chord + 4)};
        if (m_Style.sevenths)
            tones.push_back(Degree(*m_Style.harmony, chord + 6));
        return tones;
    }

    void Play(const Instrument& instrument, double start, double held, int midi, double gain)
    {
        Note(m_Track, instrument, start, held, MidiToHz(midi), gain);
    }

    void WriteMelody(const Motif& motif, int chord, double barStart)
    {
        const Instrument lead = LeadInstrument(m_Style.lead);
        const int steps = static_cast<int>(motif.size());
        // Puts the music box an octave above the other leads.
        const int octave = m_Style.lead == Lead::MusicBox ? 12 : 0;
        for (int s = 0; s < steps; ++s)
        {
            if (!motif[static_cast<std::size_t>(s)])
                continue;
            // Finds the next sounding step, or the bar's end if none is left, so that a note fills
            // the rests after it.
            int next = s + 1;
            while (next < steps && !motif[static_cast<std::size_t>(next)])
                ++next;
            const double start = StepTime(barStart, s);
            // Capped so that a note before a long rest fades and does not drone on to the next
            // one.
            const double gap = std::min(StepTime(barStart, next) - start, 1.5 * m_Beat);
            // The figure's degree counts from the chord, so 0 is the chord's root. With kMajor
            // harmony, chord 4 and degree 2 give degree 6, 11 semitones; snapping to
            // kMajorPentatonic makes it 12.
            int semitones = Degree(*m_Style.harmony, chord + *motif[static_cast<std::size_t>(s)]);
            semitones = Snap(*m_Style.melody, semitones);
            // Brings high notes back down an octave: chord 5 with degree 9 is degree 14, 24
            // semitones, and is played at 12.
            if (semitones > 19)
                semitones -= 12;
            const int midi = m_Melody + semitones + octave;
            // A plucked string is given 0.5 more than the gap to ring over the next note. Other
            // leads are held for nine tenths of it, so that repeated notes stay apart.
            if (m_Style.lead == Lead::Guitar)
                Pluck(m_Track, m_Random, start, MidiToHz(midi), 0.45, gap + 0.5, 0.65);
            else
                Play(lead, start, gap * 0.9, midi, 0.32);
        }
    }

    void WriteBass(int chord, double barStart, int bar)
    {
        const Instrument bass = BassVoice();
        // The bass sits two octaves under the tune. Root, third and fifth come from the same
        // degrees as in ChordTones, so it agrees with the chords above it.
        const int root = m_Melody - 24 + Degree(*m_Style.harmony, chord);
        const int fifth = m_Melody - 24 + Degree(*m_Style.harmony, chord + 4);
        const int third = m_Melody - 24 + Degree(*m_Style.harmony, chord + 2);
        const double b = m_Beat;
        // Beat and held are both in beats and turned to seconds here. The beats are straight:
        // swing does not move the bass.
        auto at = [&](double beat, int midi, double held, double gain = 0.38)
        { Play(bass, barStart + beat * b, held * b, midi, gain); };
        switch (m_Style.bass)
        {
            case Bass::Reggae:
                at(0, root, 0.4), at(1.5, fifth, 0.4), at(2, root, 0.4), at(3.5, root + 12, 0.3);
                break;
            case Bass::Walking:
            {
                // Looks ahead to the chord of the next bar. The modulo makes the last chord of the
                // progression lead back to the first, so the line also walks over the loop point.
                const int next =
                    m_Style.progression[static_cast<std::size_t>(bar + 1) % m_Style.progression.size()];
                // The fourth beat plays a half step from this note, below it if the bass has to
                // rise and above it otherwise. Going from chord 1 to chord 4 of kMajor, the root 2
                // moves to 7, so the bar ends on 6.
                const int target = m_Melody - 24 + Degree(*m_Style.harmony, next);
                at(0, root, 0.9), at(1, third, 0.9), at(2, fifth, 0.9),
                    at(3, target + (target > root ? -1 : 1), 0.9);
                break;
            }
            case Bass::Waltz:
            case Bass::OomPah:
                // Just the first beat is played here; WriteHarmony fills the others with chords.
                // OomPah alternates, with the fifth in every second bar.
                at(0, bar % 2 == 1 && m_Style.bass == Bass::OomPah ? fifth : root, 0.9);
                break;
            case Bass::Eighths:
                for (int e = 0; e < m_Style.beats * 2; ++e)
                    at(e / 2.0, root, 0.4, 0.3);
                break;
            // Eighths on the root, with the last two on the fifth to push into the next bar: in
            // four beats those are eighths 6 and 7.
            case Bass::Rock:
                for (int e = 0; e < m_Style.beats * 2; ++e)
                    at(e / 2.0, e >= m_Style.beats * 2 - 2 ? fifth : root, 0.42, 0.32);
                break;
            case Bass::BoomChick:
                at(0, root, 0.8), at(2, fifth, 0.8);
                break;
            case Bass::Soft:
                at(0, root, m_Style.beats - 0.2, 0.3);
                break;
            case Bass::Bounce:
                at(0, root, 0.5), at(1, fifth, 0.5), at(2, root + 12, 0.5), at(3, fifth, 0.5);
                break;
            case Bass::Octave:
                for (int e = 0; e < m_Style.beats * 2; ++e)
                    at(e / 2.0, e % 2 ? root + 12 : root, 0.35, 0.32);
                break;
            case Bass::Drone:
                at(0, root, m_Style.beats, 0.3), at(0, fifth, m_Style.beats, 0.18);
                break;
            case Bass::Toms:
                at(0, root, 0.6), at(2.5, root, 0.4), at(3, fifth, 0.6);
                break;
        }
    }

    // The bass figure decides how the chord is played, so that the two interlock: stabs or strums
    // on the beats the bass leaves free, and a held pad under the rest.
    void WriteHarmony(int chord, double barStart)
    {
        const std::vector<int> tones = ChordTones(chord);
        const int base = m_Melody - 12;
        const double b = m_Beat;
        switch (m_Style.bass)
        {
            case Bass::Waltz:
            case Bass::OomPah:
            {
                // "Oom-pah-pah": short chords on the second and third beats.
                const Instrument stab = m_Style.bass == Bass::OomPah ? Accordion() : Harp();
                for (int beat = 1; beat < m_Style.beats; ++beat)
                    for (int tone : tones)
                        Play(stab, barStart + beat * b, 0.35 * b, base + tone, 0.07);
                break;
            }
            case Bass::BoomChick:
                // Falls between the bass notes on beats 0 and 2. Each string starts 0.008 seconds
                // after the one before, which makes a strum of the chord.
                for (int beat : {1, 3})
                    for (std::size_t k = 0; k < tones.size(); ++k)
                        Pluck(m_Track, m_Random, barStart + beat * b + 0.008 * static_cast<double>(k),
                              MidiToHz(base + tones[k]), 0.14, 0.5 * b, 0.5);
                break;
            default:
            {
                const Instrument pad = Pad();
                // The space lead leaves more room, so its pad may be louder. The gains are small
                // because three or four notes sound together.
                const double gain = m_Style.lead == Lead::SpaceLead ? 0.1 : 0.06;
                for (int tone : tones)
                    Play(pad, barStart, m_Style.beats * b - 0.1, base + tone, gain);
                break;
            }
        }
        // Comes on top of any of the figures above.
        if (m_Style.arpeggio)
        {
            const Instrument arp =
                m_Style.lead == Lead::Bells || m_Style.lead == Lead::SpaceLead ? Bells(0.5) : Harp();
            const int steps = m_Style.beats * 2;
            for (int s = 0; s < steps; ++s)
            {
                // Six eighths: three chord notes, then three more an octave higher. That is one
                // bar of three beats; a bar of four plays the pattern once and then its first two
                // steps.
                static const int kPattern[] = {0, 1, 2, 1, 0, 2};
                // Keeps the index inside the chord. With the three or four notes that ChordTones
                // gives, the pattern is played as written.
                const int k = kPattern[s % 6] % static_cast<int>(tones.size());
                const int octave = s % 6 >= 3 ? 12 : 0;
                Play(arp, StepTime(barStart, s), 0.4 * b, base + tones[static_cast<std::size_t>(k)] + octave,
                     0.11);
            }
        }
    }

    void WriteDrums(double barStart, int bar)
    {
        const double b = m_Beat;
        const int beats = m_Style.beats;
        // Hits placed with t fall on straight beats and may use fractions; those placed with swung
        // go through StepTime, so hats and shakers shift together with the swung tune.
        auto t = [&](double beat) { return barStart + beat * b; };
        auto swung = [&](int eighth) { return StepTime(barStart, eighth); };
        Random& r = m_Random;
        switch (m_Style.drums)
        {
            case Drums::None:
                break;
            case Drums::Shaker:
                Kick(m_Track, t(0), 0.5);
                // The off-beats are the louder ones, which gives the light push of a shaker.
                for (int e = 0; e < beats * 2; ++e)
                    Shaker(m_Track, r, swung(e), e % 2 ? 0.22 : 0.12);
                break;
            case Drums::Brush:
                // Beats 1 and 3 count from zero, so these are the second and fourth beats, the
                // backbeat.
                for (int beat = 1; beat < beats; beat += 2)
                    NoiseBurst(m_Track, r, t(beat), 0.2, 3000, 0.5, 0.18, 0.08);
                for (int e = 0; e < beats * 2; ++e)
                    HiHat(m_Track, r, swung(e), 0.05, 0.03);
                Kick(m_Track, t(0), 0.35);
                break;
            case Drums::Four:
                for (int beat = 0; beat < beats; ++beat)
                    Kick(m_Track, t(beat), 0.6);
                for (int beat = 1; beat < beats; beat += 2)
                    Clap(m_Track, r, t(beat), 0.35);
                for (int beat = 0; beat < beats; ++beat)
                    HiHat(m_Track, r, t(beat + 0.5), 0.12);
                break;
            case Drums::Rock:
                Kick(m_Track, t(0), 0.65), Kick(m_Track, t(2), 0.6), Kick(m_Track, t(2.5), 0.45);
                Snare(m_Track, r, t(1), 0.45), Snare(m_Track, r, t(3), 0.45);
                for (int e = 0; e < beats * 2; ++e)
                    HiHat(m_Track, r, swung(e), 0.1);
                break;
            case Drums::Waltz:
                Kick(m_Track, t(0), 0.3);
                HiHat(m_Track, r, t(1), 0.06), HiHat(m_Track, r, t(2), 0.06);
                break;
            case Drums::Shuffle:
                Kick(m_Track, t(0), 0.45), Kick(m_Track, t(2), 0.4);
                Snare(m_Track, r, t(1), 0.22), Snare(m_Track, r, t(3), 0.22);
                for (int e = 0; e < beats * 2; ++e)
                    HiHat(m_Track, r, swung(e), e % 2 ? 0.06 : 0.1, 0.05);
                break;
            case Drums::Jingle:
                // Three small bells start 0.012 seconds apart on each beat, near 4200, 4550 and
                // 4900 Hz. Each is shifted at random by up to 80 Hz, so no two shakes sound the
                // same.
                for (int beat = 0; beat < beats; ++beat)
                    for (int k = 0; k < 3; ++k)
                        Note(m_Track, Bells(0.12), t(beat) + 0.012 * k, 0.05,
                             4200 + 350 * k + r.Range(-80.0, 80.0), 0.035);
                Kick(m_Track, t(0), 0.25);
                break;
            case Drums::Toms:
                Tom(m_Track, t(0), 110, 0.5), Tom(m_Track, t(1.5), 160, 0.35), Tom(m_Track, t(2), 110, 0.4);
                Tom(m_Track, t(3), 160, 0.35), Tom(m_Track, t(3.5), 200, 0.3);
                for (int e = 0; e < beats * 2; ++e)
                    Shaker(m_Track, r, swung(e), 0.1);
                break;
            case Drums::Disco:
                for (int beat = 0; beat < beats; ++beat)
                {
                    Kick(m_Track, t(beat), 0.6);
                    HiHat(m_Track, r, t(beat + 0.5), 0.14, 0.1);
                }
                Clap(m_Track, r, t(1), 0.3), Clap(m_Track, r, t(3), 0.3);
                break;
            case Drums::Simple:
                Kick(m_Track, t(0), 0.5), Kick(m_Track, t(2), 0.45);
                Snare(m_Track, r, t(1), 0.3), Snare(m_Track, r, t(3), 0.3);
                for (int beat = 0; beat < beats; ++beat)
                    HiHat(m_Track, r, t(beat), 0.07);
                break;
            case Drums::Jig:
                Kick(m_Track, t(0), 0.45);
                // Stronger in every second bar, which ties the bars into pairs.
                Snare(m_Track, r, t(2), bar % 2 ? 0.25 : 0.18);
                for (int e = 0; e < beats * 2; ++e)
                    HiHat(m_Track, r, swung(e), 0.06);
                break;
        }
    }

    // References, not copies: Music keeps the style, the random source and the track alive while
    // Write runs.
    const Style& m_Style;
    Random& m_Random;
    Track& m_Track;
    // Seconds per beat.
    double m_Beat;
    // MIDI note for 0 semitones of the scale, in 60..71 once the constructor is done. Bass and
    // chords are placed relative to it.
    int m_Melody = 60;
};

Rendered Music(std::string_view theme, std::uint32_t seed)
{
    const auto& styles = Styles();
    auto it = std::find_if(styles.begin(), styles.end(), [&](const Style& s) { return theme == s.theme; });
    bool known = it != styles.end();
    // A copy, so the changes made below for a borrowed style do not reach the shared table.
    Style style = known ? *it : styles[seed % styles.size()];
    if (!known)
    {
        // A theme without its own style borrows one, moved to another key and tempo.
        style.root += static_cast<int>(seed % 5) - 2;
        // The shift is -4..4 bpm, as the root's is -2..2 semitones; the casts to int come before
        // the subtraction because unsigned values would wrap. Seed 37 borrows row 5, "princess":
        // 37 % 5 - 2 = 0 leaves the root at 55, and (37 >> 4) % 9 - 4 = -2 gives 130 bpm.
        style.bpm += static_cast<double>(static_cast<int>((seed >> 4) % 9) - 4);
    }
    // Taken after the tempo shift, so the track holds exactly the bars that will be written and
    // the loop keeps time. Sport has 4 * 4 * 60 / 120 = 8 seconds.
    const double seconds = style.bars * style.beats * 60.0 / style.bpm;
    Track track(seconds, true);
    Random random(seed);
    MusicWriter(style, random, track).Write();
    Normalize(track, kMusicPeak);
    // Starts at C because MIDI notes divisible by 12 are Cs: 57 % 12 = 9 is A. Naming the key from
    // the root keeps it right for a borrowed style that has moved.
    static const char* kKeys[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    std::string recipe =
        fmt::format("music {}: {} {}, {:g} bpm, {}/4, {} bars{}", theme, kKeys[style.root % 12],
                    style.scaleName, style.bpm, style.beats, style.bars, known ? "" : " (borrowed style)");
    return {std::move(track), std::move(recipe), known};
}

// ---------------------------------------------------------------------------------------------
// Ambience layers (looping tracks; events past the end wrap to the start)

// A sine modulation with a whole number of cycles per loop, 0..1.
double Swell(double t, double loop, int cycles, double phase = 0)
{
    // Starts at 0 and, without a phase, first reaches 1 half a cycle later. Because cycles is
    // whole, the value at the loop's end equals that at its start. The phase is in cycles, so 0.3
    // is three tenths of one.
    return 0.5 - 0.5 * std::cos(2 * kPi * (cycles * t / loop + phase));
}

void Surf(Track& track, Random& random, double gain, int waves, double bright)
{
    Biquad low;
    const double loop = track.Seconds();
    int counter = 0;
    ShapedNoise(track, random, gain,
                [&](double t, double x)
                {
                    // The power makes the crests narrower and the lulls longer: a swell of 0.5
                    // drops to about 0.33.
                    const double s = std::pow(Swell(t, loop, waves), 1.6);
                    // Retuning every 32 samples saves work and is too fine to hear as steps. The
                    // count starts at 0, so the filter is tuned before its first sample.
                    if (counter++ % 32 == 0)
                        low.SetLowPass(250 + bright * s, 0.7);
                    // The wave is brighter and louder at its crest together; the floor of 0.2
                    // keeps the sea audible between waves.
                    return low.Process(x) * (0.2 + 0.8 * s);
                });
}

void Wind(Track& track, Random& random, double gain, double centre, double spread, double q)
{
    Biquad band;
    const double loop = track.Seconds();
    int counter = 0;
    ShapedNoise(track, random, gain,
                [&](double t, double x)
                {
                    // One slow gust and three quicker ones per loop. The weights add up to 1, so m
                    // stays in 0..1 and the band moves between centre and centre + spread. The
                    // same m drives the level, so the wind grows louder as it rises in pitch.
                    const double m = 0.6 * Swell(t, loop, 1) + 0.4 * Swell(t, loop, 3, 0.3);
                    if (counter++ % 32 == 0)
                        band.SetBandPass(centre + spread * m, q);
                    return band.Process(x) * (0.35 + 0.65 * m);
                });
}

void NoiseBed(Track& track, Random& random, double gain, double centre, double q, int cycles)
{
    Biquad band;
    // Tuned once, as the colour of the bed does not change; just its level moves, between 0.7 and
    // 1.
    band.SetBandPass(centre, q);
    const double loop = track.Seconds();
    ShapedNoise(track, random, gain,
                [&](double t, double x) { return band.Process(x) * (0.7 + 0.3 * Swell(t, loop, cycles)); });
}

void Hum(Track& track, double hz, double gain)
{
    // A whole number of cycles per loop, so the hum joins.
    const double loop = track.Seconds();
    // Rounds to the nearest frequency that fits the loop: 60.1 Hz over 3 seconds is 180.3 cycles,
    // so 180 cycles at 60 Hz are used. The overtones at two and three times f then fit as well. At
    // least one cycle is kept, so a very low pitch does not round to 0 and fall silent.
    const double f = std::max(1.0, std::round(hz * loop)) / loop;
    for (std::size_t i = 0; i < track.Size(); ++i)
    {
        const double t = static_cast<double>(i) / kSampleRate;
        track.Add(static_cast<std::int64_t>(i),
                  gain * (std::sin(2 * kPi * f * t) + 0.4 * std::sin(4 * kPi * f * t) +
                          0.15 * std::sin(6 * kPi * f * t)));
    }
}

// Many short voiced syllables through vowel formants: people talking.
void Murmur(Track& track, Random& random, double gain, double perSecond, double lowHz, double highHz)
{
    // The voices get their own track so that the vowel filter colours them alone and not the
    // layers already in the target. It loops like the target, so syllables that run past the end
    // wrap around.
    Track voices(track.Seconds(), track.Loops());
    const int count = static_cast<int>(perSecond * track.Seconds());
    const Instrument voice = Voice(0.03, 0.08);
    for (int k = 0; k < count; ++k)
        Note(voices, voice, random.Range(0.0, track.Seconds()), random.Range(0.08, 0.25),
             random.Range(lowHz, highHz), random.Range(0.3, 1.0), random.Range(-3.0, 3.0));
    Formants(voices, track, gain, {550, 1100, 2400}, 2.2);
}

void Applause(Track& track, Random& random, double start, double length, double perSecond, double gain,
              bool fade)
{
    const int count = static_cast<int>(perSecond * length);
    for (int k = 0; k < count; ++k)
    {
        // Claps fall at random times in the span, so perSecond is an average and not a rhythm.
        const double at = random.Range(0.0, length);
        // Fades by dropping claps, as a crowd stops one by one, and not by lowering their level.
        // Halfway through, 0.5 to the power 0.8 lets about 57 in 100 through. Without a fade no
        // number is drawn here.
        if (fade && random.Uniform() > std::pow(1.0 - at / length, 0.8))
            continue;
        NoiseBurst(track, random, start + at, 0.04, random.Range(800.0, 2600.0), 1.3,
                   gain * random.Range(0.4, 1.0), 0.01);
    }
}

void Bird(Track& track, Random& random, double start, double gain)
{
    const Instrument chirp = Make({{1, 1}, {2, 0.1}}, Held(0.004, 0.02, 0.8, 0.02));
    // The upper bound is not included, so a call has two to five notes.
    const int notes = random.Range(2, 6);
    const double base = random.Range(2600.0, 4200.0);
    double t = start;
    for (int k = 0; k < notes; ++k)
    {
        const double held = random.Range(0.04, 0.09);
        // Each note lies up to 3 semitones below or 4 above the bird's own base pitch and slides
        // up or down on its way, so a call keeps its voice but not its tune.
        Note(track, chirp, t, held, base * std::pow(2.0, random.Range(-3.0, 4.0) / 12.0), gain,
             random.Range(-7.0, 7.0));
        t += held + random.Range(0.03, 0.08);
    }
}

void Gull(Track& track, double start, double gain)
{
    // The strong, fast vibrato gives the cry its rasp. The second cry is lower and softer than the
    // first, and both fall in pitch.
    Instrument cry = Make({{1, 1}, {2, 0.5}, {3, 0.3}}, Held(0.03, 0.05, 0.8, 0.1), 0.6, 12);
    Note(track, cry, start, 0.28, 1150, gain, -4);
    Note(track, cry, start + 0.4, 0.2, 1050, gain * 0.8, -3);
}

void Crickets(Track& track, Random& random, double gain, double hz)
{
    const Instrument pulse = Sine(Held(0.002, 0.004, 0.8, 0.004));
    // Groups start 0.35 to 0.6 seconds apart, each with four pulses 0.025 seconds from one
    // another. The last group may run past the end, where a looping track takes it back to the
    // start.
    for (double group = random.Range(0.0, 0.2); group < track.Seconds(); group += random.Range(0.35, 0.6))
        for (int k = 0; k < 4; ++k)
            Note(track, pulse, group + 0.025 * k, 0.01, hz, gain);
}

void Clink(Track& track, Random& random, double start, double gain)
{
    // The uneven ratios and the very short attack make a struck glass and not a note.
    const Instrument glass = Make({{1, 1}, {2.32, 0.5}, {4.25, 0.25}, {6.1, 0.1}}, Percussive(0.25, 0.001));
    Note(track, glass, start, 0.05, random.Range(1800.0, 3200.0), gain);
}

void Typing(Track& track, Random& random, double start, int keys, double gain)
{
    double t = start;
    for (int k = 0; k < keys; ++k)
    {
        // Each key is two bursts at once: a bright click and, below it, a softer knock of the
        // key's body. The pause to the next key varies, so the typing is not mechanical.
        NoiseBurst(track, random, t, 0.02, 2800, 1.2, gain, 0.004);
        NoiseBurst(track, random, t, 0.02, 600, 1.5, gain * 0.6, 0.006);
        t += random.Range(0.07, 0.16);
    }
}

void Creak(Track& track, double start, double gain)
{
    // Eight strong harmonics over 85 Hz, shaken by a wide vibrato of 17 cycles, give the grinding
    // of timber rather than a tone.
    const Instrument wood =
        Make({{1, 1}, {2, 0.6}, {3, 0.5}, {4, 0.4}, {5, 0.3}, {6, 0.25}, {7, 0.2}, {8, 0.15}},
             Held(0.12, 0.1, 0.8, 0.12), 1.5, 17);
    Note(track, wood, start, 0.5, 85, gain, 4);
}

void Rain(Track& track, Random& random, double gain, double perSecond)
{
    // At 90 per second over 3 seconds this is 270 drops, each a click of about a hundredth of a
    // second. The steady hiss under them stands for the rain farther off.
    const int drops = static_cast<int>(perSecond * track.Seconds());
    for (int k = 0; k < drops; ++k)
        NoiseBurst(track, random, random.Range(0.0, track.Seconds()), 0.012, random.Range(3000.0, 7000.0), 2,
                   gain * random.Range(0.3, 1.0), 0.0025);
    NoiseBed(track, random, gain * 0.5, 1200, 0.5, 1);
}

void Trickle(Track& track, Random& random, double gain)
{
    NoiseBed(track, random, gain * 0.6, 2500, 0.8, 2);
    // Each bubble is a tiny sine that slides up in pitch, which the ear takes for water.
    const Instrument bubble = Sine(Held(0.002, 0.01, 0.6, 0.01));
    const int count = static_cast<int>(18 * track.Seconds());
    for (int k = 0; k < count; ++k)
        Note(track, bubble, random.Range(0.0, track.Seconds()), 0.02, random.Range(1400.0, 3200.0),
             gain * 0.5, 6);
}

void Thumps(Track& track, double bpm, double gain)
{
    // The kicks are gathered apart so that the low-pass muffles them and not the layers already in
    // the track.
    Track kicks(track.Seconds(), true);
    const double beat = 60.0 / bpm;
    // The small margin keeps rounding from adding a beat at the very end, which would double the
    // first one after the wrap. At 120 bpm a 3-second loop has six kicks, at 0 to 2.5. The loop
    // should hold whole beats, or the pulse stumbles where it joins.
    for (double t = 0; t + 1e-6 < track.Seconds(); t += beat)
        Kick(kicks, t, 1.0);
    Biquad low;
    low.SetLowPass(180, 0.7);
    FilterInto(kicks, track, gain, [&](double x) { return low.Process(x); });
}

void Drone(Track& track, double gain)
{
    const double loop = track.Seconds();
    // Pairs of frequency and level.
    const double partials[][2] = {{55, 1}, {82.5, 0.6}, {110.4, 0.4}, {164.2, 0.2}};
    for (std::size_t i = 0; i < track.Size(); ++i)
    {
        const double t = static_cast<double>(i) / kSampleRate;
        double y = 0;
        for (const auto& p : partials)
        {
            // Fitted to the loop as in Hum: 110.4 Hz over 3 seconds is 331.2 cycles, so 331 cycles
            // at about 110.33 Hz are used.
            const double f = std::round(p[0] * loop) / loop;
            y += p[1] * std::sin(2 * kPi * f * t);
        }
        track.Add(static_cast<std::int64_t>(i), gain * y * (0.7 + 0.3 * Swell(t, loop, 1)));
    }
}

void Blips(Track& track, Random& random, int count, double gain)
{
    const Instrument ping = Make({{1, 1}, {2.01, 0.3}}, Percussive(0.15, 0.002));
    // Scatters the pings over the whole track. They glide upward by up to an octave, never down.
    for (int k = 0; k < count; ++k)
        Note(track, ping, random.Range(0.0, track.Seconds()), 0.05, random.Range(1200.0, 3000.0), gain,
             random.Range(0.0, 12.0));
}

void Sleigh(Track& track, Random& random, double start, double gain)
{
    // One shake of the harness: six bells about 0.03 seconds apart, with a little jitter so that
    // they do not sound like a roll.
    for (int k = 0; k < 6; ++k)
        Note(track, Bells(0.12), start + 0.03 * k + random.Range(0.0, 0.01), 0.04,
             random.Range(3800.0, 5200.0), gain);
}

// The write member is a plain function pointer, so the table's lambdas cannot capture anything;
// all they use comes in as arguments.
struct AmbienceRecipe
{
    const char* theme;
    // Length of the loop. The event times in write are fixed numbers chosen for it, such as the
    // gull at 3.6 in a loop of 5, so the two have to change together.
    double seconds;
    const char* what;
    void (*write)(Track&, Random&);
};

// The sea themes loop over a whole swell; the others over three seconds.
const AmbienceRecipe kAmbience[] = {
    {"beach", 5, "surf, foam and gulls",
     [](Track& t, Random& r)
     {
         Surf(t, r, 0.9, 1, 2200);
         NoiseBed(t, r, 0.08, 5000, 0.7, 1);
         Gull(t, 1.3, 0.18);
         Gull(t, 3.6, 0.12);
     }},
    {"pirate", 5, "sea swell, creaking timbers and a gull",
     [](Track& t, Random& r)
     {
         // Darker than the beach: the cutoff peaks at 250 + 1200 = 1450 Hz in place of 2450, as
         // for open water and not breaking foam.
         Surf(t, r, 0.8, 1, 1200);
         Creak(t, 0.8, 0.12);
         Creak(t, 3.1, 0.09);
         Gull(t, 2.2, 0.1);
         Wind(t, r, 0.15, 500, 300, 3);
     }},
    {"office", 3, "room tone, typing and quiet talk",
     [](Track& t, Random& r)
     {
         NoiseBed(t, r, 0.15, 300, 0.5, 1);
         Hum(t, 120, 0.01);
         Typing(t, r, 0.2, 8, 0.25);
         Typing(t, r, 1.9, 5, 0.2);
         Murmur(t, r, 0.15, 6, 110, 220);
     }},
    {"wedding", 3, "guests murmuring, glasses and a bird",
     [](Track& t, Random& r)
     {
         Murmur(t, r, 0.5, 14, 150, 300);
         Clink(t, r, 0.7, 0.12);
         Clink(t, r, 2.2, 0.1);
         Bird(t, r, 1.5, 0.05);
     }},
    {"sport", 3, "stadium crowd",
     [](Track& t, Random& r)
     {
         NoiseBed(t, r, 0.6, 900, 0.7, 2);
         Murmur(t, r, 0.6, 40, 160, 380);
         // Covers the whole loop without a fade, so the clapping is as dense at the end as at the
         // start.
         Applause(t, r, 0, 3, 12, 0.25, false);
     }},
    {"rock", 3, "concert crowd and amplifier hum",
     [](Track& t, Random& r)
     {
         NoiseBed(t, r, 0.5, 700, 0.6, 1);
         Murmur(t, r, 0.5, 30, 140, 330);
         Hum(t, 60, 0.02);
     }},
    {"princess", 3, "fountain and songbirds",
     [](Track& t, Random& r)
     {
         Trickle(t, r, 0.3);
         Bird(t, r, 0.3, 0.12);
         Bird(t, r, 1.8, 0.1);
     }},
    {"cowgirl", 3, "prairie wind and crickets",
     [](Track& t, Random& r)
     {
         Wind(t, r, 0.7, 550, 400, 2);
         Crickets(t, r, 0.03, 4300);
         Bird(t, r, 2.1, 0.05);
     }},
    {"winter", 3, "howling wind and distant sleigh bells",
     [](Track& t, Random& r)
     {
         // The narrow band makes the howl; the second, wider wind fills in above it.
         Wind(t, r, 0.8, 400, 700, 6);
         Wind(t, r, 0.4, 900, 500, 3);
         Sleigh(t, r, 1.7, 0.04);
     }},
    {"gala", 3, "evening crowd and clinking glasses",
     [](Track& t, Random& r)
     {
         Murmur(t, r, 0.4, 16, 130, 260);
         Clink(t, r, 0.4, 0.1);
         Clink(t, r, 1.3, 0.08);
         Clink(t, r, 2.5, 0.1);
     }},
    {"safari", 3, "insects and birds of the savanna",
     [](Track& t, Random& r)
     {
         Crickets(t, r, 0.06, 4800);
         Crickets(t, r, 0.04, 3600);
         Bird(t, r, 0.6, 0.12);
         Bird(t, r, 2.0, 0.1);
         NoiseBed(t, r, 0.1, 250, 1, 1);
     }},
    {"pajama", 3, "soft rain at night",
     [](Track& t, Random& r)
     {
         Rain(t, r, 0.25, 90);
         Crickets(t, r, 0.015, 4200);
     }},
    {"school", 3, "playground chatter",
     [](Track& t, Random& r)
     {
         Murmur(t, r, 0.6, 28, 240, 460);
         Applause(t, r, 1.2, 0.4, 10, 0.1, true);
     }},
    {"disco", 3, "club crowd and a bass beat through the wall",
     [](Track& t, Random& r)
     {
         Murmur(t, r, 0.4, 24, 150, 320);
         // Six whole beats fit the 3-second loop, so the pulse goes on evenly over the join.
         Thumps(t, 120, 0.5);
     }},
    {"garden", 3, "breeze and birdsong",
     [](Track& t, Random& r)
     {
         Wind(t, r, 0.3, 700, 300, 1.5);
         Bird(t, r, 0.2, 0.12);
         Bird(t, r, 1.2, 0.1);
         Bird(t, r, 2.3, 0.11);
     }},
    {"space", 3, "deep drone and sparkles",
     [](Track& t, Random& r)
     {
         Drone(t, 0.25);
         Blips(t, r, 5, 0.08);
         NoiseBed(t, r, 0.1, 400, 0.6, 1);
     }},
};

Rendered Ambience(std::string_view theme, std::uint32_t seed)
{
    Random random(seed);
    const auto* recipe = std::find_if(std::begin(kAmbience), std::end(kAmbience),
                                      [&](const AmbienceRecipe& a) { return theme == a.theme; });
    if (recipe == std::end(kAmbience))
    {
        // A theme without a recipe still gets a quiet bed of noise, with false in the result so
        // the caller can tell.
        Track track(3.0, true);
        NoiseBed(track, random, 0.3, 400, 0.6, 1);
        Normalize(track, kAmbiencePeak);
        return {std::move(track), fmt::format("ambience {}: room tone (no recipe for the theme)", theme),
                false};
    }
    Track track(recipe->seconds, true);
    recipe->write(track, random);
    // The gains in the recipes therefore count just against each other within a theme. Raising a
    // single layer makes the others softer in the result.
    Normalize(track, kAmbiencePeak);
    return {std::move(track), fmt::format("ambience {}: {}", theme, recipe->what), true};
}

// ---------------------------------------------------------------------------------------------
// One-shot effects

Track Shutter(Random& r)
{
    Track t(0.28, false);
    // A shutter is two clicks, opening at 0 and closing at 0.085, each made of a bright burst and
    // a lower one.
    NoiseBurst(t, r, 0.0, 0.02, 4000, 1.5, 1.0, 0.003);
    NoiseBurst(t, r, 0.0, 0.03, 900, 2, 0.6, 0.006);
    NoiseBurst(t, r, 0.015, 0.06, 1800, 3, 0.15, 0.04);  // the mechanism
    NoiseBurst(t, r, 0.085, 0.02, 3500, 1.5, 0.8, 0.003);
    NoiseBurst(t, r, 0.085, 0.03, 700, 2, 0.5, 0.008);
    return t;
}

Track Fanfare(Random& r)
{
    Track t(2.0, false);
    const Instrument brass = Brass();
    // The three arrays run in parallel, five entries each, and the loop counts on that. The run
    // climbs to 79, drops to 76 and leads into the chord at 0.76.
    const int notes[] = {67, 72, 76, 79, 76};
    const double starts[] = {0, 0.13, 0.26, 0.39, 0.62};
    const double held[] = {0.11, 0.11, 0.11, 0.2, 0.11};
    for (int k = 0; k < 5; ++k)
        Note(t, brass, starts[k], held[k], MidiToHz(notes[k]), 0.3);
    for (int tone : {72, 76, 79, 84})
        Note(t, brass, 0.76, 0.95, MidiToHz(tone), 0.2);
    Tom(t, 0.0, 90, 0.5), Tom(t, 0.76, 90, 0.6);
    // A drum roll under the end of the run: nine hits, from 0.39 to 0.75, the last just before the
    // final chord.
    for (double at = 0.39; at < 0.76; at += 0.045)
        Snare(t, r, at, 0.12);
    return t;
}

Track Sting()
{
    Track t(2.3, false);
    const Instrument horn = Trombone();
    // Falls by half steps to a last, longer note on 52, which sags another semitone with a wide
    // wobble.
    const int notes[] = {55, 54, 53};
    for (int k = 0; k < 3; ++k)
        Note(t, horn, 0.38 * k, 0.3, MidiToHz(notes[k]), 0.4);
    Instrument last = horn;
    last.vibratoDepth = 0.5;
    Note(t, last, 1.14, 0.9, MidiToHz(52), 0.45, -1);
    return t;
}

Track Thud(Random& r)
{
    Track t(0.6, false);
    Kick(t, 0, 1.0);
    // A 60 Hz tone dropping in pitch gives the weight; the two noise bursts after it give the slap
    // of contact.
    Note(t, Sine(Percussive(0.25, 0.002)), 0, 0.05, 60, 0.6, -5);
    NoiseBurst(t, r, 0, 0.1, 2500, 0.7, 0.6, 0.03);
    NoiseBurst(t, r, 0, 0.05, 900, 1.5, 0.5, 0.015);
    return t;
}

Track Shout(Random& r)
{
    Track t(0.65, false);
    // Each syllable has its own track because its vowel needs other formants. The first is short
    // and rises, the second is longer and falls.
    Track hi(0.65, false), yah(0.65, false);
    const Instrument voice = Voice(0.02, 0.12);
    Note(hi, voice, 0.0, 0.07, 280, 1.0, 2);
    Note(yah, voice, 0.1, 0.32, 330, 1.0, -5);
    Formants(hi, t, 1.0, {300, 2300, 3000}, 3);
    Formants(yah, t, 1.0, {780, 1200, 2600}, 3);
    NoiseBurst(t, r, 0.09, 0.1, 1500, 1, 0.1, 0.04);  // breath
    return t;
}

// A crowd reaction; `level` 3 a big cheer, 2 a warm one, 1 a polite, small one.
Track Cheer(Random& r, int level, std::uint32_t seed)
{
    const double length = level == 3 ? 2.0 : level == 2 ? 1.5 : 1.1;
    Track t(length, false);
    Track voices(length, false);
    const int count = level == 3 ? 14 : level == 2 ? 8 : 3;
    const Instrument voice = Voice(0.08, 0.4);
    // The voices set in within the first quarter second, so the crowd reacts as one. At level 3
    // the longest is held for 1.1 seconds, so the last one lets go by 1.35 of 2.0.
    for (int k = 0; k < count; ++k)
    {
        const double hz = level == 1 ? r.Range(170.0, 260.0) : r.Range(220.0, 420.0);
        // Glides down for the polite "ooh" and up for the cheers.
        const double glide = level == 1 ? r.Range(-3.0, -1.0) : r.Range(2.0, 6.0);
        Note(voices, voice, r.Range(0.0, 0.25), r.Range(0.4, length * 0.55), hz, r.Range(0.5, 1.0), glide);
    }
    if (level == 1)
        Formants(voices, t, 0.5, {450, 800, 2500}, 3);  // "ooh"
    else
        Formants(voices, t, 0.7, {750, 1200, 2600}, 2.5);  // "yay"
    // Up to 70 claps a second for level 3, or 133 over its 1.9 seconds before the fade thins them
    // out.
    Applause(t, r, 0.05, length - 0.1, level == 3 ? 70 : level == 2 ? 40 : 12, 0.35, true);
    // The whistle depends on the name's seed, so some big cheers have it and others do not, and a
    // given name keeps its choice.
    if (level == 3 && seed % 2 == 1)
    {
        const Instrument whistle = Sine(Held(0.02, 0.05, 0.9, 0.05));
        Note(t, whistle, 0.3, 0.18, 2100, 0.12, 5);
        Note(t, whistle, 0.55, 0.3, 2300, 0.12, -7);
    }
    return t;
}

Track Sparkle(Random& r)
{
    Track t(1.1, false);
    const int notes[] = {84, 88, 91, 96, 100};
    for (int k = 0; k < 5; ++k)
        Note(t, Bells(), 0.07 * k, 0.05, MidiToHz(notes[k]), 0.3);
    Blips(t, r, 8, 0.08);
    return t;
}

Track Tap()
{
    Track t(0.12, false);
    // The pitch falls nine semitones within a very short decay, so it is heard as a tick and not
    // as a note. Pop does the opposite and rises by 14.
    Note(t, Sine(Percussive(0.025, 0.001)), 0, 0.03, 1000, 0.8, -9);
    return t;
}

Track Whoosh(Random& r)
{
    Track t(0.45, false);
    Biquad band;
    int counter = 0;
    ShapedNoise(t, r, 1.0,
                [&](double time, double x)
                {
                    // Runs from 0 to 1 over the effect, so 0.45 has to match the track's length
                    // above. The sine of it is 0 at both ends: the noise swells from silence and
                    // back, while the band climbs from 400 to 2500 Hz and returns.
                    const double u = time / 0.45;
                    if (counter++ % 32 == 0)
                        band.SetBandPass(400 + 2100 * std::sin(kPi * u), 1.5);
                    return band.Process(x) * std::sin(kPi * u);
                });
    return t;
}

Track Pop()
{
    Track t(0.15, false);
    Note(t, Sine(Percussive(0.04, 0.001)), 0, 0.04, 400, 0.8, 14);
    return t;
}

Track Chime()
{
    Track t(0.8, false);
    // Two rising bell notes, a fourth apart, for names that no recipe covers.
    Note(t, Bells(), 0, 0.05, MidiToHz(79), 0.4);
    Note(t, Bells(), 0.12, 0.05, MidiToHz(84), 0.4);
    return t;
}

struct EffectRecipe
{
    // Slots left out in the table are null pointers, which Effect has to skip.
    std::array<const char*, 4> words;  // any of them in the name picks the recipe; unused ones empty
    const char* what;
    // The seed is for recipes that vary by name beyond their random draws; just the cheers use it.
    Track (*write)(Random&, std::uint32_t seed);
    double loudness = 1;  // of the effects' peak: a polite clap stays below a big cheer
};

// Checked in order: the first recipe with a word in the name wins.
const EffectRecipe kEffects[] = {
    {{"shutter", "camera"}, "camera shutter click", [](Random& r, std::uint32_t) { return Shutter(r); }},
    {{"fanfare", "win"}, "brass fanfare", [](Random& r, std::uint32_t) { return Fanfare(r); }},
    {{"lose", "fail", "sting"},
     "falling trombone sting",
     [](Random&, std::uint32_t) { return Sting(); },
     0.75},
    {{"hit", "thud", "punch", "knock"}, "hit thud", [](Random& r, std::uint32_t) { return Thud(r); }},
    {{"shout", "attack"}, "\"hi-yah\" shout", [](Random& r, std::uint32_t) { return Shout(r); }},
    {{"cheer_perfect", "cheer_big"},
     "big cheer and applause",
     [](Random& r, std::uint32_t seed) { return Cheer(r, 3, seed); }},
    {{"cheer_good"},
     "warm cheer and applause",
     [](Random& r, std::uint32_t seed) { return Cheer(r, 2, seed); },
     0.8},
    {{"cheer", "applause"},
     "small polite applause",
     [](Random& r, std::uint32_t seed) { return Cheer(r, 1, seed); },
     0.55},
    {{"success", "sparkle", "star", "flower"},
     "rising sparkle chime",
     [](Random& r, std::uint32_t) { return Sparkle(r); }},
    {{"tap", "click", "choice", "button"}, "short tap", [](Random&, std::uint32_t) { return Tap(); }},
    {{"whoosh", "swish"}, "whoosh", [](Random& r, std::uint32_t) { return Whoosh(r); }},
    {{"pop"}, "pop", [](Random&, std::uint32_t) { return Pop(); }},
};

Rendered Effect(std::string_view name, std::uint32_t seed)
{
    Random random(seed);
    // The prefix chooses the peak and the wording of the description; the search below still sees
    // the whole name.
    const bool ui = name.starts_with("ui_");
    // "cheer_good" contains "cheer" as well, so it gets the warm cheer just because that row
    // stands before the polite one. A new row with a more specific word has to go above the
    // general one.
    const auto* recipe =
        std::find_if(std::begin(kEffects), std::end(kEffects),
                     [&](const EffectRecipe& e) {
                         // The null test must come first, since a string_view cannot be made from
                         // a null pointer.
                         return std::any_of(e.words.begin(), e.words.end(),
                                            [&](const char* w) { return w && Has(name, w); });
                     });
    const bool known = recipe != std::end(kEffects);
    Track track = known ? recipe->write(random, seed) : Chime();
    // The fade takes clicks off the cut ends. It comes before Normalize so that the scaling sets
    // the peak of the final samples. Music and ambience skip it, because a fade would leave a gap
    // where they loop.
    FadeEdges(track, 0.003);
    // A polite cheer peaks at 0.9 * 0.55 = 0.495, while a tap named with "ui_" peaks at 0.8.
    Normalize(track, (ui ? kInterfacePeak : kEffectPeak) * (known ? recipe->loudness : 1.0));
    return {std::move(track),
            fmt::format("{} {}: {}", ui ? "ui sound" : "effect", name,
                        known ? recipe->what : "two-note chime (no recipe for the name)"),
            known};
}
}  // namespace

Rendered Render(std::string_view name)
{
    // Hashed from the whole name, prefix included, so the music and the ambience of one theme get
    // separate seeds.
    const std::uint32_t seed = HashName(name);
    // The substr counts are the lengths of the prefixes and have to change with them. A name with
    // neither prefix is an effect, so no name is refused.
    if (name.starts_with("music_"))
        return Music(name.substr(6), seed);
    if (name.starts_with("amb_"))
        return Ambience(name.substr(4), seed);
    return Effect(name, seed);
}

}  // namespace MirovaSounds
