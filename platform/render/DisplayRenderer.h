#pragma once

#include <cstddef>
#include <memory>

#include "platform/display/ColorTransform.h"
#include "platform/display/Geometry.h"
#include "platform/render/Canvas.h"
#include "platform/render/Screen.h"

namespace platform {

class DisplayObject;
class Stage;

// Draws the display list by the runtime's rules: an object's own `visible` false hides it and its
// branch; objects serving as masks are not drawn themselves; opacity and colour transforms
// multiply down the tree and apply to each drawing (a fill's colour, a text's colour, a bitmap's
// pixels); an object with a glow or a mask is drawn as one picture, glowed, then cut by its mask's
// shape, then coloured by its own and its ancestors' colour transforms.
//
// Two ways to draw:
// - renderFrame() keeps a raster of every drawing (a shape, a container's own drawing, a text
//   field, a bitmap, and each glowing or masked object as a whole) from frame to frame, made at
//   the scale at which the screen shows it, and composes the rasters on a screen that rotates and
//   moves them; one that is only moved lies at whole screen pixels (a plain copy). A raster is
//   made again only when what it shows changes: the drawing's version, the text and its format,
//   the colour transform, the scale, or anything inside a glowing or masked object. Opacity alone
//   never redraws one; nor does a scale that animates (the raster is kept a step larger and
//   scaled by the screen until the scale stands still). A container whose content has stayed the
//   same for STILL_FRAMES frames is kept as one raster (a still scene, a figure standing or
//   walking without moving its limbs); when anything inside it changes it goes back to one
//   raster per drawing until it is still again. A raster larger than the screen is kept in
//   tiles, and only the tiles on the screen or near it are drawn and kept.
//   On a screen that still shows the last frame, only what changed since is composed: the
//   regions of the rasters that came, went, changed, moved, faded or changed places in the
//   drawing order, old place and new. A frame in which nothing changed composes nothing.
// - drawStage() and drawContent() draw straight onto a canvas with the full transforms (pictures,
//   snapshots into bitmaps): no caches, no resampling.
class DisplayRenderer {
  public:
    explicit DisplayRenderer(RenderBackend& backend);
    ~DisplayRenderer();
    DisplayRenderer(const DisplayRenderer&) = delete;
    DisplayRenderer& operator=(const DisplayRenderer&) = delete;

    void renderFrame(const Stage& stage, Screen& screen);
    // The next frame is composed whole, changed or not (the window was uncovered, a picture of
    // it is wanted).
    void invalidate();

    // The stage's background colour, then everything on it.
    void drawStage(const Stage& stage, Canvas& canvas);
    // The source's content (its drawing and its visible children; not its own transform, opacity,
    // visibility, glow or mask) through the matrix, from source units to canvas pixels.
    void drawContent(const DisplayObject& source, Canvas& canvas, const Matrix& matrix,
                     const ColorTransform& colorTransform = ColorTransform());

    struct FrameStats {
        int layersDrawn = 0;  // rasters composed on the screen
        int rastersMade = 0;  // rasters (or tiles of them) drawn afresh
        std::size_t rastersKept = 0;
        std::size_t rasterBytes = 0;  // pixels of the rasters kept (counted now and then)
        bool composed = false;        // anything at all went to the screen
        int regions = 0;              // the frame was composed in this many regions (0: whole, or not at all)
        double composedShare = 0;     // of the screen's pixels
    };
    const FrameStats& lastFrame() const;
    // Rasters that no frame used for this long are let go (a second of the game's frames: what
    // left the screen, a scene left behind, the screen that slid away).
    static constexpr int KEEP_UNUSED_FRAMES = 30;
    static constexpr int STILL_FRAMES = 8;
    void clearCache();
    // Whether still containers become one raster (on by default).
    void setKeepBranches(bool keep);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
