/*
 * Renders a stage into a new cairo layer of the stage's own size and can save the result as a PNG.
 * The backend and renderer objects last for one call, while the returned layer is shared and
 * outlives them.
 */
#include "platform/render/cairo/StagePicture.h"

#include "platform/display/Stage.h"
#include "platform/host/DebugOutput.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/cairo/CairoBackend.h"

namespace platform {

std::shared_ptr<CairoLayer> StagePicture::draw(const Stage& stage) {
    CairoBackend backend;
    DisplayRenderer renderer(backend);
    auto picture = std::make_shared<CairoLayer>(stage.stageWidth(), stage.stageHeight());
    renderer.drawStage(stage, picture->canvas());
    return picture;
}

bool StagePicture::writePng(const Stage& stage, const std::string& path) {
    if (draw(stage)->writePng(path)) return true;
    DebugOutput::write("screenshot not written: cannot write " + path);
    return false;
}

}  // namespace platform
