#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Screen.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Composes a frame from layers as SDL_Renderer textures: each layer is uploaded when its picture
// changes, then drawn turned, mirrored, scaled and placed by the renderer, which costs no
// redrawing. Textures hold premultiplied pixels where the renderer can blend them so (the OpenGL
// ones); elsewhere (the software renderer) they are uploaded with straight alpha.
class SdlScreen : public Screen {
  public:
    explicit SdlScreen(SDL_Renderer* renderer);
    ~SdlScreen() override;
    SdlScreen(const SdlScreen&) = delete;
    SdlScreen& operator=(const SdlScreen&) = delete;

    void beginFrame(int width, int height, std::uint32_t backgroundRgb) override;
    void drawLayer(const LayerPtr& layer, const Matrix& m, double alpha) override;
    void endFrame() override;
    int maxLayerSize() const override { return maxTexture_; }
    // Every frame is drawn whole, but one in which nothing changed need not be drawn at all: the
    // window goes on showing the last.
    std::uint64_t pixelsId() const override { return shown_.value(); }
    bool transformsLayers() const override { return true; }

    bool premultipliedBlending() const { return premultiplied_; }
    std::size_t textureCount() const { return textures_.size(); }
    // Textures are gone with the device (some drivers lose them): everything is uploaded again.
    void forgetTextures();

  private:
    struct Texture {
        std::weak_ptr<const Layer> layer;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0, height = 0;
    };
    SDL_Texture* textureFor(const LayerPtr& layer);

    SDL_Renderer* renderer_;
    bool premultiplied_ = false;
    int maxTexture_ = 8192;
    std::unordered_map<const Layer*, Texture> textures_;
    ContentVersion shown_;
};

}  // namespace platform
