#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/Screen.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class CairoLayer;
class CanvasScreen;

// Composes a frame with cairo into one picture of the frame's size and shows it through one
// streaming texture. Where the renderer itself draws in software (no GPU), this costs far less
// than drawing every layer as a texture of its own.
class SdlCanvasScreen : public Screen {
  public:
    explicit SdlCanvasScreen(SDL_Renderer* renderer);
    ~SdlCanvasScreen() override;
    SdlCanvasScreen(const SdlCanvasScreen&) = delete;
    SdlCanvasScreen& operator=(const SdlCanvasScreen&) = delete;

    void beginFrame(int width, int height, std::uint32_t backgroundRgb) override;
    void drawLayer(const LayerPtr& layer, const Matrix& m, double alpha) override;
    void endFrame() override;

    // The texture is gone with the device (some drivers lose them): it is made again.
    void forgetTexture();

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::unique_ptr<CairoLayer> frame_;
    std::unique_ptr<CanvasScreen> canvas_;
};

}  // namespace platform
