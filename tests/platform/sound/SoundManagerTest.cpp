#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/DebugOutput.h"
#include "platform/sound/RecordingSoundBackend.h"
#include "platform/sound/SoundManager.h"
#include "platform/time/FrameClock.h"

using namespace platform;
using Options = SoundManager::PlayOptions;

namespace {

std::shared_ptr<SoundSample> sample(double ms) {
    auto s = std::make_shared<SoundSample>();
    s->rate = 1000;
    s->data.assign(static_cast<std::size_t>(ms), 0.5f);
    return s;
}

struct Rig {
    FrameClock clock{30};
    std::shared_ptr<RecordingSoundBackend> out = std::make_shared<RecordingSoundBackend>();
    SoundManager sounds{out};
    Rig() {
        sounds.addSound("Click_Sound", sample(200));
        sounds.addSound("Ocean_Loop4", sample(2000));
    }
};

Options loop(double volume = 1) {
    Options o;
    o.volume = volume;
    o.loops = SoundManager::LOOP_FOREVER;
    o.allowMultiple = true;
    o.noRestart = true;
    return o;
}

}  // namespace

// Every call reaches the backend with its volume (gain above 1 kept), loop count and start.
TEST(SoundManager, PlaysWithVolumeLoopsAndStart) {
    Rig r;
    r.sounds.play("Click_Sound", 1.4);
    Options o = loop(0.3);
    o.startMs = 500;
    r.sounds.play("Ocean_Loop4", o);
    Options twice;
    twice.loops = 2;
    twice.allowMultiple = true;
    r.sounds.play("Click_Sound", twice);
    const auto plays = r.out->callsOf("play");
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].label, "Click_Sound");
    EXPECT_DOUBLE_EQ(plays[0].volume, 1.4);
    EXPECT_EQ(plays[0].plays, 1);
    EXPECT_EQ(plays[1].plays, 0);  // endless
    EXPECT_DOUBLE_EQ(plays[1].startMs, 500);
    EXPECT_EQ(plays[2].plays, 2);

    // The effect ends after its length, the second after two, the loop never.
    r.clock.advance(300);
    EXPECT_TRUE(r.sounds.isPlaying("Click_Sound"));
    r.clock.advance(200);
    EXPECT_FALSE(r.sounds.isPlaying("Click_Sound"));
    r.clock.advance(60000);
    EXPECT_TRUE(r.sounds.isPlaying("Ocean_Loop4"));

    DebugCapture capture;
    r.sounds.play("Nothing_Sound");
    r.sounds.play("Nothing_Sound");
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("Nothing_Sound"));
}

// What a second play of a playing name does, by its flags.
TEST(SoundManager, SecondPlayFollowsItsFlags) {
    struct Case {
        bool allowMultiple, noRestart;
        std::size_t alive, plays, stops;
    };
    const Case cases[] = {
        {false, false, 1, 2, 1},  // restarts
        {true, false, 2, 2, 0},   // plays alongside
        {true, true, 1, 1, 0},    // the ambient loops: no second instance, no restart
        {false, true, 1, 1, 0},
    };
    for (const auto& c : cases) {
        Rig r;
        Options o = loop();
        o.allowMultiple = c.allowMultiple;
        o.noRestart = c.noRestart;
        r.sounds.play("Ocean_Loop4", o);
        r.clock.tick();
        r.sounds.play("Ocean_Loop4", o);
        EXPECT_EQ(r.out->audible().size(), c.alive) << c.allowMultiple << c.noRestart;
        EXPECT_EQ(r.out->callsOf("play").size(), c.plays) << c.allowMultiple << c.noRestart;
        EXPECT_EQ(r.out->callsOf("stop").size(), c.stops) << c.allowMultiple << c.noRestart;
    }
}

