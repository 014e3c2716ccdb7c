/*
 * Turns queued lines into speech bubbles, one at a time, and reports when they are done. A line
 * goes from the queue to a bubble, and its timer, the skip button or a following line takes it
 * down; each of these ends in one closing step that sends the events and may start the next line.
 * Event handlers can call back in at that point, so the queue, the bubble pointer and the pending
 * results are updated before the step that depends on them. The speaker must stay set until its
 * talk animation has been stopped.
 */
#include "engine/speech/SpeechManager.h"

#include <algorithm>
#include <cmath>

#include "engine/rules/CustomEvent.h"
#include "engine/rules/Enumerations.h"
#include "engine/scene/GameScene.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/Common.h"
#include "engine/util/KeyedListener.h"
#include "engine/util/ScreenSizes.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/events/PointerEvent.h"
#include "platform/host/DebugOutput.h"

namespace engine {

using platform::Event;
using platform::ListenerKey;
using platform::memberKey;
using platform::Point;

namespace {

constexpr std::uint32_t PLAYER_COLOUR = 0x333333;
constexpr std::uint32_t OTHER_COLOUR = 0x990000;
// Six words or fewer get this minimum: 4 words would give 2 s and are held for 3 s, while 10 words
// give 5 s.
constexpr double MIN_SECONDS = 3;
constexpr double SECONDS_PER_WORD = 0.5;
// How close the tail may come to either end of the body.
constexpr double TAIL_MARGIN = 30;
// This margin and the top one are compared in stage pixels and are not multiplied by the scale
// factor.
constexpr double SIDE_MARGIN = 20;
constexpr double TOP_MARGIN = 5;

// Pieces of the text split at every single space: two spaces in a row add an empty piece.
int wordCount(const std::string& text) {
    // "Hello there" gives 2, and an empty text would give 1.
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), ' '));
}

}  // namespace

SpeechManager::SpeechManager(std::shared_ptr<platform::Stage> stage,
                             std::shared_ptr<SceneManager> sceneManager)
    : stage_(std::move(stage)), sceneManager_(std::move(sceneManager)) {
    // This one clip is put on the stage and taken off again for each conversation that needs it.
    skipButton_ = Common::getClipFromName(SKIP_SYMBOL);
}

SpeechManager::~SpeechManager() {
    // The clock hook and the listeners hold a plain pointer to this object, so they have to be
    // gone before it is.
    reset();
}

// ---- queue ----

void SpeechManager::add(const SpeechData& line) {
    // Each entry is a separate shared copy, so its pointer identifies it later even when two lines
    // have the same text.
    speechQueue_.push_back(std::make_shared<const SpeechData>(line));
    if (!speechBubble_) showNextQueuedLine(true);
}

void SpeechManager::haveConversation(const std::vector<SpeechData>& lines) {
    // Only waiting lines are dropped. A bubble that is up is taken down by the first new line and
    // still delivers its results.
    speechQueue_.clear();
    for (const auto& line : lines) speechQueue_.push_back(std::make_shared<const SpeechData>(line));
    // A conversation of no lines ends at once, or the action that started it would wait for ever.
    if (speechQueue_.empty() && !speechBubble_) {
        lineDone(false);
        return;
    }
    showNextQueuedLine(true);
    // The first line has already left the queue here, so a conversation of three lines leaves two
    // and gets the button, while a single line gets none.
    if (!speechQueue_.empty() && !skipButtonOnScreen_ && stage_) {
        placeSkipButton();
        stage_->addChild(skipButton_);
        // It stays in the stage's top-right corner when the window is resized.
        stage_->addEventListener(
            Event::RESIZE, [this](Event&) { placeSkipButton(); },
            keyedListener(this, memberKey<&SpeechManager::placeSkipButton>()));
        if (auto btn = skipButton_->getChildByName("btnSkip")) {
            btn->addEventListener(
                platform::PointerEvent::CLICK, [this](Event&) { skip(); },
                keyedListener(this, memberKey<&SpeechManager::skip>()));
        }
        skipButtonOnScreen_ = true;
    }
}

void SpeechManager::showNextQueuedLine(bool advance) {
    // While a line is being shown, lines that its predecessor's results queue wait their turn.
    if (showing_ || speechQueue_.empty()) return;
    // The line stays queued while it is shown, so that taking down the line before it never finds
    // the queue empty.
    LinePtr line = speechQueue_.front();
    // The local pointer keeps the line alive, since the results of the line before it may replace
    // the whole queue during this call.
    bool shown = showLine(*line);
    // The line is searched for rather than popped from the front: if a handler has refilled the
    // queue, the front is another line, and nothing must be erased.
    auto it = std::find(speechQueue_.begin(), speechQueue_.end(), line);
    if (it != speechQueue_.end()) speechQueue_.erase(it);
    // A line that cannot be shown is passed over at once, so the queue never stalls on it.
    if (!shown) lineDone(advance);
}

