#include "platform/app/HeadlessHost.h"

#include "platform/app/PngFile.h"

namespace platform {

HeadlessHost::HeadlessHost(int width, int height, double fps)
    : clock_(fps), stage_(std::make_shared<Stage>(width, height)), loop_(clock_, stage_) {
    stage_->setFrameRate(fps);
    stage_->setInputMode(InputMode::TouchPoint);
}

HeadlessHost::~HeadlessHost() {
    // The game hangs below the stage; tearing it down here runs its removal events while the
    // clock still exists.
    stage_->removeChildren();
}

void HeadlessHost::tap(double x, double y) {
    stage_->pointerDown(x, y);
    stage_->pointerUp(x, y);
}

BitmapDataPtr HeadlessHost::renderStage() const {
    auto picture =
        std::make_shared<BitmapData>(stage_->stageWidth(), stage_->stageHeight(), false, stage_->color());
    picture->draw(*stage_);  // the portable rasteriser, or the backend installed for pictures
    return picture;
}

bool HeadlessHost::screenshot(const std::string& path) const {
    return writePng(*renderStage(), path);
}

}  // namespace platform
