/*
 * Turns a JSON recipe of layered waves, noise and note lists into mono samples. build() goes over
 * the layers twice, first to find the length, then to check the rest and mix each layer in through
 * render(); after that a loop's tail is folded over its start and the sum is clipped. Bad input is
 * thrown as a Fault and becomes an error text in attempt(). prepareFile() runs build() without
 * samples first, so that the maker it returns for a recipe can do the costly part later without a
 * Fault.
 */
#include "platform/sound/SoundRecipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <vector>

#include "platform/host/FileReader.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr double PI = 3.14159265358979323846;
constexpr double MAX_SECONDS = 60;  // keeps a faulty recipe from eating the memory
constexpr std::size_t MAX_LAYERS = 64;
constexpr std::size_t MAX_NOTES = 2000;
constexpr double EDGE = 0.005;  // default fade in and out, against clicks

struct Fault {
    std::string what;
};

// A missing key gives the fallback, which is not range-checked. A key that is there must hold a
// finite number from lo to hi, both included; an explicit null is a fault too.
double number(const json& o, const char* key, double fallback, double lo, double hi) {
    if (!o.contains(key)) return fallback;
    const json& v = o.at(key);
    if (!v.is_number()) throw Fault{std::string("\"") + key + "\" must be a number"};
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < lo || d > hi) {
        std::ostringstream m;
        m << "\"" << key << "\" must lie from " << lo << " to " << hi;
        throw Fault{m.str()};
    }
    return d;
}

struct Envelope {
    double attack = EDGE, decay = 0, sustain = 1, release = EDGE;
    // Gain at time t into a note of length len.
    double at(double t, double len) const {
        if (t < 0 || t >= len) return 0;
        double g = 1;
        // An attack or decay of 0 makes its branch unreachable, so neither division meets a zero.
        // With attack 0.1, decay 0.2 and sustain 0.5, t = 0.2 gives 1 - 0.5 * 0.1 / 0.2 = 0.75.
        if (t < attack)
            g = t / attack;
        else if (t < attack + decay)
            g = 1 - (1 - sustain) * (t - attack) / decay;
        else
            g = sustain;
        const double left = len - t;
        // Scales the gain reached so far, so a note too short to finish its attack still fades out
        // without a jump.
        if (left < release) g *= left / release;
        return g;
    }
};

Envelope envelopeOf(const json& layer, bool flat) {
    Envelope e;
    // For layers that run through a loop's seam, where the default fades would be heard as a dip.
    // An envelope given in the recipe still applies.
    if (flat) e.attack = e.release = 0;
    if (!layer.contains("envelope")) return e;
    const json& o = layer.at("envelope");
    if (!o.is_object()) throw Fault{"\"envelope\" must be an object"};
    e.attack = number(o, "attack", e.attack, 0, MAX_SECONDS);
    e.decay = number(o, "decay", 0, 0, MAX_SECONDS);
    e.sustain = number(o, "sustain", 1, 0, 1);
    e.release = number(o, "release", e.release, 0, MAX_SECONDS);
    return e;
}

struct Note {
    double freq;  // 0: a rest
    double start, length;
};

// Notes follow one another, each word being a name or name:beats. With a beat of 0.25, "C4 -:2
// E4:0.5" gives C4 from 0 to 0.25, a rest up to 0.75 and E4 up to 0.875.
std::vector<Note> parseNotes(const json& layer, double beat) {
    const json& n = layer.at("notes");
    if (!n.is_string()) throw Fault{"\"notes\" must be a text"};
    std::istringstream in(n.get<std::string>());
    std::vector<Note> notes;
    std::string word;
    double t = 0;
    while (in >> word) {
        if (notes.size() >= MAX_NOTES) throw Fault{"too many notes"};
        double beats = 1;
        const auto colon = word.find(':');
        std::string name = word.substr(0, colon);
        if (colon != std::string::npos) {
            char* end = nullptr;
            const std::string len = word.substr(colon + 1);
            beats = std::strtod(len.c_str(), &end);
            if (len.empty() || *end != '\0' || !std::isfinite(beats) || beats <= 0 || beats > 64)
                throw Fault{"bad note length in \"" + word + "\""};
        }
        double freq = 0;
        if (name != "-") {
            const auto f = SoundRecipe::noteFrequency(name);
            if (!f) throw Fault{"bad note \"" + word + "\""};
            freq = *f;
        }
        // Rests are listed as well, so that one at the end still counts towards the sound's
        // length.
        notes.push_back({freq, t, beats * beat});
        t += beats * beat;
    }
    return notes;
}

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// The wave's name is looked at once per layer, not once per sample.
std::optional<Wave> waveNamed(const std::string& kind) {
    if (kind == "sine") return Wave::Sine;
    if (kind == "square") return Wave::Square;
    if (kind == "triangle") return Wave::Triangle;
    if (kind == "saw") return Wave::Saw;
    if (kind == "noise") return Wave::Noise;
    return std::nullopt;
}

