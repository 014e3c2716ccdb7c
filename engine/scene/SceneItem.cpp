/*
 * Keeps one scene object: its clip and pose, its named counters, and the point where the player
 * character stands to use it. Building it settles the standing point, shows or hides the clip and
 * stops it on a starting frame. An animation is stepped by hand, one frame for each ENTER_FRAME,
 * through a single listener that lives only as long as the animation. Its end is announced first,
 * and any results it carries are sent after that.
 */
#include "engine/scene/SceneItem.h"

#include "engine/rules/CustomEvent.h"
#include "engine/rules/Enumerations.h"
#include "engine/util/Common.h"
#include "platform/events/Event.h"

namespace engine {

namespace {

void hideChild(platform::Clip& clip, const char* name) {
    if (auto child = clip.getChildByName(name)) child->setVisible(false);
}

}  // namespace

SceneItem::SceneItem(platform::ClipPtr clip, std::string name, std::string display, bool visibleFromStart,
                     std::string category, std::string talk, std::string idle,
                     std::shared_ptr<platform::DisplayObject> standingPointContainer)
    : itemClip(std::move(clip)),
      itemName(std::move(name)),
      displayName(std::move(display)),
      state(StateType::NORMAL),
      itemCategory(category.empty() ? ItemCategory::STANDARD : std::move(category)),
      talkState(std::move(talk)),
      idleState(std::move(idle)) {
    if (standingPointContainer) {
        auto asContainer = std::dynamic_pointer_cast<platform::Container>(standingPointContainer);
        // The override may be a container holding a "standingPoint" child or the point itself; the
        // child is preferred.
        auto own = asContainer ? asContainer->getChildByName("standingPoint") : nullptr;
        updatedStandingPoint = own ? own : standingPointContainer;
    }
    // An object without a clip keeps its data but is not initialised here, even when it is visible
    // from the start.
    if (!itemClip) return;
    if (visibleFromStart) {
        initialise();
    } else {
        itemClip->setVisible(false);
    }
    // A missing label only leaves the parts where they are.
    if (itemCategory != ItemCategory::CHARACTER) {
        itemClip->gotoAndStop(1);
    } else if (auto parts = itemClip->getChild<platform::Clip>("parts")) {
        parts->gotoAndStop(idleState);
    } else if (auto nested = partsOf(*itemClip)) {
        // Here the parts sit inside a "character" child, so the outer clip is held on frame 1 and
        // only the nested one takes the idle pose.
        itemClip->gotoAndStop(1);
        nested->gotoAndStop(idleState);
    }
}

SceneItem::~SceneItem() = default;

platform::ClipPtr SceneItem::partsOf(const platform::Clip& clip) {
    if (auto parts = clip.getChild<platform::Clip>("parts")) return parts;
    if (auto character = clip.getChild<platform::Clip>("character"))
        return character->getChild<platform::Clip>("parts");
    return nullptr;
}

void SceneItem::initialise() {
    if (initialised) return;
    // Set even without a clip, so the work below happens at most once and later changes of
    // visibility are not undone.
    initialised = true;
    if (!itemClip) return;
    itemClip->setVisible(true);
    // The markers are only hidden, not removed: getWalkToPoint still reads their positions.
    hideChild(*itemClip, "standingPoint");
    hideChild(*itemClip, "standingPoint2");
    hideChild(*itemClip, "speechPoint");
}

void SceneItem::updateStandingPoint(int n) {
    // Point 1 is the default: clearing the override sends getWalkToPoint back to the clip's own
    // "standingPoint". A number with no matching child ends the same way, since the lookup gives
    // null.
    if (n == 1 || !itemClip) {
        updatedStandingPoint = nullptr;
        return;
    }
    updatedStandingPoint = itemClip->getChildByName("standingPoint" + std::to_string(n));
}

void SceneItem::incrementCounter(const std::string& name, std::int32_t n) {
    auto it = counters.find(name);
    // A missing counter and one at 0 are treated alike and become n; one at 3 raised by 2 becomes
    // 5.
    if (it != counters.end() && it->second != 0) {
        it->second += n;
    } else {
        counters[name] = n;
    }
}

bool SceneItem::counterValueIs(const std::string& name, std::int32_t value) const {
    auto it = counters.find(name);
    // A counter at 0 counts as not set, so asking for the value 0 is false even then.
    return it != counters.end() && it->second != 0 && it->second == value;
}

platform::Point SceneItem::getWalkToPoint(const platform::DisplayObject& sceneArt) const {
    // A point's position in its parent is its origin; taken through the stage into the scene art.
    if (updatedStandingPoint) return updatedStandingPoint->localToLocal({0, 0}, sceneArt);
    if (!itemClip) return {};
    if (auto own = itemClip->getChildByName("standingPoint")) return own->localToLocal({0, 0}, sceneArt);
    return itemClip->localToLocal({0, 0}, sceneArt);
}

void SceneItem::doAnimation(const Animation& animation) {
    // A new animation replaces one still running, whose end is then not announced and whose
    // results are dropped.
    animation_ = animation;
    if (itemClip) {
        if (animation.startFrame.isLabel()) {
            itemClip->gotoAndStop(animation.startFrame.label());
        } else {
            itemClip->gotoAndStop(animation.startFrame.number());
        }
    }
    // 0 means not subscribed. A running listener is reused, or the clip would advance twice a
    // frame.
    if (stepListener_ == 0) {
        stepListener_ =
            addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { stepAnimation(); });
    }
}

void SceneItem::stepAnimation() {
    if (!animation_) return;
    // Without a clip there is nothing to play: the animation ends at its first step, so whoever
    // waits for its end is not kept waiting.
    if (itemClip) {
        platform::Clip& clip = *itemClip;
        const Animation& a = *animation_;
        auto atEnd = [&] { return a.endFrame.matches(clip.currentFrame(), clip.currentFrameLabel()); };
        // Tested before moving, so an animation that starts on its end frame stays there and
        // finishes at its first step.
        if (!atEnd()) {
            if (clip.currentFrame() == clip.totalFrames() && a.loop) {
                clip.gotoAndStop(1);
            } else {
                clip.nextFrame();
            }
        }
        for (const auto& s : a.sounds) {
            if (s.frameOn.matches(clip.currentFrame(), clip.currentFrameLabel()))
                Common::playSound(s.soundInfo);
        }
        // The clip's last frame ends the animation too, so an end label the clip lacks cannot keep
        // it running. From frame 3 to 5 of 10, the first step reaches 4 and returns; the second
        // reaches 5 and goes on to finish.
        if (!atEnd() && clip.currentFrame() != clip.totalFrames()) return;
    }

    // The results are taken out and the state cleared before any event is sent, because a listener
    // may start the next animation at once and a later reset would wipe it.
    ConditionalResultsList results = animation_->results;
    animation_.reset();
    removeEventListener(stepListener_);
    stepListener_ = 0;
    dispatchEvent(CustomEvent(CustomEvent::ACTION_END, CustomEvent::emptyResult(), true));
    if (results) {
        dispatchEvent(
            CustomEvent(CustomEvent::HANDLE_INTERACTION, CustomEvent::interaction(self(), results), true));
    }
}

}  // namespace engine
