/*
 * Composes frames with cairo in memory and passes the changed rectangles to the window. A frame
 * starts with beginFrame() or beginRegions(), both of which call prepare() to follow the window's
 * current surface, and drawLayer() forwards to the canvas until endFrame() copies and shows the
 * result. When there is no surface, drawing_ stays false and the rest of that frame does nothing.
 */
#include "platform/app/sdl/SdlWindowScreen.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/cairo/CairoLayer.h"

namespace platform {

SdlWindowScreen::SdlWindowScreen(SDL_Window* window) : window_(window) {}

// Defined here because the header only declares CairoLayer, and its unique_ptr needs the complete
// type to delete it.
SdlWindowScreen::~SdlWindowScreen() = default;

// The canvas draws on frame_, so it goes first. SDL owns the surface, so the pointer is only
// dropped, not freed.
void SdlWindowScreen::surfaceLost() {
    canvas_.reset();
    frame_.reset();
    surface_ = nullptr;
    shown_.bump();
}

bool SdlWindowScreen::prepare() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        surfaceLost();
        return false;
    }
    // The pointer alone is not enough: a new surface can sit at an old address with other pixels
    // or another size, and frame_ may be writing straight into those pixels.
    if (surface == surface_ && surface->pixels == surfacePixels_ && surface->w == surfaceWidth_ &&
        surface->h == surfaceHeight_ && frame_)
        return true;
    surfaceLost();
    surface_ = surface;
    surfacePixels_ = surface->pixels;
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    // Cairo's ARGB32 words are SDL's ARGB8888 and, with the top byte unused, RGB888.
    const Uint32 format = surface->format->format;
    // Drawing in place also needs rows made of whole 32-bit words that hold the full width;
    // otherwise frame_ gets its own memory and endFrame() converts.
    onSurface_ = (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) &&
                 surface->pitch % 4 == 0 && surface->pitch >= 4 * surface->w;
    if (onSurface_)
        frame_ = std::make_unique<CairoLayer>(static_cast<std::uint32_t*>(surface->pixels), surface->w,
                                              surface->h, surface->pitch);
    else
        frame_ = std::make_unique<CairoLayer>(surface->w, surface->h);
    canvas_ = std::make_unique<CanvasScreen>(frame_->canvas(), true);
    return true;
}

void SdlWindowScreen::beginFrame(int width, int height, std::uint32_t backgroundRgb) {
    drawing_ = prepare();
    regions_.clear();
    if (drawing_) canvas_->beginFrame(width, height, backgroundRgb);
}

void SdlWindowScreen::beginRegions(int width, int height, std::uint32_t backgroundRgb,
                                   const std::vector<PixelBox>& regions) {
    // Comes before the loop because clipping uses the surface size that prepare() refreshes.
    drawing_ = prepare();
    regions_.clear();
    for (const PixelBox& r : regions) {
        // Only what lies on the window's picture.
        const PixelBox on = r.clippedTo(surfaceWidth_, surfaceHeight_);
        if (!on.empty()) regions_.push_back(on);
    }
    if (drawing_) canvas_->beginRegions(width, height, backgroundRgb, regions);
}

void SdlWindowScreen::drawLayer(const LayerPtr& layer, const Matrix& m, double alpha) {
    if (drawing_) canvas_->drawLayer(layer, m, alpha);
}

void SdlWindowScreen::endFrame() {
    if (!drawing_) return;
    drawing_ = false;
    // The canvas must finish before the pixels are read or shown.
    canvas_->endFrame();
    std::vector<SDL_Rect> rects;
    if (regions_.empty())
        rects.push_back({0, 0, surfaceWidth_, surfaceHeight_});
    else
        for (const PixelBox& r : regions_) rects.push_back({r.x, r.y, r.w, r.h});
    if (!onSurface_) {
        const std::uint32_t* pixels = frame_->pixels();
        const int stride = frame_->stride();
        // Only the changed rectangles are converted. The source offset is in pixels, the target
        // offset in bytes: with a stride of 800, a rectangle at (10, 2) starts at source pixel 2 *
        // 800 + 10 = 1610.
        for (const SDL_Rect& r : rects)
            SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888,
                              pixels + static_cast<std::size_t>(r.y) * stride + r.x, stride * 4,
                              surface_->format->format,
                              static_cast<std::uint8_t*>(surface_->pixels) + r.y * surface_->pitch +
                                  r.x * surface_->format->BytesPerPixel,
                              surface_->pitch);
    } else {
        frame_->pixels();  // cairo's writes reach the memory
    }
    if (rects.empty()) return;
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace platform
