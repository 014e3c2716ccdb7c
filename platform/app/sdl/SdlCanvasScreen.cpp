/*
 * Draws layers through canvas_ into the memory of frame_, then copies the result to a texture and
 * on to the renderer. A begin call must precede drawLayer() and endFrame(), since it makes the
 * picture and sets regions_, which decides what endFrame() uploads. Presenting is left to the
 * caller.
 */
#include "platform/app/sdl/SdlCanvasScreen.h"

#include <SDL.h>

#include "platform/render/cairo/CairoLayer.h"

namespace platform {

SdlCanvasScreen::SdlCanvasScreen(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlCanvasScreen::~SdlCanvasScreen() {
    forgetTexture();
}

void SdlCanvasScreen::forgetTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    // A new texture lacks the earlier picture, so the version behind pixelsId() moves on.
    pixels_.bump();
}

void SdlCanvasScreen::prepare(int width, int height) {
    if (!frame_ || frame_->width() != width || frame_->height() != height) {
        // The canvas draws into the old frame, so it goes first.
        canvas_.reset();
        frame_ = std::make_unique<CairoLayer>(width, height);
        canvas_ = std::make_unique<CanvasScreen>(frame_->canvas(), true);
        forgetTexture();
    }
    // Apart from the size check, because forgetTexture() alone leaves the frame valid. If creation
    // fails, endFrame() shows nothing and the next begin call tries again.
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     frame_->width(), frame_->height());
        // The frame is opaque: it replaces what the window showed.
        if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
}

void SdlCanvasScreen::beginFrame(int width, int height, std::uint32_t backgroundRgb) {
    prepare(width, height);
    regions_.clear();
    canvas_->beginFrame(width, height, backgroundRgb);
}

void SdlCanvasScreen::beginRegions(int width, int height, std::uint32_t backgroundRgb,
                                   const std::vector<PixelBox>& regions) {
    prepare(width, height);
    regions_ = regions;
    canvas_->beginRegions(width, height, backgroundRgb, regions);
}

void SdlCanvasScreen::drawLayer(const LayerPtr& layer, const Matrix& m, double alpha) {
    canvas_->drawLayer(layer, m, alpha);
}

void SdlCanvasScreen::endFrame() {
    canvas_->endFrame();
    if (!texture_) return;
    // Cairo's ARGB32 is SDL's ARGB8888 word for word.
    const std::uint32_t* pixels = frame_->pixels();
    const int stride = frame_->stride();
    if (regions_.empty()) {
        SDL_UpdateTexture(texture_, nullptr, pixels, stride * 4);
    } else {
        for (const PixelBox& r : regions_) {
            const SDL_Rect rect{r.x, r.y, r.w, r.h};
            // The stride counts pixels, SDL's pitch bytes. With a stride of 1024, a region at x
            // 10, y 2 starts at pixel 2058.
            SDL_UpdateTexture(texture_, &rect, pixels + static_cast<std::size_t>(r.y) * stride + r.x,
                              stride * 4);
        }
    }
    // The whole texture is copied even after a partial upload, as it still holds the unchanged
    // parts.
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace platform