void SpeechManager::skip() {
    // Each remaining line is put up and taken down at once, so its results are still sent. With A
    // up and B and C waiting, the results of A, B and C go out in that order, and "ActionEnd" goes
    // out once, just before those of C. Lines that the results add are drained by the same loop.
    remove(false);
    while (!speechQueue_.empty()) {
        showNextQueuedLine(false);
        remove(false);
    }
}

// ---- showing a line ----

void SpeechManager::addSpeechBubble(const SpeechData& line) {
    // This line never enters the queue. Lines that wait there stay, and they follow when this one
    // is taken down with advance.
    if (!showLine(line)) lineDone(false);
}

bool SpeechManager::showLine(const SpeechData& line) {
    // The line that is up goes first, with its results, whether or not this one can be shown; a
    // line that those results queue waits behind this one.
    if (speechBubble_) {
        // The earlier value is put back instead of false, because this can run inside a handler
        // called while another line is being shown.
        const bool wasShowing = showing_;
        showing_ = true;
        // A line that came from the queue is still in it, so no "ActionEnd" goes out between the
        // two. A line shown directly with nothing queued does cause one here.
        remove(false);
        showing_ = wasShowing;
    }
    // The scene is looked up only now, because the results just sent may have changed it.
    GameScenePtr scene = sceneManager_ ? sceneManager_->getCurrentScene() : nullptr;
    SceneItemPtr speaker =
        scene ? sceneManager_->getSpecificItem(line.characterName, sceneManager_->currentSceneID) : nullptr;
    if (!speaker || !speaker->itemClip) {
        platform::DebugOutput::reportOnce("speaker:" + line.characterName,
                                          "no speaker \"" + line.characterName + "\" in the current scene");
        // With both cleared, the closing step sends no interaction, so the results of a line
        // without a speaker are dropped.
        character_ = nullptr;
        onFinishResults_ = nullptr;
        return false;
    }
    if (line.speech.empty()) {
        // A line without text still carries its results: they are stored with the speaker, and the
        // caller's closing step sends them at once.
        character_ = speaker;
        onFinishResults_ = line.interactionResults;
        return false;
    }

    // A new clip for each line, so the body is drawn on empty graphics and the text starts from
    // the art's own settings.
    speechBubble_ = Common::getClipFromName(BUBBLE_SYMBOL);
    container_ = scene->theScene;
    character_ = speaker;

    // The talk animation loops within its label; a missing label is ignored.
    talkingParts_ = SceneItem::partsOf(*speaker->itemClip);
    if (talkingParts_) {
        talkingParts_->gotoAndPlay(speaker->talkState);
        // Kept once the timelines have moved, so the frame after the talk never shows.
        keeperClock_ = platform::FrameClock::current();
        if (keeperClock_ && keeperHook_ == 0)
            keeperHook_ =
                keeperClock_->addHook(platform::FrameClock::Phase::FrameScripts, [this] { keepTalking(); });
    }

    // Without the text field both sizes stay 0 and the bubble is just the margin, 20 by 20.
    auto text = speechBubble_->getChild<platform::TextField>("speechText");
    double textWidth = 0, textHeight = 0;
    if (text) {
        text->setText(line.speech);
        text->setTextColor(line.characterName == CharacterName::MAIN_CHARACTER ? PLAYER_COLOUR
                                                                               : OTHER_COLOUR);
        text->setPosition(buffer_ / 2.0, buffer_ / 2.0);
        // Both sizes are read before either is set, so that resizing the field cannot alter the
        // second reading. A text measured at 200 by 40 gets a field of 210 by 45, and the body
        // becomes 230 by 65.
        double measuredWidth = text->textWidth(), measuredHeight = text->textHeight();
        text->setHeight(measuredHeight + 5);
        text->setWidth(measuredWidth + 10);
        textWidth = text->width();
        textHeight = text->height();
    }
    speechBubbleWidth_ = textWidth + buffer_;
    for (const char* part : {"background", "edge1", "edge2", "corner1", "corner2", "corner3", "corner4"}) {
        if (auto child = speechBubble_->getChildByName(part)) child->setVisible(false);
    }
    auto& body = speechBubble_->graphics();
    body.beginFill(0xFFFFFF);
    body.drawRoundRect(0, 0, speechBubbleWidth_, textHeight + buffer_, 20, 20);
    body.endFill();
    // Added again to bring it above the bubble's other children.
    if (text) speechBubble_->addChild(text);

    auto tail = speechBubble_->getChildByName("triangle");
    if (tail) {
        // The tail hangs from the lower edge of the body, on a whole pixel.
        tail->setY(std::floor(textHeight + buffer_));
        // The tail is mirrored when the speech point lies left of the clip's origin or the clip is
        // flipped; one of the two is enough, and both together mirror it once.
        if (auto point = speaker->itemClip->getChildByName("speechPoint"))
            tail->setScaleX(point->x() < 0 || speaker->itemClip->scaleX() < 0 ? -1 : 1);
    }
    // Placed before it is added, so it never appears at the origin first. This works because the
    // position is computed in the container's coordinates.
    positionBubble();
    Common::addGlow(*speechBubble_, 5, 7, 0x333333);
    container_->addChild(speechBubble_);
    // The scene's overlay goes back above the bubble.
    if (auto overlay = container_->getChildByName("overlay")) container_->addChild(overlay);

    // The timer of a line that was replaced early may still be running and would take this bubble
    // down too soon.
    removal_.kill();
    double seconds = std::max(MIN_SECONDS, wordCount(line.speech) * SECONDS_PER_WORD);
    removal_ = platform::Tween::delayedCall(
        seconds, [this] { remove(true); }, weak_from_this());
    addEventListener(
        Event::ENTER_FRAME, [this](Event&) { onFrame(); },
        keyedListener(this, memberKey<&SpeechManager::onFrame>()));
    speechInProgress = true;
    // Stored only after the previous line's results have been sent, as both use this one field.
    onFinishResults_ = line.interactionResults;
    return true;
}

