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
}

void SdlCanvasScreen::beginFrame(int width, int height, std::uint32_t backgroundRgb) {
    if (!frame_ || frame_->width() != width || frame_->height() != height) {
        canvas_.reset();
        frame_ = std::make_unique<CairoLayer>(width, height);
        canvas_ = std::make_unique<CanvasScreen>(frame_->canvas());
        forgetTexture();
    }
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     frame_->width(), frame_->height());
        // The frame is opaque: it replaces what the window showed.
        if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    canvas_->beginFrame(width, height, backgroundRgb);
}

void SdlCanvasScreen::drawLayer(const LayerPtr& layer, const Matrix& m, double alpha) {
    canvas_->drawLayer(layer, m, alpha);
}

void SdlCanvasScreen::endFrame() {
    canvas_->endFrame();
    if (!texture_) return;
    // Cairo's ARGB32 is SDL's ARGB8888 word for word.
    SDL_UpdateTexture(texture_, nullptr, frame_->pixels(), frame_->stride() * 4);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace platform
