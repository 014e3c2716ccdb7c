/*
 * Moves the speech bubble so that it keeps to the stage's margins and out of the top left corner,
 * measuring in stage coordinates and converting back to the container's to place it.
 */
#include "editions/portal_web/PortalSpeechManager.h"

#include <cmath>

#include "engine/util/ScreenSizes.h"
#include "platform/display/Stage.h"

namespace portal_web {

void PortalSpeechManager::contain() {
    if (!speechBubble_ || !container_ || !stage_) return;
    const double x = speechBubble_->x(), y = speechBubble_->y();
    // Every test below uses the corners as they were before anything moved.
    const platform::Point topRight = container_->localToGlobal({x + speechBubbleWidth_, y});
    const platform::Point bottomLeft = container_->localToGlobal({x, y + speechBubbleHeight_});
    const double stageWidth = stage_->stageWidth();
    // An infinite or NaN factor counts as 1; with NaN both corner tests below would fail at every
    // position.
    const double s = std::isfinite(engine::ScreenSizes::scaleFactor) ? engine::ScreenSizes::scaleFactor : 1;
    auto leftEdgeAt = [&](double stageX) { speechBubble_->setX(container_->globalToLocal({stageX, 0}).x); };
    auto topAt = [&](double stageY) { speechBubble_->setY(container_->globalToLocal({0, stageY}).y); };

    if (topRight.x > stageWidth - SIDE_MARGIN) {
        speechBubble_->setX(container_->globalToLocal({stageWidth - SIDE_MARGIN, 0}).x - speechBubbleWidth_);
    } else if (bottomLeft.x < SIDE_MARGIN) {
        leftEdgeAt(SIDE_MARGIN);
    }
    // With s = 1, a bubble measured at left 50, top 40 goes to x = 100; at left 50, top 150 this
    // test leaves it alone.
    if (bottomLeft.x < SIDE_PUSH * s && topRight.y < SIDE_PUSH * s) leftEdgeAt(SIDE_PUSH * s);
    if (topRight.y < TOP_MARGIN) topAt(TOP_MARGIN);
    // Comes last, so its y replaces the one from TOP_MARGIN when both tests hold.
    if (topRight.y < KEEP_OUT_HEIGHT * s && bottomLeft.x < KEEP_OUT_WIDTH * s) topAt(KEEP_OUT_HEIGHT * s);
}

}  // namespace portal_web