// The phase counts cycles, not radians. The triangle rises from -1 at 0 through 0 at 0.25 to 1 at
// 0.5 and then falls back. Noise has no phase, and render() does not ask for it here.
double wave(Wave kind, double phase) {
    const double f = phase - std::floor(phase);  // position in the cycle
    if (kind == Wave::Sine) return std::sin(2 * PI * f);
    if (kind == Wave::Square) return f < 0.5 ? 1 : -1;
    if (kind == Wave::Saw) return 2 * f - 1;
    return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;  // triangle
}

struct Noise {
    std::uint64_t s;
    double next() {  // xorshift64*: the same recipe gives the same noise everywhere
        s ^= s >> 12, s ^= s << 25, s ^= s >> 27;
        // The shift leaves 53 bits; dividing by 2^52 brings them into 0 to 2, and the subtraction
        // into -1 up to just below 1.
        return static_cast<double>((s * 2685821657736338717ull) >> 11) / 4503599627370496.0 - 1.0;
    }
};

// Renders a tone or noise of `len` seconds into out from sample `from`, through the envelope.
void render(std::vector<double>& out, int rate, std::size_t from, double len, Wave kind, double f0, double f1,
            double volume, const Envelope& env, double tremRate, double tremDepth, double lowpass,
            Noise& noise) {
    const auto count = static_cast<std::size_t>(std::llround(len * rate));
    double phase = 0, lp = 0;
    const double a = lowpass > 0 ? 1 - std::exp(-2 * PI * lowpass / rate) : 1;
    // A one-pole low-pass takes power out of white noise; put it back so that volumes stay comparable.
    const double makeUp = lowpass > 0 && kind == Wave::Noise ? 1 / std::sqrt(a / (2 - a)) : 1;
    // The second bound cuts off what runs past the mix, such as a layer longer than the sound.
    for (std::size_t i = 0; i < count && from + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double v;
        if (kind == Wave::Noise) {
            v = noise.next();
        } else {
            v = wave(kind, phase);
            // The phase is summed step by step, so a sliding frequency bends without jumps. A
            // steady 441 Hz at a rate of 22050 moves it by 0.02 of a cycle per sample.
            phase += (f0 + (f1 - f0) * (t / len)) / rate;
        }
        if (lowpass > 0) v = (lp += a * (v - lp)) * makeUp;
        double g = volume * env.at(t, len);
        // Starts at full gain and dips to 1 - tremDepth: a depth of 0.5 swings the factor between
        // 1 and 0.5.
        if (tremDepth > 0) g *= 1 - tremDepth * 0.5 * (1 - std::cos(2 * PI * tremRate * t));
        out[from + i] += v * g;
    }
}