void SpeechManager::onFrame() {
    // Done on each frame so that the bubble follows a speaker who walks or a scene that scrolls.
    positionBubble();
}

void SpeechManager::keepTalking() {
    // The label is read from the speaker each time, so a talk state changed in mid-line takes
    // effect on the next pass.
    if (talkingParts_ && character_ && talkingParts_->currentLabel() != character_->talkState)
        talkingParts_->gotoAndPlay(character_->talkState);
}

void SpeechManager::positionBubble() {
    if (!speechBubble_ || !container_ || !character_ || !character_->itemClip) return;
    const platform::Clip& clip = *character_->itemClip;
    auto point = clip.getChildByName("speechPoint");
    // The clip's own origin stands in when the art has no speech point.
    Point tip = clip.localToLocal(point ? Point(point->x(), point->y()) : Point(0, 0), *container_);
    speechBubbleHeight_ = speechBubble_->height();
    // Centred above the tip with the lower end on it: a tip at (400, 300) and a bubble of 230 by
    // 85 give (285, 215).
    speechBubble_->setPosition(tip.x - speechBubbleWidth_ / 2, tip.y - speechBubbleHeight_);
    contain();
    if (auto tail = speechBubble_->getChildByName("triangle")) {
        // Measured after the bubble has been held inside the stage, so the tail keeps pointing at
        // the speaker when the bubble was pushed aside. With a width of 230 and a tail 20 wide,
        // its x stays between 30 and 180.
        double x = tip.x - speechBubble_->x();
        double rightLimit = speechBubbleWidth_ - TAIL_MARGIN - tail->width();
        if (x < TAIL_MARGIN) {
            x = TAIL_MARGIN;
        } else if (x > rightLimit) {
            x = rightLimit;
        }
        tail->setX(x);
    }
}

