#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/Timeline.h"

namespace platform {

// A container with a timeline: numbered frames (from 1), frame labels, children that come and go
// with the frames, and scripts attached to single frames. Every instance of a library symbol is a
// clip; code makes empty one-frame clips with std::make_shared<Clip>().
//
// Frames and children:
// - The constructor builds frame 1, so a subclass constructor can already reach the children.
// - A goto builds the new frame's children at once: they are reachable by name when the goto
//   returns. A timeline child keeps its identity while the playhead stays within its span, and
//   the timeline moves it only where its authored pose changes between frames, so what code sets
//   on it (visibility, position, text) lasts. Children added by code are never touched.
// - Going to a number clamps it to 1..totalFrames; going to a missing label does nothing and
//   returns false. With two frames of the same label, the first one counts.
//
// Playing:
// - A new clip plays. A clip of one frame just sits there.
// - Playing clips on the stage move one frame per frame clock tick (advanceTimelines, run by the
//   host in the Timelines phase) and wrap from the last frame to frame 1. Clips that are not on
//   the stage do not move. Nested timelines are independent: a stopped parent does not stop its
//   children.
//
// Frame scripts (addFrameScript) run each time the playhead arrives on their frame:
// - after a tick moved the clip there: in the FrameScripts phase (runFrameScripts);
// - on first display: frame 1's script runs in the next FrameScripts phase, on or off the stage,
//   unless code sent the clip somewhere first;
// - after a goto from code: at once, once the new frame is built, before the goto returns.
// A goto to the frame the clip already stands on runs nothing (unless that frame's script has not
// run yet since the playhead arrived), so a script that sends its clip to its own frame does not
// loop. Scripts that keep sending clips to each other's frames are stopped after a fixed depth.
class Clip : public Container {
  public:
    explicit Clip(TimelinePtr timeline = nullptr);
    ~Clip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return timeline_->totalFrames; }
    // The label in force: the nearest label at or before the current frame ("" when none).
    std::string currentLabel() const;
    // The label on exactly the current frame ("" when this frame has none).
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& labels() const { return timeline_->labels; }
    // The first frame carrying the label, or 0.
    int frameOfLabel(const std::string& label) const;
    // The library symbol this clip was made from ("" for clips made by code).
    const std::string& symbolName() const { return timeline_->symbolName; }

    bool isPlaying() const { return playing_; }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool gotoAndStop(int frame) { return gotoFrame(frame, false); }
    bool gotoAndStop(const std::string& label);
    bool gotoAndPlay(int frame) { return gotoFrame(frame, true); }
    bool gotoAndPlay(const std::string& label);
    // One frame on (or back) and stop; at the last (first) frame the clip stays.
    void nextFrame();
    void prevFrame();

    // Sets (or with an empty function removes) the script of a frame of this instance.
    void addFrameScript(int frame, std::function<void()> script);

    // Moves every playing clip inside root (root included) one frame. The host calls this with the
    // stage once per tick.
    static void advanceTimelines(Container& root);
    // Runs the scripts of the frames that clips arrived on since the last call.
    static void runFrameScripts();

  private:
    struct Slot {
        std::weak_ptr<DisplayObject> instance;
        ChildPose applied;
        bool live = false;  // made for the span the playhead is in (even if code took it away)
    };
    bool gotoFrame(int frame, bool play);
    // The first frame of the label, or 0 after reporting it missing.
    int labelledFrame(const std::string& label) const;
    void buildFrame(int frame);
    void arriveByTick(int frame);
    void runScriptOf(int frame);
    void enqueue();

    TimelinePtr timeline_;
    std::vector<Slot> slots_;
    std::map<int, std::function<void()>> scripts_;
    int currentFrame_ = 1;
    int pendingFrame_ = 0;        // arrived on, script not yet run (0: none)
    int runningScriptFrame_ = 0;  // whose script runs right now (0: none)
    bool playing_ = true;
    bool building_ = false;
    int rebuildTo_ = 0;
    long queueIndex_ = -1;
};

using ClipPtr = std::shared_ptr<Clip>;
// Makes an instance of a clip class for a library symbol (see SymbolLibrary::bindClass).
using ClipFactory = std::function<ClipPtr(TimelinePtr timeline)>;

}  // namespace platform
