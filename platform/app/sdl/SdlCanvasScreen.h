#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Screen.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class CairoLayer;
class CanvasScreen;

// Composes a frame with cairo into one picture of the frame's size and shows it through one
// streaming texture. Where the renderer itself draws in software (no GPU), this costs far less
// than drawing every layer as a texture of its own. The picture is kept from frame to frame: a
// frame of a few changed regions composes and uploads only those.
class SdlCanvasScreen : public Screen {
  public:
    explicit SdlCanvasScreen(SDL_Renderer* renderer);
    ~SdlCanvasScreen() override;
    SdlCanvasScreen(const SdlCanvasScreen&) = delete;
    SdlCanvasScreen& operator=(const SdlCanvasScreen&) = delete;

    void beginFrame(int width, int height, std::uint32_t backgroundRgb) override;
    void beginRegions(int width, int height, std::uint32_t backgroundRgb,
                      const std::vector<PixelBox>& regions) override;
    void drawLayer(const LayerPtr& layer, const Matrix& m, double alpha) override;
    void endFrame() override;
    std::uint64_t pixelsId() const override { return texture_ ? pixels_.value() : 0; }
    bool composesRegions() const override { return true; }

    // The texture is gone with the device (some drivers lose them): it is made again.
    void forgetTexture();

  private:
    void prepare(int width, int height);
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::unique_ptr<CairoLayer> frame_;
    std::unique_ptr<CanvasScreen> canvas_;
    std::vector<PixelBox> regions_;  // empty: the whole frame
    ContentVersion pixels_;
};

}  // namespace platform
