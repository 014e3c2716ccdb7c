#include "engine/character/MainCharacter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/rules/CustomEvent.h"
#include "engine/rules/Enumerations.h"
#include "engine/scene/AStar.h"
#include "engine/scene/GameScene.h"
#include "engine/util/Common.h"
#include "platform/events/Event.h"
#include "platform/time/Tween.h"

namespace engine {

using platform::Point;
using platform::Prop;
using platform::Tween;

namespace {

platform::DisplayObjectPtr eyepatchOf(const platform::Clip& clip) {
    auto parts = SceneItem::partsOf(clip);
    return parts ? parts->getChildByName("eyepatch") : nullptr;
}

}  // namespace

MainCharacter::MainCharacter(platform::ClipPtr clip)
    : SceneItem(clip ? clip : Common::getClipFromName(SYMBOL), CharacterName::MAIN_CHARACTER,
                CharacterName::MAIN_CHARACTER, true, ItemCategory::CHARACTER, "talkingNormal", "idleNormal") {
    // Taps pass through him.
    itemClip->setMouseEnabled(false);
    itemClip->setMouseChildren(false);
    if (auto sp = itemClip->getChildByName("speechPoint")) sp->setVisible(false);
    addChild(itemClip);
    setState("idle");
}

MainCharacter::~MainCharacter() = default;

// ---- states and special animations ----

void MainCharacter::setState(const std::string& label, bool returnToIdle) {
    itemClip->gotoAndStop(label);
    if (label == "idle") {
        if (auto parts = partsOf(*itemClip)) parts->gotoAndStop(idleState);
    }
    // Every state's frame brings its own parts, so the patch is set on every call.
    if (auto patch = eyepatchOf(*itemClip)) patch->setVisible(wearingPatch);
    // A new state ends the wait of an earlier one for its last frame.
    returnToIdle_ = returnToIdle;
    updateFrameListener();
}

void MainCharacter::doSpecialAnim(const MainCharacterAnimation& animation) {
    currentAnim_ = animation;
    setState(animation.label, true);
    if (!animation.results) currentAnim_.reset();
    updateFrameListener();
}

void MainCharacter::givePatch() {
    wearingPatch = true;
    if (auto patch = eyepatchOf(*itemClip)) patch->setVisible(true);
}

void MainCharacter::updateFrameListener() {
    bool wanted = returnToIdle_ || currentAnim_.has_value();
    if (wanted && frameListener_ == 0) {
        frameListener_ =
            addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
    } else if (!wanted && frameListener_ != 0) {
        removeEventListener(frameListener_);
        frameListener_ = 0;
    }
}

void MainCharacter::onFrame() {
    // The results come before the return to idle, which would take the parts away.
    if (currentAnim_) {
        auto parts = partsOf(*itemClip);
        if (!parts || parts->currentLabel() == currentAnim_->applyResultsLabel ||
            parts->currentFrame() == parts->totalFrames()) {
            ConditionalResultsList results = currentAnim_->results;
            currentAnim_.reset();
            updateFrameListener();
            CustomEvent handle(CustomEvent::HANDLE_INTERACTION, CustomEvent::interaction(self(), results),
                               true);
            dispatchEvent(handle);
        }
    }
    if (returnToIdle_) {
        auto character = itemClip->getChild<platform::Clip>("character");
        if (!character || character->currentFrame() == character->totalFrames()) setState("idle");
    }
}

// ---- walking ----

void MainCharacter::clearPath() {
    path_.clear();
    movingTowardsItem_.reset();
    movingToInteractionResults_ = nullptr;
}

void MainCharacter::addPathPoint(const Point& point) {
    path_.push_back(point);
}

void MainCharacter::walkToNextPathPoint() {
    if (path_.empty()) return;
    Point next = path_.front();
    path_.pop_front();
    moveTo(next.x, next.y);
}

bool MainCharacter::isWalking() const {
    return Tween::isTweening(this);
}

void MainCharacter::stopSegment() {
    Tween::killTweensOf(this);
}

void MainCharacter::moveTowards(double x, double y, const SceneItemPtr& target,
                                ConditionalResultsList results) {
    prevX = this->x();
    movingTowardsItem_ = target;
    movingToInteractionResults_ = std::move(results);
    path_.clear();

    if (this->x() == x && this->y() == y) {
        stopSegment();
        finishWalking();
        return;
    }

    GameScene* scene = currentGameScene;
    std::optional<GameScene::Ground> ground;
    std::shared_ptr<platform::DisplayObject> own;
    if (scene) {
        ground = scene->getNearestPolyWithPoint(x, y);
        if (ground) own = scene->getCurrentPoly();
    }
    std::vector<Point> route;
    if (ground && own) {
        if (ground->poly == own) {
            route = {ground->point, Point(this->x(), this->y())};
        } else {
            route = AStar::getPath(Point(this->x(), this->y()), ground->point, own->name(),
                                   ground->poly->name(), scene->polyConnections);
        }
    }
    if (route.size() < 2) {
        // No walk can start. A drop walk arrives at once where he stands, so input is not left
        // blocked; a tap walk lets a running segment end and react there.
        if (performingAction) {
            stopSegment();
            finishWalking();
        }
        return;
    }
    // The route runs from the goal back to the start; his own position is left out.
    for (auto it = route.rbegin() + 1; it != route.rend(); ++it) addPathPoint(*it);
    walkToNextPathPoint();
}

void MainCharacter::moveTo(double tx, double ty) {
    stepCount_ = 0;
    setState("walk");
    // Whole units per second; never 0, so that every segment ends.
    double speed = std::trunc(WALK_SPEED * (itemClip->scaleY() + scaleAt(ty)) / 2);
    speed = std::max(1.0, speed);
    stepSpeed_ = STEP_EVERY;
    double seconds = Common::getDist(x(), y(), tx, ty) / speed;
    // A new segment takes his position over from a running one, whose completion never runs.
    Tween::to(self(), seconds, {{Prop::X, tx}, {Prop::Y, ty}},
              platform::TweenOptions()
                  .ease(platform::Ease::Linear)
                  .onUpdate([this] { onMove(); })
                  .onComplete([this] { onReachPoint(); }));
}

void MainCharacter::onMove() {
    setScale();
    CustomEvent moved(CustomEvent::ON_MOVE);
    dispatchEvent(moved);
    // Mirrored exactly when he moved left since the last update.
    if ((x() > prevX && isMirrored()) || (x() < prevX && !isMirrored())) flip();
    prevX = x();
    if (++stepCount_ == stepSpeed_) {
        stepCount_ = 0;
        int n = static_cast<int>(Common::randomNumber(1, 5));
        Common::playSound(SoundInfo("Step" + std::to_string(n) + "_Sound", 0.3));
    }
}

void MainCharacter::onReachPoint() {
    if (!path_.empty()) {
        walkToNextPathPoint();
    } else {
        finishWalking();
    }
}

void MainCharacter::finishWalking() {
    setState("idle");
    CustomEvent end(CustomEvent::ACTION_END, CustomEvent::emptyResult(), true);
    dispatchEvent(end);
    // What the arrival does is taken first: the reaction may start the next walk.
    SceneItemPtr target = movingTowardsItem_.lock();
    ConditionalResultsList results = movingToInteractionResults_;
    movingTowardsItem_.reset();
    movingToInteractionResults_ = nullptr;
    if (!target) return;
    if (target->itemClip && currentGameScene && currentGameScene->theScene) {
        double tx = target->itemClip->localToLocal({0, 0}, *currentGameScene->theScene).x;
        if ((x() < tx && isMirrored()) || (x() > tx && !isMirrored())) flip();
    }
    if (performingAction) {
        performingAction = false;
        CustomEvent handle(CustomEvent::HANDLE_INTERACTION, CustomEvent::interaction(target, results), true);
        dispatchEvent(handle);
    } else {
        target->onReached();
    }
}

void MainCharacter::flip() {
    itemClip->setScaleX(-itemClip->scaleX());
}

// ---- scale ----

double MainCharacter::scaleAt(double y) const {
    if (!currentGameScene || currentGameScene->highScale == 0) return 1;
    return (y + currentGameScene->lowScale) / currentGameScene->highScale;
}

void MainCharacter::setScale() {
    double s = scaleAt(this->y());
    itemClip->setScaleX(s);
    itemClip->setScaleY(s);
}

}  // namespace engine
