#pragma once

#include <memory>

#include "platform/render/Canvas.h"

namespace platform {

class BitmapData;
struct ColorTransform;
class DisplayObject;

// Lets a drawing backend draw the pictures that the platform makes of display objects for the
// player to see: BitmapData::draw (the snapshot of a screen that a transition slides away) and so
// the hosts' screenshots. Gameplay decisions from pixels (visible bounds, overlap) stay with the
// portable rasteriser whatever is installed.
struct BackendPictures {
    static void install(std::shared_ptr<RenderBackend> backend);
    static void uninstall();
    // Draws the source's content through the matrix onto the bitmap's pixels with the backend.
    static void draw(RenderBackend& backend, BitmapData& target, const DisplayObject& source,
                     const Matrix& matrix, const ColorTransform* colorTransform);
};

}  // namespace platform
