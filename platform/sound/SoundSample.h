#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The samples of one sound: interleaved floats in [-1, 1] at a sample rate, mono or stereo.
// Made by the sound recipes (SoundRecipe) or read from a WAV file; backends convert it once for
// their device.
struct SoundSample {
    int rate = 22050;
    int channels = 1;
    std::vector<float> data;
    // The sample loops without a seam (a recipe made it so).
    bool seamless = false;

    std::size_t frames() const { return channels > 0 ? data.size() / channels : 0; }
    double durationMs() const { return rate > 0 ? 1000.0 * frames() / rate : 0; }

    // Reads a RIFF WAV file (PCM 8, 16, 24 or 32 bit, or 32-bit float; mono or stereo). On
    // failure returns nothing and says why in `error`.
    static std::optional<SoundSample> fromWav(const std::string& bytes, std::string* error = nullptr);
};

}  // namespace platform
