#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/sound/SoundRecipe.h"

using namespace platform;
using nlohmann::json;

namespace {
const std::string FIXTURES = std::string(VANDROSK_TEST_FIXTURES) + "/sounds/";

float peak(const SoundSample& s, std::size_t from, std::size_t to) {
    float p = 0;
    for (std::size_t i = from; i < to && i < s.data.size(); ++i) p = std::max(p, std::abs(s.data[i]));
    return p;
}
}  // namespace

// The fixtures: an effect, a seamless ambient loop and a little tune, each the length it says.
TEST(SoundRecipe, FixturesSynthesiseToTheirLength) {
    struct Case {
        const char* file;
        double ms;
        bool seamless;
    };
    for (const Case c : {Case{"Beep_Sound.json", 250, false}, Case{"Surf_Loop.json", 2000, true},
                         Case{"Fanfare_Tune.json", 900, false}}) {
        std::string error;
        auto s = SoundRecipe::loadFile(FIXTURES + c.file, &error);
        ASSERT_TRUE(s) << error;
        EXPECT_NEAR(s->durationMs(), c.ms, 0.1) << c.file;
        EXPECT_EQ(s->seamless, c.seamless) << c.file;
        EXPECT_GT(peak(*s, 0, s->data.size()), 0.05f) << c.file;
        EXPECT_LE(peak(*s, 0, s->data.size()), 1.0f) << c.file;
        // The same recipe gives the same samples, noise included, also when they are made later.
        EXPECT_EQ(SoundRecipe::loadFile(FIXTURES + c.file)->data, s->data) << c.file;
        auto later = SoundRecipe::prepareFile(FIXTURES + c.file, &error);
        ASSERT_TRUE(later) << error;
        EXPECT_EQ((*later)().data, s->data) << c.file;
    }
}

TEST(SoundRecipe, TonesHaveTheirPitchAndEnvelope) {
    auto s = SoundRecipe::synthesise(json::parse(R"({"rate": 22050, "layers": [
        {"wave": "sine", "freq": 440, "length": 1,
         "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.2}}]})"));
    ASSERT_TRUE(s);
    int crossings = 0;
    for (std::size_t i = 1; i < s->data.size(); ++i) crossings += (s->data[i - 1] < 0) != (s->data[i] < 0);
    EXPECT_NEAR(crossings, 880, 3);
    const std::size_t r = 22050;
    EXPECT_LT(std::abs(s->data[0]), 0.01f);                      // attack starts from silence
    EXPECT_NEAR(peak(*s, r / 10 - 60, r / 10 + 60), 1.0, 0.02);  // full at the end of the attack
    EXPECT_NEAR(peak(*s, r / 2 - 60, r / 2 + 60), 0.5, 0.02);    // then the sustain level
    EXPECT_LT(peak(*s, r - 20, r), 0.01f);                       // released to silence

    struct Note {
        const char* name;
        double hz;
    };
    for (const Note n : {Note{"A4", 440}, Note{"C4", 261.626}, Note{"C#5", 554.365}, Note{"Eb3", 155.563}})
        EXPECT_NEAR(SoundRecipe::noteFrequency(n.name).value_or(0), n.hz, 0.01) << n.name;
    for (const char* bad : {"H4", "C", "C10", "c#", "A-1"})
        EXPECT_FALSE(SoundRecipe::noteFrequency(bad)) << bad;
}

// A loop's last sample runs into its first as smoothly as any two neighbours inside it, even
// for a tone whose cycles do not fit the length and for noise.
TEST(SoundRecipe, LoopsJoinWithoutASeam) {
    for (const char* layer : {R"({"wave": "sine", "freq": 441.37})", R"({"wave": "noise", "lowpass": 300})",
                              R"({"wave": "saw", "freq": 97.3, "tremolo": {"rate": 1.3}})"}) {
        auto s = SoundRecipe::synthesise(
            json::parse(std::string(R"({"length": 0.7, "loop": true, "layers": [)") + layer + "]}"));
        ASSERT_TRUE(s) << layer;
        const auto& d = s->data;
        float inside = 0;
        for (std::size_t i = 1; i < d.size(); ++i) inside = std::max(inside, std::abs(d[i] - d[i - 1]));
        EXPECT_LE(std::abs(d.front() - d.back()), inside * 1.05f) << layer;
    }
}

// A faulty recipe is refused with a reason, never a crash or a huge allocation.
TEST(SoundRecipe, FaultyRecipesAreRefusedWithAReason) {
    const char* cases[] = {
        R"([1, 2])",
        R"({})",
        R"({"layers": []})",
        R"({"layers": [{"wave": "buzz", "length": 1}]})",
        R"({"layers": [{"wave": "sine"}]})",
        R"({"length": -1, "layers": [{"wave": "sine"}]})",
        R"({"length": 1e9, "layers": [{"wave": "sine"}]})",
        R"({"layers": [{"notes": "C4:x"}]})",
        R"({"layers": [{"notes": "Q4"}]})",
        R"({"layers": [{"notes": 5}]})",
        R"({"layers": [{"wave": "sine", "length": "long"}]})",
        R"({"loop": "yes", "layers": [{"wave": "sine", "length": 1}]})",
    };
    for (const char* c : cases) {
        std::string error, checked;
        EXPECT_FALSE(SoundRecipe::synthesise(json::parse(c), &error)) << c;
        EXPECT_FALSE(error.empty()) << c;
        // A check without the samples finds the same fault, so a sound made later cannot fail.
        EXPECT_FALSE(SoundRecipe::check(json::parse(c), &checked)) << c;
        EXPECT_EQ(checked, error) << c;
    }
    std::string error;
    EXPECT_FALSE(SoundRecipe::loadFile(FIXTURES + "missing.json", &error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
    EXPECT_FALSE(SoundRecipe::prepareFile(FIXTURES + "missing.json", &error));
}

namespace {
std::string wav(int channels, int bits, const std::string& pcm, std::uint32_t rate = 8000) {
    auto u32 = [](std::uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto u16 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8)}; };
    const std::uint32_t align = channels * bits / 8;
    std::string fmt = u16(1) + u16(channels) + u32(rate) + u32(rate * align) + u16(align) + u16(bits);
    std::string body = "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" + u32(pcm.size()) + pcm;
    return "RIFF" + u32(body.size()) + body;
}
}  // namespace

TEST(SoundSample, ReadsWavFilesAndRefusesBrokenOnes) {
    // 16-bit stereo: full positive, full negative; then silence.
    auto s = SoundSample::fromWav(wav(2, 16, std::string("\xff\x7f\x00\x80\x00\x00\x00\x00", 8)));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->channels, 2);
    EXPECT_EQ(s->frames(), 2u);
    EXPECT_NEAR(s->data[0], 1.0, 1e-4);
    EXPECT_NEAR(s->data[1], -1.0, 1e-4);
    EXPECT_EQ(s->data[2], 0.0f);
    auto m = SoundSample::fromWav(wav(1, 8, std::string("\x80\xff\x00", 3)));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->data, (std::vector<float>{0.0f, 127 / 128.0f, -1.0f}));

    const std::string good = wav(1, 16, std::string(200, '\0'));
    for (const std::string& bad : {std::string(), std::string("RIFF"), good.substr(0, good.size() - 50),
                                   wav(3, 16, std::string(6, '\0')), wav(1, 12, std::string(6, '\0'))}) {
        std::string error;
        EXPECT_FALSE(SoundSample::fromWav(bad, &error));
        EXPECT_FALSE(error.empty());
    }
}