void SpeechManager::contain() {
    if (!speechBubble_ || !container_ || !stage_) return;
    const double x = speechBubble_->x(), y = speechBubble_->y();
    const Point topRight = container_->localToGlobal({x + speechBubbleWidth_, y});
    const Point bottomLeft = container_->localToGlobal({x, y + speechBubbleHeight_});
    const double stageWidth = stage_->stageWidth();
    // A scale that is infinite or not a number would spoil the products below, so 1 is used
    // instead.
    const double scale = std::isfinite(ScreenSizes::scaleFactor) ? ScreenSizes::scaleFactor : 1;

    // The right side goes first. On a stage 1000 wide, a right edge at 1010 is moved to 980; a
    // bubble too wide for both margins is aligned to the right one.
    if (topRight.x > stageWidth - SIDE_MARGIN) {
        speechBubble_->setX(container_->globalToLocal({stageWidth - SIDE_MARGIN, topRight.y}).x -
                            speechBubbleWidth_);
    } else if (bottomLeft.x < SIDE_MARGIN) {
        speechBubble_->setX(container_->globalToLocal({SIDE_MARGIN, bottomLeft.y}).x);
    }
    if (sidePush > 0 && bottomLeft.x < sidePush * scale && topRight.y < sidePush * scale)
        speechBubble_->setX(container_->globalToLocal({sidePush * scale, bottomLeft.y}).x);
    if (topRight.y < TOP_MARGIN) speechBubble_->setY(container_->globalToLocal({topRight.x, TOP_MARGIN}).y);
    // This overrides the top margin. At scale 1, a bubble with its top at -10 and its left end at
    // 50 is first set to 5 and then to 83, because the test uses the corner as first measured.
    if (topRight.y < KEEP_OUT_HEIGHT * scale && bottomLeft.x < keepOutWidth * scale)
        speechBubble_->setY(container_->globalToLocal({topRight.x, KEEP_OUT_HEIGHT * scale}).y);
}

// ---- taking a line down ----

void SpeechManager::remove(bool advance) {
    // A second call finds no bubble and sends nothing, so a late timer or repeated click does not
    // end a line twice.
    if (!speechBubble_) return;
    removeEventListener(Event::ENTER_FRAME, {this, memberKey<&SpeechManager::onFrame>()});
    Common::remove(speechBubble_);
    // Cleared before the events go out, so a handler that adds a line sees that no bubble is up.
    speechBubble_ = nullptr;
    speechInProgress = false;
    stopTalking();
    lineDone(advance);
}

void SpeechManager::stopTalking() {
    talkingParts_ = nullptr;
    // The hook number belongs to the clock it was taken from. If another clock is current by now,
    // the stored pointer is compared but not used.
    if (keeperHook_ != 0 && keeperClock_ == platform::FrameClock::current())
        keeperClock_->removeHook(keeperHook_);
    keeperHook_ = 0;
    keeperClock_ = nullptr;
    if (!character_ || !character_->itemClip) return;
    if (auto parts = SceneItem::partsOf(*character_->itemClip)) parts->gotoAndStop(character_->idleState);
}

void SpeechManager::lineDone(bool advance) {
    // An empty queue means the line just gone was the last, so "ActionEnd" goes out ahead of that
    // line's own results.
    if (speechQueue_.empty()) {
        removal_.kill();
        CustomEvent end(CustomEvent::ACTION_END, CustomEvent::emptyResult());
        dispatchEvent(end);
        takeSkipButtonDown();
    }
    if (onFinishResults_) {
        ConditionalResultsList results = onFinishResults_;
        // Cleared before the dispatch, because the handler may put up a line that stores its own
        // results here.
        onFinishResults_ = nullptr;
        CustomEvent handle(CustomEvent::HANDLE_INTERACTION, CustomEvent::interaction(character_, results));
        dispatchEvent(handle);
    }
    // Results that put a line up themselves (a conversation, or a line queued while none showed)
    // have taken this one's turn: the next line waits for that one to go.
    if (advance && !speechBubble_) showNextQueuedLine(true);
}

void SpeechManager::placeSkipButton() {
    if (stage_ && skipButton_) skipButton_->setPosition(stage_->stageWidth(), 0);
}

void SpeechManager::takeSkipButtonDown() {
    if (!skipButtonOnScreen_) return;
    if (stage_)
        stage_->removeEventListener(Event::RESIZE, {this, memberKey<&SpeechManager::placeSkipButton>()});
    if (auto btn = skipButton_->getChildByName("btnSkip"))
        btn->removeEventListener(platform::PointerEvent::CLICK, {this, memberKey<&SpeechManager::skip>()});
    Common::remove(skipButton_);
    skipButtonOnScreen_ = false;
}

void SpeechManager::reset() {
    removal_.kill();
    speechQueue_.clear();
    // The bubble is taken down by hand below, not through the usual removal, which would send
    // events.
    onFinishResults_ = nullptr;
    if (speechBubble_) {
        removeEventListener(Event::ENTER_FRAME, {this, memberKey<&SpeechManager::onFrame>()});
        Common::remove(speechBubble_);
        speechBubble_ = nullptr;
        stopTalking();
    }
    speechInProgress = false;
    takeSkipButtonDown();
    // Cleared last, since stopping the talk animation needs the speaker to set its idle label.
    character_ = nullptr;
    container_ = nullptr;
}

}  // namespace engine
