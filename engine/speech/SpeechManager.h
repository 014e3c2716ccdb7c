#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/rules/InteractionResult.h"
#include "engine/scene/SceneItem.h"
#include "platform/display/Clip.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tween.h"

namespace platform {
class Stage;
}

namespace engine {

class SceneManager;

// Shows the game's lines one at a time as speech bubbles over their speakers, from a queue. A line
// stays up for the larger of 3 s and half a second per word, or until it is taken down; a
// conversation also shows a skip button on the stage. It sends, on itself and not bubbling,
// "HandleInteraction" (the speaker and the line's results) when a line with results is taken down,
// and "ActionEnd" each time the queue runs empty. Make it with std::make_shared.
//
// Art: `SpeechBubble` with the text field `speechText`, the tail `triangle` (pointing down, origin on
// its top edge above its tip) and the drawn parts `background`, `edge1`, `edge2`, `corner1` to
// `corner4`, which are hidden because the body is drawn here; `SkipButton` with `btnSkip`, its art
// left of and below its origin.
class SpeechManager : public platform::EventDispatcher, public std::enable_shared_from_this<SpeechManager> {
  public:
    static constexpr const char* BUBBLE_SYMBOL = "SpeechBubble";
    static constexpr const char* SKIP_SYMBOL = "SkipButton";
    // The stage's top-left corner, in design units, where the settings button sits.
    static constexpr double KEEP_OUT_WIDTH = 170;
    static constexpr double KEEP_OUT_HEIGHT = 83;

    SpeechManager(std::shared_ptr<platform::Stage> stage, std::shared_ptr<SceneManager> sceneManager);
    ~SpeechManager() override;

    // Queues the line; it shows at once when no bubble is up.
    void add(const SpeechData& line);
    // The queue becomes these lines (lines that waited are dropped); the first shows at once, taking
    // down a line that is up, and a skip button shows while more than one line remains.
    void haveConversation(const std::vector<SpeechData>& lines);
    // Takes the line that is up down; with advance the next queued line shows.
    void remove(bool advance = true);
    // Shows one line, taking down a line that is up without advance.
    void addSpeechBubble(const SpeechData& line);
    // For a game's teardown: the queue empties, the timer stops, the bubble and the skip button
    // leave, and nothing is sent.
    void reset();

    bool speechInProgress = false;

    const platform::ClipPtr& speechBubble() const { return speechBubble_; }
    const platform::ClipPtr& skipButton() const { return skipButton_; }
    bool skipButtonOnScreen() const { return skipButtonOnScreen_; }
    std::size_t queuedLines() const { return speechQueue_.size(); }

  protected:
    // Holds the bubble inside the stage and out of the keep-out corner, in stage pixels. The corners
    // are measured once, before any correction.
    void contain();
    // What an edition may change, in design units: the keep-out corner's width, and the side of a
    // square at the stage's top left out of which a bubble's left end is pushed right (0: none).
    double keepOutWidth = KEEP_OUT_WIDTH;
    double sidePush = 0;

    std::shared_ptr<const void> retainForDispatch() const override { return weak_from_this().lock(); }

    std::shared_ptr<platform::Stage> stage_;
    // The current scene's art that holds the bubble.
    platform::ClipPtr container_;
    platform::ClipPtr speechBubble_;
    double speechBubbleWidth_ = 0;
    // Body and tail.
    double speechBubbleHeight_ = 0;

  private:
    using LinePtr = std::shared_ptr<const SpeechData>;

    void showNextQueuedLine(bool advance);
    // Shows the line; false when it cannot be shown (no text, or no speaker in the current scene).
    bool showLine(const SpeechData& line);
    // Steps after a line has gone: "ActionEnd" when the queue is empty, its results, the next line.
    void lineDone(bool advance);
    void positionBubble();
    void onFrame();
    void keepTalking();
    void stopTalking();
    void skip();
    // At the stage's top-right corner, unscaled.
    void placeSkipButton();
    void takeSkipButtonDown();

    std::shared_ptr<SceneManager> sceneManager_;
    SceneItemPtr character_;
    platform::ClipPtr talkingParts_;
    // The clock hook of the talk keeper, and the clock it is on.
    std::uint64_t keeperHook_ = 0;
    platform::FrameClock* keeperClock_ = nullptr;
    platform::ClipPtr skipButton_;
    bool skipButtonOnScreen_ = false;
    std::deque<LinePtr> speechQueue_;
    ConditionalResultsList onFinishResults_;
    platform::DelayedCall removal_;
    // The bubble's margin unit: the text's inset is half of it, the body is larger than the text by it.
    int buffer_ = 20;
    bool showing_ = false;
};

using SpeechManagerPtr = std::shared_ptr<SpeechManager>;

}  // namespace engine