// Checks the recipe and, when asked, makes its samples: the checks are the same either way, so a
// recipe that passes them can be made later without fault.
SoundSample build(const json& r, bool makeSamples) {
    if (!r.is_object()) throw Fault{"a recipe must be an object"};
    const int rate = static_cast<int>(number(r, "rate", 22050, 8000, 48000));
    const bool loop = r.value("loop", false);
    const double master = number(r, "volume", 1, 0, 8);
    // A generator state of 0 would stay 0, which the added 1 prevents for seed 0; the largest seed
    // still fits in 64 bits. One generator serves the layers in turn, so adding a noise layer
    // changes the noise of those after it.
    Noise noise{static_cast<std::uint64_t>(number(r, "seed", 1, 0, 4294967295.0)) * 2654435761ull + 1};
    if (!r.contains("layers") || !r.at("layers").is_array() || r.at("layers").empty())
        throw Fault{"\"layers\" must be a list of at least one layer"};
    const json& layers = r.at("layers");
    if (layers.size() > MAX_LAYERS) throw Fault{"too many layers"};

    // The sound's length: given, or where its last layer ends.
    double length = number(r, "length", 0, 0, MAX_SECONDS);
    // A pass of its own, since open layers, the fold and whole() need the final length before
    // anything is rendered.
    for (const json& l : layers) {
        if (!l.is_object()) throw Fault{"every layer must be an object"};
        const double at = number(l, "at", 0, 0, MAX_SECONDS);
        double len = number(l, "length", 0, 0, MAX_SECONDS);
        if (l.contains("notes")) {
            len = 0;
            for (const Note& n : parseNotes(l, number(l, "beat", 0.25, 0.01, 10))) len = n.start + n.length;
        }
        if (!r.contains("length")) length = std::max(length, at + len);
    }
    // The upper limit is tested again because a layer at 40 with a length of 30 passes both checks
    // above but ends at 70.
    if (length <= 0 || length > MAX_SECONDS) throw Fault{"the sound has no length (give \"length\")"};

    // A loop renders a tail past its end and folds it over its start, and rounds the tones and
    // wobbles to whole cycles of the loop, so that its end runs into its start without a seam.
    const double fold = loop ? std::min(0.05, length / 4) : 0;
    const auto frames = static_cast<std::size_t>(std::llround(length * rate));
    std::vector<double> mix(makeSamples ? frames + static_cast<std::size_t>(std::llround(fold * rate)) : 0,
                            0.0);
    auto whole = [&](double hz) {
        // In a loop of 0.5 s, 441.2 Hz makes 220.6 cycles, which are rounded to 221 and so played
        // at 442 Hz. The minimum of one cycle keeps a slow wobble from being rounded away to 0.
        return loop && hz > 0 ? std::max(1.0, std::round(hz * length)) / length : hz;
    };

    for (const json& l : layers) {
        const std::string name = l.value("wave", std::string("sine"));
        const auto kind = waveNamed(name);
        if (!kind) throw Fault{"unknown wave \"" + name + "\" (sine, square, triangle, saw or noise)"};
        const double at = number(l, "at", 0, 0, MAX_SECONDS);
        const double volume = number(l, "volume", 1, 0, 8);
        const double lowpass = number(l, "lowpass", 0, 0, 20000);
        double tremRate = 0, tremDepth = 0;
        if (l.contains("tremolo")) {
            const json& t = l.at("tremolo");
            if (!t.is_object()) throw Fault{"\"tremolo\" must be an object"};
            tremRate = whole(number(t, "rate", 4, 0, 100));
            tremDepth = number(t, "depth", 0.5, 0, 1);
        }
        const auto start = static_cast<std::size_t>(std::llround(at * rate));
        if (l.contains("notes")) {
            const Envelope env = envelopeOf(l, false);
            for (const Note& n : parseNotes(l, number(l, "beat", 0.25, 0.01, 10)))
                if (n.freq > 0 && makeSamples)
                    render(mix, rate, start + static_cast<std::size_t>(std::llround(n.start * rate)),
                           n.length, *kind, n.freq, n.freq, volume, env, tremRate, tremDepth, lowpass, noise);
            continue;
        }
        const bool open = !l.contains("length");  // runs to the end (and through a loop's fold)
        const double len = open ? length + fold - at : number(l, "length", 0, 0, MAX_SECONDS);
        const double f0 = number(l, "freq", 440, 0, 20000);
        const bool slides = l.contains("slide");
        const double f1 = slides ? number(l, "slide", 440, 0, 20000) : f0;
        const Envelope env = envelopeOf(l, open && loop);
        // whole() is applied to steady tones only; a slide keeps the two frequencies that the
        // recipe gives.
        if (makeSamples)
            render(mix, rate, start, len, *kind, slides ? f0 : whole(f0), slides ? f1 : whole(f0), volume,
                   env, tremRate, tremDepth, lowpass, noise);
    }
    SoundSample s;
    s.rate = rate;
    s.channels = 1;
    s.seamless = loop;
    // No Fault is thrown below this point, so a mere check has met the same ones as a full build.
    if (!makeSamples) return s;

    const std::size_t foldFrames = mix.size() - frames;
    for (std::size_t i = 0; i < foldFrames; ++i) {
        // At i = 0 the weight is 0 and the sample becomes mix[frames], the one that follows the
        // last frame of the loop. Over the fold the start's own sound then takes over.
        const double w = static_cast<double>(i) / foldFrames;
        mix[i] = mix[i] * w + mix[frames + i] * (1 - w);
    }
    s.data.resize(frames);
    for (std::size_t i = 0; i < frames; ++i)
        s.data[i] = static_cast<float>(std::clamp(mix[i] * master, -1.0, 1.0));
    return s;
}

}  // namespace

