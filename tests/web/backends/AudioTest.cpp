/*
 * Plays generated tones through the web audio backend on the page's real audio clock and checks
 * how long channels live and how loud the output is. Lifetimes are measured by polling the channel
 * while the page runs, so the limits are wide. Loudness is read by an analyser attached in
 * JavaScript to the backend's master gain. The page must have been pressed before these tests
 * start, since they expect a new backend to be running at once.
 */
#include <emscripten.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/host/DebugOutput.h"
#include "platform/sound/web/WebAudioBackend.h"
#include "tests/web/backends/BrowserWait.h"

using namespace platform;

// clang-format off
// A meter on the master gain of the newest backend: the loudness of what it sends out.
EM_JS(void, vtest_meter_newest, (), {
    const A = Module.vaudio;
    const m = A.mixers[A.mixers.length - 1];
    const meter = A.ctx.createAnalyser();
    meter.fftSize = 2048;
    const sink = A.ctx.createGain();
    sink.gain.value = 0;
    m.master.connect(meter);
    meter.connect(sink);
    sink.connect(A.ctx.destination);
    Module.vtestMeter = meter;
});

// Root mean square of the latest 2048 samples. A sine of amplitude 0.1 gives about 0.07, which is
// why the gain test can ask for more than 0.03 from its plain tone.
EM_JS(double, vtest_meter_rms, (), {
    const meter = Module.vtestMeter;
    const d = new Float32Array(meter.fftSize);
    meter.getFloatTimeDomainData(d);
    let sum = 0;
    for (let i = 0; i < d.length; ++i) sum += d[i] * d[i];
    return Math.sqrt(sum / d.length);
});
// clang-format on

namespace {

// Samples are interleaved, one value per channel in each frame: 200 ms of stereo at 44100 Hz is
// 8820 frames and 17640 values.
std::shared_ptr<SoundSample> tone(double ms, int rate = 22050, int channels = 1, float amplitude = 0.2f) {
    auto s = std::make_shared<SoundSample>();
    s->rate = rate;
    s->channels = channels;
    const int frames = static_cast<int>(rate * ms / 1000);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s->data.push_back(amplitude * static_cast<float>(std::sin(2 * M_PI * 441.0 * i / rate)));
    s->seamless = true;
    return s;
}

SoundBackend::Play play(std::shared_ptr<SoundSample> sample, int plays = 1, double startMs = 0,
                        double volume = 1) {
    SoundBackend::Play p;
    p.sample = std::move(sample);
    p.plays = plays;
    p.startMs = startMs;
    p.volume = volume;
    return p;
}

// How long the channel plays, up to the limit.
double playsFor(WebAudioBackend& audio, SoundBackend::ChannelId channel, double limitMs) {
    // A channel still alive at the limit gives a little more than the limit, never less, because
    // waitFor gives up only once the time has passed. The endless case relies on this: its lower
    // bound equals the 800 ms limit.
    const double start = emscripten_get_now();
    waitFor([&] { return !audio.alive(channel); }, limitMs);
    return emscripten_get_now() - start;
}

}  // namespace

TEST(WebAudio, TheFirstPressLetsTheSoundOut) {
    WebAudioBackend audio;
    EXPECT_TRUE(audio.available());
    EXPECT_TRUE(audio.running());
}

// Play-throughs, start positions and endless loops, on the page's audio clock.
TEST(WebAudio, ChannelsLastAsLongAsTheirPlays) {
    WebAudioBackend audio;
    ASSERT_TRUE(audio.running());
    struct Case {
        const char* what;
        SoundBackend::Play play;
        double atLeastMs, atMostMs;  // the channel's life
    };
    const Case cases[] = {
        {"once", play(tone(200)), 150, 450},
        {"twice", play(tone(200), 2), 350, 700},
        {"twice from the middle", play(tone(200), 2, 100), 150, 450},
        {"stereo at 44.1 kHz", play(tone(200, 44100, 2)), 150, 450},
        {"without end", play(tone(100), 0), 800, 10000},
    };
    for (const auto& k : cases) {
        const auto channel = audio.play(k.play);
        ASSERT_GT(channel, 0) << k.what;
        const double life = playsFor(audio, channel, 800);
        EXPECT_GE(life, k.atLeastMs) << k.what;
        EXPECT_LE(life, k.atMostMs) << k.what;
        // Ends the endless channel; for the others it also shows that stopping a finished channel
        // does no harm.
        audio.stop(channel);
        EXPECT_FALSE(audio.alive(channel)) << k.what;
    }
}

TEST(WebAudio, APausedChannelHoldsAndPlaysOnWhereItWas) {
    WebAudioBackend audio;
    ASSERT_TRUE(audio.running());
    const auto channel = audio.play(play(tone(300)));
    letPageRun(150);
    audio.pause(channel);
    // About 150 ms of the tone are left at the pause, so a channel that ran on would be finished
    // well within this wait.
    letPageRun(400);
    EXPECT_TRUE(audio.alive(channel)) << "paused past its end";
    audio.resume(channel);
    const double rest = playsFor(audio, channel, 1000);
    EXPECT_GT(rest, 60);  // the other half, not the whole sound again
    EXPECT_LT(rest, 280);
}

TEST(WebAudio, WhatCannotPlayGivesNoChannel) {
    WebAudioBackend audio;
    // Has to exist before the calls below, so that it catches the message about the refused rate.
    DebugCapture debug;
    EXPECT_LT(audio.play(play(tone(100), 1, 150)), 0) << "starting beyond the end";
    EXPECT_LT(audio.play(play(std::make_shared<SoundSample>())), 0) << "no samples";
    EXPECT_LT(audio.play(play(tone(100, 100))), 0) << "a rate the page cannot play";
    EXPECT_TRUE(debug.contains("100 Hz"));
    for (int unknown : {-1, 0, 12345}) {  // calls on channels that do not exist do nothing
        audio.stop(unknown);
        audio.pause(unknown);
        audio.resume(unknown);
        audio.setVolume(unknown, 2);
        EXPECT_FALSE(audio.alive(unknown));
    }
}

// A channel's gain, above 1 too, and the output volume reach what the page hears.
TEST(WebAudio, GainAndOutputVolumeReachTheOutput) {
    WebAudioBackend audio;
    ASSERT_TRUE(audio.running());
    // The meter takes the last mixer in the list, so it is attached after this test's backend is
    // made and before another one could be.
    vtest_meter_newest();
    const auto channel = audio.play(play(tone(100, 44100, 1, 0.1f), 0));
    auto level = [] {
        // Longer than the meter's window, which is about 46 ms at 44.1 kHz, so the reading holds
        // only sound from after the last change.
        letPageRun(150);
        return vtest_meter_rms();
    };
    const double plain = level();
    ASSERT_GT(plain, 0.03);
    audio.setVolume(channel, 2.5);
    EXPECT_NEAR(level() / plain, 2.5, 0.3);
    audio.setMasterVolume(0.5);
    // Both gains multiply: 2.5 for the channel times 0.5 for the output is 1.25 times the plain
    // level.
    EXPECT_NEAR(level() / plain, 1.25, 0.2);
    audio.setMasterVolume(0);
    EXPECT_LT(level(), 0.002);
    audio.stop(channel);
}
