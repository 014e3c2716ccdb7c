/*
 * Draws layers as SDL textures, keeping one cached texture per layer address. drawLayer() takes
 * its texture from textureFor(), which creates, replaces or refills it only when needed, then
 * splits the matrix into the size, turn and mirror that SDL can draw. beginFrame() clears the
 * target and endFrame() drops the textures of layers that no longer exist; neither presents the
 * picture. A blend probe in the constructor decides once whether pixels are uploaded premultiplied
 * or straight.
 */
#include "platform/app/sdl/SdlScreen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/PixelEffects.h"

namespace platform {
namespace {

// Result = source + destination * (1 - source alpha), for colour and alpha alike. The source
// factor is one because premultiplied colour already carries its alpha.
SDL_BlendMode premultipliedMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Compares owners, not addresses: a new layer may be allocated where a freed one stood, and only
// the control block tells them apart. This also works when the weak pointer has expired.
bool sameLayer(const std::weak_ptr<const Layer>& a, const LayerPtr& b) {
    return !a.owner_before(b) && !std::weak_ptr<const Layer>(b).owner_before(a);
}

}  // namespace

SdlScreen::SdlScreen(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // A reported size of 0 means no stated limit and counts as 16384. The cap then applies: a
        // renderer that reports 16384 gives 8192, one that reports 4096 gives 4096.
        const int limit = std::min(info.max_texture_width > 0 ? info.max_texture_width : 16384,
                                   info.max_texture_height > 0 ? info.max_texture_height : 16384);
        maxTexture_ = std::min(limit, 8192);
    }
    // The software renderer refuses custom blend modes; that refusal is expected, not an error.
    if (SDL_Texture* probe =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        premultiplied_ = SDL_SetTextureBlendMode(probe, premultipliedMode()) == 0;
        if (!premultiplied_) SDL_ClearError();
        SDL_DestroyTexture(probe);
    }
}

SdlScreen::~SdlScreen() {
    forgetTextures();
}

// The destructor comes through here too, so the renderer must outlive this object. The bump
// changes pixelsId(), so a picture drawn with the old textures no longer counts as current.
void SdlScreen::forgetTextures() {
    for (auto& [key, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    textures_.clear();
    shown_.bump();
}

void SdlScreen::beginFrame(int, int, std::uint32_t rgb) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 0xFF);
    SDL_RenderClear(renderer_);
}

// Returns null when SDL can't create the texture. The entry then stays without a texture or an
// owner, so a later call tries again and endFrame() may erase it meanwhile.
SDL_Texture* SdlScreen::textureFor(const LayerPtr& layer) {
    Texture& t = textures_[layer.get()];
    const int w = layer->width(), h = layer->height();
    if (t.texture && (!sameLayer(t.layer, layer) || t.width != w || t.height != h)) {
        SDL_DestroyTexture(t.texture);
        t = Texture();
    }
    if (!t.texture) {
        t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!t.texture) return nullptr;
        SDL_SetTextureBlendMode(t.texture, premultiplied_ ? premultipliedMode() : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
        t.layer = layer;
        t.width = w;
        t.height = h;
        t.version = layer->version() + 1;  // forces the first upload
    }
    if (t.version != layer->version()) {
        const Layer& source = *layer;
        if (premultiplied_) {
            // The stride counts pixels and SDL wants bytes, hence the 4.
            SDL_UpdateTexture(t.texture, nullptr, source.pixels(), source.stride() * 4);
        } else {
            // The copy is packed without row padding, so its pitch is w * 4 whatever the layer's
            // stride.
            std::vector<std::uint32_t> straight(static_cast<std::size_t>(w) * h);
            const std::uint32_t* px = source.pixels();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    straight[static_cast<std::size_t>(y) * w + x] =
                        PixelEffects::unpremultiply(px[y * source.stride() + x]);
            SDL_UpdateTexture(t.texture, nullptr, straight.data(), w * 4);
        }
        t.version = layer->version();
    }
    return t.texture;
}

void SdlScreen::drawLayer(const LayerPtr& layer, const Matrix& m, double alpha) {
    SDL_Texture* texture = textureFor(layer);
    if (!texture) return;
    // An alpha of 0.5 gives lround(127.5) = 128. With premultiplied pixels the colour is scaled by
    // 128 as well, otherwise a fading layer would glow.
    const Uint8 a = static_cast<Uint8>(std::clamp(std::lround(alpha * 255), 0L, 255L));
    if (a == 0) return;
    SDL_SetTextureAlphaMod(texture, a);
    // Premultiplied colours fade with their alpha.
    const Uint8 c = premultiplied_ ? a : 255;
    SDL_SetTextureColorMod(texture, c, c, c);

    const double w = layer->width(), h = layer->height();
    // m = turn * (mirror) * uniform scale + move. The second column is never mirrored, so the
    // angle comes from it; a negative determinant means a horizontal mirror.
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    const bool mirrored = m.a * m.d - m.b * m.c < 0;
    // Here the move is already the top left corner: a layer 100 wide with a = 2 and tx = 10 covers
    // x from 10 to 210.
    if (!mirrored && std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9) {
        const SDL_FRect dst{float(m.tx), float(m.ty), float(w * m.a), float(h * m.d)};
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    // SDL's angle is in degrees, clockwise with y down. A quarter turn has c = -1 and d = 0, so
    // atan2(1, 0) gives 90. An upside-down picture (a = 1, d = -1) comes out as a half turn plus
    // the horizontal mirror.
    const double angle = std::atan2(-m.c, m.d) * 180.0 / M_PI;
    // SDL turns about the rectangle's centre when given no pivot, so the unturned rectangle is
    // placed around the point where the layer's centre lands.
    const Point centre = m.apply({w / 2, h / 2});
    const double dw = w * sx, dh = h * sy;
    const SDL_FRect dst{float(centre.x - dw / 2), float(centre.y - dh / 2), float(dw), float(dh)};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlScreen::endFrame() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The map holds layers weakly, so it never keeps one alive; its texture goes at the end of
        // the first frame after the layer does.
        if (it->second.layer.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