// Registering a name again (every effect does) lets the earlier channel play to its end.
TEST(SoundManager, ReRegisteringKeepsEarlierChannels) {
    Rig r;
    Options effect;
    effect.allowMultiple = true;
    r.sounds.play("Click_Sound", effect);
    r.sounds.addSound("Click_Sound", sample(1000));
    r.sounds.play("Click_Sound", effect);
    EXPECT_EQ(r.out->audible().size(), 2u);
    r.clock.advance(300);
    EXPECT_EQ(r.out->audible(), std::vector<std::string>{"Click_Sound"});
    r.clock.advance(800);
    EXPECT_TRUE(r.out->audible().empty());
}

// A scene's exit pauses its loops; the next entry plays them again from the start.
TEST(SoundManager, PauseResumeAndPlayAgain) {
    Rig r;
    r.sounds.play("Ocean_Loop4", loop());
    r.sounds.pause("Ocean_Loop4");
    EXPECT_FALSE(r.sounds.isPlaying("Ocean_Loop4"));
    EXPECT_TRUE(r.out->audible().empty());
    r.sounds.resume("Ocean_Loop4");
    EXPECT_TRUE(r.sounds.isPlaying("Ocean_Loop4"));
    r.sounds.pause("Ocean_Loop4");
    r.sounds.play("Ocean_Loop4", loop());
    EXPECT_EQ(r.out->callsOf("play").size(), 2u);
    EXPECT_EQ(r.out->callsOf("stop").size(), 1u);  // the paused channel goes
    EXPECT_EQ(r.out->audible().size(), 1u);
}

// The music fades out over the default time and its channel stops at the end of a fade to 0;
// a fade to another volume keeps it playing there.
TEST(SoundManager, FadesToAVolume) {
    Rig r;
    r.sounds.addSound("MainTheme_Loop", sample(5000));
    r.sounds.play("MainTheme_Loop", loop());
    r.sounds.play("Ocean_Loop4", loop());
    r.sounds.fade("MainTheme_Loop", 0);
    r.sounds.fade("Ocean_Loop4", 0.5, 0.5);
    r.clock.advance(500);
    EXPECT_NEAR(r.out->callsOf("volume").back().volume, 0.5, 1e-9);
    EXPECT_TRUE(r.sounds.isPlaying("MainTheme_Loop"));
    r.clock.advance(600);
    EXPECT_FALSE(r.sounds.isPlaying("MainTheme_Loop"));
    EXPECT_TRUE(r.sounds.isPlaying("Ocean_Loop4"));
    EXPECT_EQ(r.out->audible(), std::vector<std::string>{"Ocean_Loop4"});
    // The next play of the music is a new channel at full volume.
    r.sounds.play("MainTheme_Loop", loop());
    EXPECT_DOUBLE_EQ(r.out->callsOf("play").back().volume, 1);
}

// The global mute silences playing and later sounds, fades included, and gives every channel its
// volume back; the runtime's output volume is separate from it.
TEST(SoundManager, MuteAndOutputVolume) {
    Rig r;
    r.sounds.play("Ocean_Loop4", loop(0.8));
    r.sounds.muteAll();
    r.sounds.play("Click_Sound", 1.4);
    EXPECT_TRUE(r.out->audible().empty());
    EXPECT_EQ(r.out->callsOf("play").back().volume, 0);
    r.sounds.fade("Ocean_Loop4", 0.4, 0.2);
    r.clock.advance(100);
    EXPECT_TRUE(r.out->audible().empty());
    r.sounds.unmuteAll();
    EXPECT_EQ(r.out->audible().size(), 2u);
    r.clock.advance(200);
    const auto v = r.out->callsOf("volume");
    EXPECT_NEAR(v.back().volume, 0.4, 1e-9);

    r.sounds.setOutputVolume(0);
    EXPECT_EQ(r.out->masterVolume(), 0);
    EXPECT_TRUE(r.out->audible().empty());
    EXPECT_FALSE(r.sounds.muted());
    r.sounds.setOutputVolume(1);
    EXPECT_EQ(r.out->audible(), std::vector<std::string>{"Ocean_Loop4"});  // the click has ended
}

