#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/DebugOutput.h"
#include "platform/sound/SoundManager.h"
#include "platform/sound/sdl/SdlMixerBackend.h"

using namespace platform;

namespace {
// The audio device plays in real time on its own thread.
void wait(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::shared_ptr<SoundSample> tone(double seconds, float amplitude) {
    auto s = std::make_shared<SoundSample>();
    s->rate = 22050;
    for (int i = 0; i < static_cast<int>(seconds * s->rate); ++i)
        s->data.push_back(amplitude * static_cast<float>(std::sin(2 * 3.14159265358979 * 440 * i / s->rate)));
    return s;
}
SoundBackend::Play play(std::shared_ptr<SoundSample> s, int plays, double volume = 1) {
    SoundBackend::Play p;
    p.sample = std::move(s);
    p.plays = plays;
    p.volume = volume;
    p.label = "tone";
    return p;
}
}  // namespace

// On the dummy driver: a sound plays to its end, a loop until stopped, pause keeps it alive.
TEST(SdlMixerBackend, PlaysPausesAndEnds) {
    SdlMixerBackend out;
    ASSERT_TRUE(out.available());
    auto once = out.play(play(tone(0.15, 0.5), 1));
    auto endless = out.play(play(tone(0.05, 0.5), 0));
    SoundBackend::Play late = play(tone(1.0, 0.5), 1);
    late.startMs = 900;  // only the last 100 ms play
    auto tail = out.play(late);
    ASSERT_GE(once, 0);
    ASSERT_GE(endless, 0);
    ASSERT_GE(tail, 0);
    out.pause(once);
    wait(300);
    EXPECT_TRUE(out.alive(once));
    EXPECT_FALSE(out.alive(tail));
    out.resume(once);
    wait(400);
    EXPECT_FALSE(out.alive(once));
    EXPECT_TRUE(out.alive(endless));
    out.stop(endless);
    EXPECT_FALSE(out.alive(endless));
    // Past its end a start position plays nothing.
    late.startMs = 5000;
    EXPECT_LT(out.play(late), 0);
}

// A device that cannot be opened means sound off: reported, and every call is harmless.
TEST(SdlMixerBackend, AFailedOpenMeansSoundOff) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    DebugCapture capture;
    auto out = std::make_shared<SdlMixerBackend>();
    EXPECT_FALSE(out->available());
    EXPECT_TRUE(capture.contains("sound off"));
    SoundManager sounds(out);
    sounds.addSound("Click_Sound", tone(0.1, 0.5));
    sounds.play("Click_Sound", 1.4);
    sounds.fade("Click_Sound", 0);
    sounds.setOutputVolume(0);
    EXPECT_FALSE(sounds.isPlaying("Click_Sound"));
}

// Through the disk driver the mixed output is written to a file: a gain of 2 really doubles.
TEST(SdlMixerBackend, GainAboveOneIsHeard) {
    const std::string file = testing::TempDir() + "sdl-disk-audio.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        SdlMixerBackend out;
        ASSERT_TRUE(out.available());
        ASSERT_GE(out.play(play(tone(0.3, 0.25f), 1, 2.0)), 0);
        wait(500);
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 4000u);
    int peak = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t v;
        std::memcpy(&v, &bytes[i], 2);
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    EXPECT_NEAR(peak, 0.5 * 32767, 0.05 * 32767);
}
