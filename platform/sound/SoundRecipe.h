#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sound/SoundSample.h"

namespace platform {

// Sound recipes: small JSON descriptions of tones, noise, envelopes and tunes, synthesised to
// samples (by the game when a sound is first needed). assets/sounds/README.md describes the format.
// The same recipe always gives the same samples (noise is seeded).
class SoundRecipe {
  public:
    // Makes the samples of a sound that has been read and checked.
    using Maker = std::function<SoundSample()>;

    // On a fault in the recipe returns nothing and says what is wrong in `error`.
    static std::optional<SoundSample> synthesise(const nlohmann::json& recipe, std::string* error = nullptr);
    // Finds every fault that synthesise() would, without making the samples.
    static bool check(const nlohmann::json& recipe, std::string* error = nullptr);
    // Reads a sound file: a recipe (.json) or a WAV file (.wav).
    static std::optional<SoundSample> loadFile(const std::string& path, std::string* error = nullptr);
    // Reads and checks a sound file as loadFile() does, with the same faults, but leaves making a
    // recipe's samples to the maker, which cannot fail.
    static std::optional<Maker> prepareFile(const std::string& path, std::string* error = nullptr);
    // The frequency of a note name such as "A4" (440), "C#5" or "Eb3"; nothing for a bad name.
    static std::optional<double> noteFrequency(const std::string& note);
};

}  // namespace platform