namespace {
// Keeps the samples that it is asked to play, and those it is asked to get ready (by the worker).
struct SampleKeeper : RecordingSoundBackend {
    std::vector<std::shared_ptr<const SoundSample>> played;
    std::mutex mutex;
    std::vector<const SoundSample*> prepared;
    ChannelId play(const Play& p) override {
        played.push_back(p.sample);
        return RecordingSoundBackend::play(p);
    }
    void prepare(const std::shared_ptr<const SoundSample>& s) override {
        std::lock_guard<std::mutex> lock(mutex);
        prepared.push_back(s.get());
    }
    std::size_t preparedCount() {
        std::lock_guard<std::mutex> lock(mutex);
        return prepared.size();
    }
};
}  // namespace

// A sound given by its maker is made once: by its first play, or ahead of it on the worker, with
// the named sounds first. Every play gets those samples, and no play waits for sounds it does not need.
// A page has no worker: there every sound is made by its first play.
TEST(SoundManager, MakesEachSoundOnceWhenFirstNeededOrAhead) {
#ifdef __EMSCRIPTEN__
    const bool worker = false;
#else
    const bool worker = true;
#endif
    FrameClock clock{30};
    for (bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "made ahead" : "made when played");
        auto out = std::make_shared<SampleKeeper>();
        std::atomic<int> madeClick{0}, madeTheme{0}, madeLoop{0};
        auto maker = [](std::atomic<int>& count, double ms) {
            return [&count, ms]() {
                ++count;
                return *sample(ms);
            };
        };
        {
            SoundManager sounds{out};
            sounds.addSound("Click_Sound", maker(madeClick, 200));
            sounds.addSound("MainTheme_Loop", maker(madeTheme, 3000));
            sounds.addSound("Ocean_Loop", maker(madeLoop, 2000));
            EXPECT_TRUE(sounds.hasSound("Click_Sound"));
            EXPECT_EQ(madeClick + madeTheme + madeLoop, 0);
            if (ahead) sounds.makeAhead({"MainTheme_Loop"});
            if (ahead && worker) {
                // The worker gets to the loop, that nobody plays, by itself, and has the backend
                // get each sound ready for the device, the theme first.
                for (int i = 0; i < 1000 && out->preparedCount() < 3; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                EXPECT_EQ(madeLoop, 1);
                EXPECT_EQ(out->preparedCount(), 3u);
            }
            sounds.play("MainTheme_Loop");
            sounds.play("Click_Sound");
            sounds.play("Click_Sound", Options{1, 0, 0, true});
            EXPECT_EQ(madeTheme, 1);
            EXPECT_EQ(madeClick, 1);
            if (!ahead || !worker) {
                EXPECT_EQ(madeLoop, 0);
            }
            ASSERT_EQ(out->played.size(), 3u);
            EXPECT_EQ(out->played[0]->frames(), 3000u);
            if (ahead && worker) {
                EXPECT_EQ(out->prepared.front(), out->played[0].get());
            }
            EXPECT_EQ(out->played[1], out->played[2]);
            EXPECT_EQ(out->played[1]->frames(), 200u);
            // Registering a made sample under the name replaces the maker.
            sounds.addSound("Ocean_Loop", sample(500));
            sounds.play("Ocean_Loop");
            EXPECT_EQ(out->played.back()->frames(), 500u);
        }
        EXPECT_EQ(madeLoop, ahead && worker ? 1 : 0);
    }
}

// With no manager made by a host, game code still finds a silent one.
TEST(SoundManager, CurrentFallsBackToASilentManager) {
    SoundManager& fallback = SoundManager::current();
    fallback.play("Anything_Sound");
    {
        SoundManager mine(std::make_shared<RecordingSoundBackend>());
        EXPECT_EQ(&SoundManager::current(), &mine);
    }
    EXPECT_EQ(&SoundManager::current(), &fallback);
}