std::optional<double> SoundRecipe::noteFrequency(const std::string& note) {
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G, from C
    if (note.size() < 2) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = base[letter - 'A'];
    std::size_t i = 1;
    if (note[i] == '#')
        ++semitone, ++i;
    else if (note[i] == 'b')
        --semitone, ++i;
    // The length is tested before note[i] is read, which turns away "C#" for its missing octave.
    // "C10" fails here too, as an octave is a single digit.
    if (i + 1 != note.size() || !std::isdigit(static_cast<unsigned char>(note[i]))) return std::nullopt;
    // A4 gives 12 * 5 + 9 = 69 and so 440 Hz. Cb4 gives 12 * 5 - 1 = 59, the same as B3.
    const int midi = 12 * (note[i] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace {
// The recipe built, its samples made or only its faults looked for; a fault is said in `error`.
template <typename Build>
std::optional<SoundSample> attempt(Build build, std::string* error) {
    try {
        return build();
    } catch (const Fault& f) {
        if (error) *error = f.what;
    } catch (const json::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}
}  // namespace

std::optional<SoundSample> SoundRecipe::synthesise(const nlohmann::json& recipe, std::string* error) {
    return attempt([&] { return build(recipe, true); }, error);
}

bool SoundRecipe::check(const nlohmann::json& recipe, std::string* error) {
    return attempt([&] { return build(recipe, false); }, error).has_value();
}

std::optional<SoundRecipe::Maker> SoundRecipe::prepareFile(const std::string& path, std::string* error) {
    const FileContents file = FileReader::read(path, FileKind::Sound);
    if (!file.ok()) {
        if (error) *error = path + ": cannot be read: it " + file.error;
        return std::nullopt;
    }
    const std::string& bytes = file.bytes;
    std::string why;
    std::optional<Maker> maker;
    // The ending is matched in lower case only; a file with any other ending is read as a JSON
    // recipe.
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".wav") == 0) {
        if (auto s = SoundSample::fromWav(bytes, &why)) {
            // Shared, so that copies of the maker use one decoded sample; a call to the maker
            // returns a copy of it.
            auto sample = std::make_shared<SoundSample>(std::move(*s));
            maker = [sample]() { return *sample; };
        }
    } else {
        // With exceptions turned off, a parse failure comes back as a discarded value, which is
        // tested next.
        auto recipe = std::make_shared<const json>(json::parse(bytes, nullptr, false));
        if (recipe->is_discarded())
            why = "not valid JSON";
        else if (check(*recipe, &why))
            maker = [recipe]() { return build(*recipe, true); };
    }
    if (!maker && error) *error = path + ": " + why;
    return maker;
}

std::optional<SoundSample> SoundRecipe::loadFile(const std::string& path, std::string* error) {
    auto maker = prepareFile(path, error);
    if (!maker) return std::nullopt;
    // Called outside attempt(), which works because prepareFile() has already put a recipe through
    // the same checks.
    return (*maker)();
}

}  // namespace platform
