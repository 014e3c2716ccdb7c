#include "platform/render/DisplayRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/PixelEffects.h"

namespace platform {
namespace {

// What an object draws of its own (below its children, for containers).
// Branch: a container whose whole content has stayed the same for a while, kept as one raster.
enum class Kind : int { None, Drawing, Text, Bitmap, Group, Branch };

const Graphics* drawingOf(const DisplayObject& n) {
    if (auto* s = dynamic_cast<const Shape*>(&n)) return &s->drawing();
    if (auto* c = dynamic_cast<const Container*>(&n)) return c->graphicsIfAny();
    return nullptr;
}

Kind ownKind(const DisplayObject& n) {
    if (dynamic_cast<const TextField*>(&n)) return Kind::Text;
    if (auto* b = dynamic_cast<const Bitmap*>(&n))
        return b->bitmapData() && b->bitmapData()->width() > 0 && b->bitmapData()->height() > 0 ? Kind::Bitmap
                                                                                                : Kind::None;
    const Graphics* g = drawingOf(n);
    return g && !g->isEmpty() ? Kind::Drawing : Kind::None;
}

bool isGroup(const DisplayObject& n) {
    return !n.filters().empty() || n.mask();
}

// The object's opacity is the alpha multiplier of its colour transform.
ColorTransform ownTransform(const DisplayObject& n) {
    ColorTransform ct = n.colorTransform();
    ct.alphaMultiplier *= n.alpha();
    return ct;
}

bool showsNothing(const ColorTransform& ct) {
    return ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0;
}

// Opacity that can be left to the compositing step instead of the raster (it multiplies exactly).
double splitAlpha(ColorTransform& ct) {
    if (ct.alphaOffset != 0 || ct.alphaMultiplier > 1) return 1;
    const double a = ct.alphaMultiplier;
    ct.alphaMultiplier = 1;
    return a;
}

Rgba tinted(std::uint32_t rgb, double alpha, const ColorTransform& ct) {
    auto ch = [](double v, double mul, double off) { return std::clamp(v * mul + off, 0.0, 255.0) / 255.0; };
    return {ch((rgb >> 16) & 0xFF, ct.redMultiplier, ct.redOffset),
            ch((rgb >> 8) & 0xFF, ct.greenMultiplier, ct.greenOffset),
            ch(rgb & 0xFF, ct.blueMultiplier, ct.blueOffset),
            ch(alpha * 255.0, ct.alphaMultiplier, ct.alphaOffset)};
}

Matrix translate(const Matrix& m, double dx, double dy) {
    return m.then(Matrix::translation(dx, dy));
}

Rectangle inflate(const Rectangle& r, double by) {
    if (r.isEmpty()) return r;
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

PixelBox outward(const Rectangle& r) {
    if (r.isEmpty()) return {};
    const double l = std::floor(r.x), t = std::floor(r.y), rr = std::ceil(r.right()),
                 b = std::ceil(r.bottom());
    // Bounds can be absurd (a drawing scaled up without end); such rasters are refused by size.
    if (!(rr - l < 1e6 && b - t < 1e6)) return {0, 0, 1 << 20, 1 << 20};
    return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(rr - l), static_cast<int>(b - t)};
}

int glowReach(const FilterList& filters) {
    int reach = 0;
    for (const auto& f : filters)
        if (!f.inner) reach += PixelEffects::glowReach(f);
    return reach;
}

PixelView viewOf(Layer& layer) {
    return {layer.pixels(), layer.width(), layer.height(), layer.stride()};
}

// --- hashing of what a raster shows ---

struct Hash {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    void mix(std::uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    void mix(double d) {
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        mix(bits);
    }
    void mix(const void* p) { mix(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    void mix(const std::string& s) {
        mix(static_cast<std::uint64_t>(std::hash<std::string>()(s)));
        mix(static_cast<std::uint64_t>(s.size()));
    }
    void mix(const ColorTransform& c) {
        for (double v : {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier, c.redOffset,
                         c.greenOffset, c.blueOffset, c.alphaOffset})
            mix(v);
    }
    void mix(const Matrix& m) {
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) mix(v);
    }
};

// What the object's own drawing looks like, in one number.
std::uint64_t ownSignature(const DisplayObject& n, Kind kind) {
    Hash h;
    h.mix(static_cast<std::uint64_t>(kind));
    if (kind == Kind::Drawing) {
        const Graphics* g = drawingOf(n);
        h.mix(static_cast<const void*>(g));
        h.mix(g->version());
    } else if (kind == Kind::Text) {
        const auto& t = static_cast<const TextField&>(n);
        h.mix(t.text());
        h.mix(t.size());
        h.mix(static_cast<std::uint64_t>(t.bold()) | static_cast<std::uint64_t>(t.align()) << 1 |
              static_cast<std::uint64_t>(t.wordWrap()) << 8 | static_cast<std::uint64_t>(t.multiline()) << 9);
        h.mix(static_cast<std::uint64_t>(t.textColor()));
        h.mix(t.boxWidth());
        h.mix(t.boxHeight());
    } else if (kind == Kind::Bitmap) {
        const auto& b = static_cast<const Bitmap&>(n);
        h.mix(static_cast<const void*>(b.bitmapData().get()));
        h.mix(b.bitmapData()->version());
        h.mix(static_cast<std::uint64_t>(b.bitmapData()->width()) << 32 |
              static_cast<std::uint64_t>(b.bitmapData()->height()) << 1 |
              static_cast<std::uint64_t>(b.smoothing()));
    }
    return h.h;
}

void mixBranch(Hash& h, const DisplayObject& n);

void mixFilters(Hash& h, const FilterList& filters) {
    for (const auto& f : filters) {
        h.mix(static_cast<std::uint64_t>(f.color) | static_cast<std::uint64_t>(f.quality) << 24 |
              static_cast<std::uint64_t>(f.inner) << 40 | static_cast<std::uint64_t>(f.knockout) << 41);
        for (double v : {f.alpha, f.blurX, f.blurY, f.strength}) h.mix(v);
    }
}

// Everything inside a glowing or masked object that its picture depends on.
void mixContent(Hash& h, const DisplayObject& n) {
    const Kind kind = ownKind(n);
    h.mix(ownSignature(n, kind));
    if (auto* c = dynamic_cast<const Container*>(&n)) {
        for (const auto& child : c->children()) {
            if (!child->visible() || child->isMask()) continue;
            mixBranch(h, *child);
        }
        h.mix(static_cast<std::uint64_t>(c->numChildren()));
    }
}

void mixBranch(Hash& h, const DisplayObject& n) {
    h.mix(static_cast<const void*>(&n));
    h.mix(n.matrix());
    h.mix(ownTransform(n));
    mixFilters(h, n.filters());
    if (const auto& mask = n.mask()) {
        h.mix(mask->transformTo(&n));
        mixContent(h, *mask);
    }
    mixContent(h, n);
}

// --- straight drawing ---

// Draws onto one canvas with full transforms; glowing and masked objects go through layers.
class Painter {
  public:
    Painter(RenderBackend& backend, Canvas& canvas, bool maskMode = false)
        : backend_(backend), canvas_(canvas), maskMode_(maskMode) {}

    // A child of the branch being drawn: its own visibility and mask status count.
    void child(const DisplayObject& n, const Matrix& parent, const ColorTransform& parentCt) {
        if (!n.visible() || n.isMask()) return;
        const Matrix m = n.matrix().then(parent);
        if (!m.invertible()) return;
        ColorTransform ct = maskMode_ ? ColorTransform() : ownTransform(n).then(parentCt);
        if (showsNothing(ct)) return;
        if (isGroup(n) && !maskMode_) {
            group(n, m, ct);
            return;
        }
        content(n, m, ct);
    }

    // The object's own drawing and its children.
    void content(const DisplayObject& n, const Matrix& m, const ColorTransform& ct) {
        own(n, ownKind(n), m, ct);
        if (auto* c = dynamic_cast<const Container*>(&n))
            for (const auto& kid : c->children()) child(*kid, m, ct);
    }

    void own(const DisplayObject& n, Kind kind, const Matrix& m, const ColorTransform& ct) {
        if (kind == Kind::Drawing) drawing(*drawingOf(n), m, ct);
        if (kind == Kind::Text) text(static_cast<const TextField&>(n), m, ct);
        if (kind == Kind::Bitmap) bitmap(static_cast<const Bitmap&>(n), m, ct);
    }

    // A glowing or masked object as one picture, composed on the canvas.
    void group(const DisplayObject& n, const Matrix& m, ColorTransform ct) {
        const int reach = glowReach(n.filters());
        Rectangle area = paintBounds(n, m);
        area = area.intersection(inflate(Rectangle(0, 0, canvas_.width(), canvas_.height()), reach));
        const PixelBox r = outward(area);
        if (r.empty() || r.w > (1 << 14) || r.h > (1 << 14)) return;
        const double alpha = splitAlpha(ct);
        LayerPtr layer = groupLayer(backend_, n, translate(m, -r.x, -r.y), r.w, r.h, ct);
        canvas_.save();
        canvas_.setTransform(Matrix::translation(r.x, r.y));
        canvas_.setImageSmoothing(false);
        canvas_.drawLayer(*layer, alpha);
        canvas_.restore();
    }

    // The picture of a glowing or masked object: its content through m onto a w x h layer, glowed,
    // cut by the mask, then coloured by ct.
    static LayerPtr groupLayer(RenderBackend& backend, const DisplayObject& n, const Matrix& m, int w, int h,
                               const ColorTransform& ct) {
        LayerPtr layer = backend.createLayer(w, h);
        Painter(backend, layer->canvas()).content(n, m, ColorTransform());
        if (!n.filters().empty()) {
            const PixelView px = viewOf(*layer);
            for (const auto& f : n.filters()) PixelEffects::glow(px, f);
            layer->pixelsChanged();
        }
        if (const auto& mask = n.mask()) {
            LayerPtr shape = backend.createLayer(w, h);
            const Matrix mm = mask->transformTo(&n).then(m);
            if (mm.invertible()) Painter(backend, shape->canvas(), true).content(*mask, mm, ColorTransform());
            Canvas& cv = layer->canvas();
            cv.save();
            cv.setTransform(Matrix());
            cv.setCompositeOperation(CompositeOp::DestinationIn);
            cv.setImageSmoothing(false);
            cv.drawLayer(*shape);
            cv.restore();
        }
        if (!ct.isIdentity()) {
            PixelEffects::colorTransform(viewOf(*layer), ct);
            layer->pixelsChanged();
        }
        layer->touch();
        return layer;
    }

    // Where the object's drawing can show under m, glows and masks included.
    static Rectangle paintBounds(const DisplayObject& n, const Matrix& m) {
        Rectangle r = n.ownBoundsUnder(m);
        if (auto* c = dynamic_cast<const Container*>(&n)) {
            for (const auto& kid : c->children()) {
                if (!kid->visible() || kid->isMask()) continue;
                const Matrix km = kid->matrix().then(m);
                r = r.unite(paintBounds(*kid, km));
            }
        }
        r = inflate(r, glowReach(n.filters()));
        if (const auto& mask = n.mask()) r = r.intersection(mask->boundsUnder(mask->transformTo(&n).then(m)));
        return inflate(r, 1);  // anti-aliased edges
    }

  private:
    Rgba colour(std::uint32_t rgb, double alpha, const ColorTransform& ct) const {
        // A mask's shape counts wherever it is drawn, however transparent.
        return maskMode_ ? Rgba{0, 0, 0, 1} : tinted(rgb, alpha, ct);
    }

    void drawing(const Graphics& g, const Matrix& m, const ColorTransform& ct) {
        canvas_.setTransform(m);
        for (const auto& path : g.paths()) {
            if (path.commands.empty() || (!path.fill && !path.stroke)) continue;
            canvas_.beginPath();
            for (const auto& c : path.commands) {
                switch (c.op) {
                    case Graphics::Op::Move:
                        canvas_.moveTo(c.p.x, c.p.y);
                        break;
                    case Graphics::Op::Line:
                        canvas_.lineTo(c.p.x, c.p.y);
                        break;
                    case Graphics::Op::Quad:
                        canvas_.quadraticCurveTo(c.c1.x, c.c1.y, c.p.x, c.p.y);
                        break;
                    case Graphics::Op::Cubic:
                        canvas_.bezierCurveTo(c.c1.x, c.c1.y, c.c2.x, c.c2.y, c.p.x, c.p.y);
                        break;
                    case Graphics::Op::Close:
                        canvas_.closePath();
                        break;
                }
            }
            if (path.fill)
                canvas_.fill(colour(path.fill->color, path.fill->alpha, ct),
                             path.nonZero ? FillRule::NonZero : FillRule::EvenOdd);
            if (path.stroke) {
                StrokeStyle s;
                s.width = path.stroke->thickness;
                s.color = colour(path.stroke->color, path.stroke->alpha, ct);
                s.roundCaps = path.stroke->roundCaps;
                s.roundJoins = path.stroke->roundJoins;
                canvas_.stroke(s);
            }
        }
    }

    void text(const TextField& t, const Matrix& m, const ColorTransform& ct) {
        const auto& layout = t.layout();
        if (layout.lines.empty()) return;
        const Rgba c = colour(t.textColor(), 1, ct);
        canvas_.save();
        canvas_.setTransform(m);
        // A text field shows only what lies in its box.
        canvas_.beginPath();
        canvas_.rect(0, 0, t.boxWidth(), t.boxHeight());
        canvas_.clip(FillRule::NonZero);
        for (const auto& line : layout.lines)
            if (!line.glyphs.empty()) canvas_.fillText(line, t.format(), c);
        canvas_.restore();
    }

  public:
    // The bitmap's pixels, premultiplied and coloured, into the layer with its (0, 0) at (x, y).
    static void copyBitmap(const Bitmap& b, Layer& layer, int x, int y, const ColorTransform& ct,
                           bool maskMode = false) {
        const BitmapData& data = *b.bitmapData();
        const int x0 = std::max(0, -x), y0 = std::max(0, -y);
        const int x1 = std::min(data.width(), layer.width() - x),
                  y1 = std::min(data.height(), layer.height() - y);
        if (x1 <= x0 || y1 <= y0) return;
        const PixelView whole = viewOf(layer);
        const PixelView px{whole.row(y + y0) + x + x0, x1 - x0, y1 - y0, whole.stride};
        const auto& source = data.pixels();
        for (int row = y0; row < y1; ++row) {
            std::uint32_t* to = px.row(row - y0);
            const std::uint32_t* from = source.data() + static_cast<std::size_t>(row) * data.width() + x0;
            for (int i = 0; i < x1 - x0; ++i) {
                // A bitmap masks with its whole rectangle, as it takes the pointer.
                to[i] = maskMode
                            ? 0xFF000000u
                            : PixelEffects::premultiply(data.transparent() ? from[i] : from[i] | 0xFF000000u);
            }
        }
        if (!maskMode) PixelEffects::colorTransform(px, ct);
        layer.pixelsChanged();
    }

  private:
    void bitmap(const Bitmap& b, const Matrix& m, const ColorTransform& ct) {
        const BitmapData& data = *b.bitmapData();
        LayerPtr image = backend_.createLayer(data.width(), data.height());
        copyBitmap(b, *image, 0, 0, ct, maskMode_);
        canvas_.save();
        canvas_.setTransform(m);
        canvas_.setImageSmoothing(b.smoothing());
        canvas_.drawLayer(*image);
        canvas_.restore();
    }

    RenderBackend& backend_;
    Canvas& canvas_;
    bool maskMode_;
};

// --- the cache ---

struct CacheKey {
    const DisplayObject* object;
    Kind kind;
    bool operator==(const CacheKey& o) const { return object == o.object && kind == o.kind; }
};
struct CacheKeyHash {
    std::size_t operator()(const CacheKey& k) const {
        return std::hash<const void*>()(k.object) ^ (static_cast<std::size_t>(k.kind) * 0x9E3779B9u);
    }
};

// A part of a large raster; a tile with nothing on it keeps no layer.
struct Tile {
    LayerPtr layer;
    std::uint64_t serial = 0;
};

struct Raster {
    // Drawings and pixels are told apart by their versions; the owner keeps a raster from passing
    // to another object made later at the same address.
    std::weak_ptr<const DisplayObject> owner;
    std::uint64_t signature = 0;       // content, colour and (for pinned rasters) position
    Matrix linear;                     // the scale (and, unturned, the mirroring) it is drawn at
    int ox = 0, oy = 0, w = 0, h = 0;  // its pixels in raster space
    LayerPtr layer;
    std::uint64_t serial = 0;  // unique for every picture drawn, whole or tile
    // Larger than the screen: drawn in tiles, only those on or near the screen.
    bool tiled = false;
    // The layer is a bitmap's own pixels (opaque, shown pixel for pixel).
    bool onBitmap = false;
    std::unordered_map<std::uint64_t, Tile> tiles;
    std::uint64_t lastFrame = 0;
    // The pictures it showed just before (a figure that blinks or talks comes back to them).
    struct Earlier {
        std::uint64_t signature;
        Matrix linear;
        int ox, oy, w, h;
        LayerPtr layer;
        std::uint64_t serial;
    };
    std::vector<Earlier> earlier;
    // The scale asked for, and how it moves: one that changes frame after frame is animated.
    Matrix asked;
    std::uint64_t askedChangedAt = 0;
    int changes = 0;
};

bool sameOwner(const std::weak_ptr<const DisplayObject>& a, const std::weak_ptr<const DisplayObject>& b) {
    return !a.owner_before(b) && !b.owner_before(a) && !a.expired();
}

struct Stillness {
    std::weak_ptr<const DisplayObject> owner;
    std::uint64_t content = 0;
    int stillFrames = 0;
    std::uint64_t lastFrame = 0;
};

// One raster (or tile) as the screen is to compose it.
struct Placed {
    CacheKey key;
    std::uint64_t tile;  // 0 for a whole raster
    LayerPtr layer;
    std::uint64_t serial;
    Matrix m;
    double alpha;
    PixelBox box;  // the screen pixels it may touch
};

struct PlacedKey {
    CacheKey key;
    std::uint64_t tile;
    bool operator==(const PlacedKey& o) const { return key == o.key && tile == o.tile; }
};
struct PlacedKeyHash {
    std::size_t operator()(const PlacedKey& k) const {
        return CacheKeyHash()(k.key) ^ (k.tile * 0xBF58476D1CE4E5B9ull);
    }
};

// A scale to 2^-32.
double snapped(double v) {
    return std::ldexp(std::round(std::ldexp(v, 32)), -32);
}

struct PoolKey {
    Kind kind;
    std::uint64_t signature;
    Matrix linear;
    int x, y, w, h;
    bool operator==(const PoolKey& o) const {
        return kind == o.kind && signature == o.signature && linear == o.linear && x == o.x && y == o.y &&
               w == o.w && h == o.h;
    }
};
struct PoolKeyHash {
    std::size_t operator()(const PoolKey& k) const {
        Hash h;
        h.mix(k.signature);
        h.mix(k.linear);
        h.mix(static_cast<std::uint64_t>(k.kind) << 48 ^
              static_cast<std::uint64_t>(std::uint32_t(k.w)) << 16 ^
              static_cast<std::uint64_t>(std::uint32_t(k.h)));
        return static_cast<std::size_t>(h.h);
    }
};

double wholePixel(double v) {
    return std::floor(v + 0.5);
}

// A raster kept at one scale serves a scale between half of it and all of it.
bool servesScale(const Matrix& have, const Matrix& want) {
    auto fits = [](double h, double w) {
        return h * w > 0 && std::abs(h) >= std::abs(w) && std::abs(h) <= 2 * std::abs(w);
    };
    return have.b == 0 && have.c == 0 && fits(have.a, want.a) && fits(have.d, want.d);
}

bool transparent(Layer& layer) {
    const std::uint32_t* px = layer.pixels();
    for (int y = 0; y < layer.height(); ++y, px += layer.stride())
        for (int x = 0; x < layer.width(); ++x)
            if (px[x] >> 24) return false;
    return true;
}

}  // namespace

struct DisplayRenderer::Impl {
    // Large rasters are cut into tiles of this many pixels a side.
    static constexpr int TILE = 256;
    // Tiles this close to the screen are drawn ahead, a few a frame, so that a scrolling camera
    // finds them ready; tiles farther than TILE_KEPT are let go.
    static constexpr int TILE_AHEAD = 128;
    static constexpr int TILE_KEPT = 256;
    static constexpr int AHEAD_TILES_PER_FRAME = 2;
    // A scale that changed on two frames this close together is animated: its raster is kept at a
    // larger scale (by this step) and scaled by the screen, and drawn at the exact scale again
    // once the scale has stood still this long.
    static constexpr int SETTLE_FRAMES = STILL_FRAMES;
    static constexpr double RESOLUTION_STEP = 1.25;
    // Pictures kept of what a raster showed before.
    static constexpr std::size_t EARLIER_KEPT = 2;
    static constexpr std::size_t EARLIER_MAX_PIXELS = 512 * 512;
    // Rasters kept for longer than a frame, in screens' worth of pixels.
    static constexpr double MEMORY_SCREENS = 3;
    static constexpr std::size_t LARGE_PIXELS = 256 * 256;
    static bool large(const Raster& r) {
        return r.tiled || (r.layer && std::size_t(r.w) * r.h >= LARGE_PIXELS);
    }
    // Past this share of the frame changed, the whole frame is composed.
    static constexpr double WHOLE_FRAME_SHARE = 0.6;

    RenderBackend& backend;
    std::unordered_map<CacheKey, Raster, CacheKeyHash> cache;
    std::unordered_map<const DisplayObject*, Stillness> stillness;
    // Rasters of drawings, texts and bitmaps by what they show, for every object that shows it.
    struct Pooled {
        LayerPtr layer;
        std::uint64_t serial = 0;
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<PoolKey, Pooled, PoolKeyHash> pool;
    bool keepBranches = true;
    FrameStats stats;
    std::uint64_t frame = 0;
    std::uint64_t serials = 0;
    Screen* screen = nullptr;
    Rectangle screenRect;
    int aheadBudget = 0;

    // This frame's rasters in drawing order, and the last frame's, for what changed between them.
    std::vector<Placed> placed, lastPlaced;
    std::unordered_map<PlacedKey, std::size_t, PlacedKeyHash> lastIndex;
    FrameDamage damage;
    // Turned, scaled or fractionally placed rasters resampled onto the screen's pixel grid, kept
    // while they stay as they are.
    struct Resampled {
        std::uint64_t serial = 0;
        Matrix m;
        PixelBox box;
        LayerPtr layer;
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<PlacedKey, Resampled, PlacedKeyHash> resampled;
    int lastWidth = -1, lastHeight = -1;
    std::uint32_t lastColor = 0;
    std::uint64_t lastPixels = 0;
    bool wholeNext = true;
    std::size_t bytesKept = 0, bytesMade = 0;

    explicit Impl(RenderBackend& b) : backend(b) {}

    void child(const DisplayObject& n, const Matrix& parent, const ColorTransform& parentCt) {
        if (!n.visible() || n.isMask()) return;
        const Matrix m = n.matrix().then(parent);
        if (!m.invertible()) return;
        const ColorTransform ct = ownTransform(n).then(parentCt);
        if (showsNothing(ct)) return;
        if (isGroup(n)) {
            compose(n, Kind::Group, m, ct);
            return;
        }
        std::uint64_t content = 0;
        if (stillBranch(n, ct, content) && compose(n, Kind::Branch, m, ct, content)) return;
        this->content(n, m, ct);
    }

    static std::uint64_t branchSignature(ColorTransform ct, std::uint64_t content) {
        splitAlpha(ct);
        Hash sig;
        sig.mix(ct);
        sig.mix(content);
        return sig.h;
    }

    // A container whose content (not its own place, turn or opacity) has not changed for
    // STILL_FRAMES frames is drawn as one raster; one that keeps changing goes drawing by drawing.
    // One that comes back to what a raster kept for it shows (eyes open again after a blink)
    // takes that raster at once.
    bool stillBranch(const DisplayObject& n, const ColorTransform& ct, std::uint64_t& content) {
        auto* c = dynamic_cast<const Container*>(&n);
        if (!keepBranches || !c || c->numChildren() == 0) return false;
        Hash h;
        mixContent(h, n);
        content = h.h;
        Stillness& s = stillness[&n];
        s.lastFrame = frame;
        const auto owner = n.weak_from_this();
        if (s.content == content && sameOwner(s.owner, owner)) return ++s.stillFrames >= STILL_FRAMES;
        s = Stillness{owner, content, 0, frame};
        auto it = cache.find(CacheKey{&n, Kind::Branch});
        if (it == cache.end() || !sameOwner(it->second.owner, owner)) return false;
        const std::uint64_t sig = branchSignature(ct, content);
        if (it->second.signature == sig && it->second.layer) return true;
        for (const auto& e : it->second.earlier)
            if (e.signature == sig) return true;
        return false;
    }

    void content(const DisplayObject& n, const Matrix& m, const ColorTransform& ct) {
        const Kind kind = ownKind(n);
        if (kind != Kind::None) compose(n, kind, m, ct);
        if (auto* c = dynamic_cast<const Container*>(&n))
            for (const auto& kid : c->children()) child(*kid, m, ct);
    }

    // How many drawings the object and its visible children show, counted up to `enough`.
    static int drawingsIn(const DisplayObject& n, int enough) {
        int count = ownKind(n) != Kind::None || isGroup(n) ? 1 : 0;
        if (auto* c = dynamic_cast<const Container*>(&n))
            for (const auto& kid : c->children()) {
                if (count >= enough) break;
                if (kid->visible() && !kid->isMask()) count += drawingsIn(*kid, enough - count);
            }
        return count;
    }

    Rectangle rasterArea(const DisplayObject& n, Kind kind, const Matrix& linear) const {
        const bool whole = kind == Kind::Group || kind == Kind::Branch;
        return whole ? Painter::paintBounds(n, linear) : inflate(n.ownBoundsUnder(linear), 1);
    }

    // Puts the raster of the object's own drawing (or, for a group or a branch, of all of it) on
    // the frame, drawing it first when the kept one no longer fits. False when a branch cannot
    // be kept as one raster (then it goes drawing by drawing).
    bool compose(const DisplayObject& n, Kind kind, const Matrix& m, ColorTransform ct,
                 std::uint64_t content = 0) {
        const double alpha = splitAlpha(ct);
        // Opacity applies to each drawing, so overlapping ones show through each other: a
        // translucent branch cannot be one raster.
        if (kind == Kind::Branch && alpha != 1) return false;
        // The raster is drawn at the transform's scale, unturned drawings with their mirroring,
        // so that the screen only moves it, by whole pixels: a plain copy of pixels at the
        // screen's own resolution. A turned drawing is turned by the screen. Shear cannot be left
        // to the screen, so a sheared drawing (and a glowing or masked group, whose glow and mask
        // lie in screen space) is drawn through its whole transform.
        const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
        Matrix asked(m.a, m.b, m.c, m.d, 0, 0), turn;
        bool scalable = false;
        if (kind != Kind::Group) {
            // Scales a rounding apart (a figure that turns a little and back) are one scale.
            if (std::abs(m.b) <= 1e-9 * sx && std::abs(m.c) <= 1e-9 * sy) {
                asked = Matrix::scaling(snapped(m.a), snapped(m.d));
                scalable = true;
            } else if (std::abs(m.a * m.c + m.b * m.d) <= 1e-9 * sx * sy) {
                asked = Matrix::scaling(snapped(sx), snapped(sy));
                turn = Matrix(m.a / sx, m.b / sx, m.c / sy, m.d / sy, 0, 0);
                scalable = true;
            }
        }
        const Matrix move = Matrix::translation(m.tx, m.ty);

        const CacheKey key{&n, kind};
        const auto owner = n.weak_from_this();
        auto it = cache.find(key);
        if (it == cache.end() || !sameOwner(it->second.owner, owner)) {
            // Nothing is kept for what is not on the screen.
            const Rectangle area = rasterArea(n, kind, asked);
            if (area.isEmpty() || !turn.then(move).transformRect(area).intersects(screenRect)) return true;
            it = cache.try_emplace(key).first;
            it->second = Raster();
            it->second.owner = owner;
            it->second.asked = asked;
        }
        Raster& raster = it->second;

        Hash sig;
        sig.mix(ct);
        if (kind == Kind::Group) {
            mixFilters(sig, n.filters());
            if (const auto& mask = n.mask()) {
                sig.mix(mask->transformTo(&n));
                mixContent(sig, *mask);
            }
            mixContent(sig, n);
        } else if (kind == Kind::Branch) {
            sig.h = branchSignature(ct, content);
        } else {
            sig.mix(ownSignature(n, kind));
        }

        // A figure whose own scale animates is not drawn again every frame: its raster is kept at
        // a scale a step larger and scaled down by the screen until the scale stands still.
        if (!(raster.asked == asked)) {
            raster.changes = frame - raster.askedChangedAt <= SETTLE_FRAMES ? raster.changes + 1 : 1;
            raster.askedChangedAt = frame;
            raster.asked = asked;
        }
        const bool animated =
            scalable && raster.changes >= 2 && frame - raster.askedChangedAt <= SETTLE_FRAMES;
        Matrix linear = asked;
        if (animated) {
            const bool kept = (raster.layer || raster.tiled) && raster.signature == sig.h;
            linear = kept && servesScale(raster.linear, asked)
                         ? raster.linear
                         : Matrix::scaling(asked.a * RESOLUTION_STEP, asked.d * RESOLUTION_STEP);
        }
        // Only moved, by whole pixels.
        const bool moveOnly = linear == asked && turn == Matrix();
        const double tx = moveOnly ? wholePixel(m.tx) : m.tx, ty = moveOnly ? wholePixel(m.ty) : m.ty;
        const Matrix toScreen =
            moveOnly ? Matrix::translation(tx, ty)
                     : Matrix::scaling(asked.a / linear.a, asked.d / linear.d).then(turn).then(move);

        // A bitmap shown pixel for pixel covers whole pixels: no edge to smooth. An opaque one
        // with no colour to change is its own raster where the backend can draw from its pixels
        // (a snapshot of the screen that slides away, with no second copy).
        const bool pixelForPixel = kind == Kind::Bitmap && moveOnly && linear == Matrix();
        const BitmapDataPtr bitmap = pixelForPixel ? static_cast<const Bitmap&>(n).bitmapData() : nullptr;
        const bool ownPixels = bitmap && !bitmap->transparent() && ct.isIdentity();
        Rectangle area = pixelForPixel ? n.ownBoundsUnder(Matrix()) : rasterArea(n, kind, linear);
        if (area.isEmpty() || !toScreen.transformRect(area).intersects(screenRect)) return true;

        // Larger than the screen: in tiles, when the screen only moves it. Too large to keep
        // whole otherwise (a drawing scaled far up, a group far bigger than the screen): only
        // the part on the screen is drawn, and that part holds for this position only.
        const int limit = screen->maxLayerSize();
        PixelBox r = outward(area);
        const double screenArea = screenRect.width * screenRect.height;
        const bool sane = r.w < (1 << 20) && r.h < (1 << 20);
        const bool tiled = moveOnly && kind != Kind::Group && sane &&
                           (r.w > limit || r.h > limit || double(r.w) * r.h > screenArea);
        const bool huge = r.w > limit || r.h > limit || double(r.w) * r.h > 4.0 * screenArea;
        const bool pinned = huge && !tiled;
        // A large branch of one drawing merges nothing and would only hold its pixels twice (a
        // container around a picture of the screen).
        if (kind == Kind::Branch && std::size_t(r.w) * r.h >= LARGE_PIXELS && drawingsIn(n, 2) < 2)
            return false;
        if (pinned) {
            if (kind == Kind::Branch) return false;
            const Rectangle visible = toScreen.inverted().transformRect(
                inflate(screenRect, kind == Kind::Group ? glowReach(n.filters()) : 1));
            r = outward(area.intersection(visible));
            if (r.empty() || r.w > limit || r.h > limit) return true;
            sig.mix(m.tx);
            sig.mix(m.ty);
        }

        if (raster.signature != sig.h || !(raster.linear == linear) || raster.ox != r.x || raster.oy != r.y ||
            raster.w != r.w || raster.h != r.h || raster.tiled != tiled) {
            // Only small pictures are kept for coming back (a face, not a whole scene).
            if (raster.layer && !raster.onBitmap && std::size_t(raster.w) * raster.h <= EARLIER_MAX_PIXELS) {
                raster.earlier.insert(raster.earlier.begin(),
                                      {raster.signature, raster.linear, raster.ox, raster.oy, raster.w,
                                       raster.h, raster.layer, raster.serial});
                if (raster.earlier.size() > EARLIER_KEPT) raster.earlier.pop_back();
            }
            raster.signature = sig.h;
            raster.linear = linear;
            raster.ox = r.x;
            raster.oy = r.y;
            raster.w = r.w;
            raster.h = r.h;
            raster.tiled = tiled;
            raster.layer.reset();
            raster.tiles.clear();
            for (auto e = raster.earlier.begin(); !tiled && e != raster.earlier.end(); ++e)
                if (e->signature == sig.h && e->linear == linear && e->ox == r.x && e->oy == r.y &&
                    e->w == r.w && e->h == r.h) {
                    raster.layer = e->layer;
                    raster.serial = e->serial;
                    raster.earlier.erase(e);
                    break;
                }
        }
        raster.lastFrame = frame;
        if (!tiled) {
            if (!raster.layer) {
                // Instances of one symbol share their drawings: one raster serves them all (a
                // timeline that brings new instances of the same art every frame draws nothing).
                raster.onBitmap = false;
                if (ownPixels && !tiled && !pinned && r.x == 0 && r.y == 0 && r.w == bitmap->width() &&
                    r.h == bitmap->height()) {
                    raster.layer = backend.layerOn(bitmap->pixels().data(), r.w, r.h, r.w * 4, bitmap);
                    raster.onBitmap = raster.layer != nullptr;
                    if (raster.onBitmap) raster.serial = ++serials;
                }
                Pooled* pooled = nullptr;
                if (!raster.onBitmap && !pinned && kind != Kind::Group && kind != Kind::Branch) {
                    pooled = &pool[PoolKey{kind, sig.h, linear, r.x, r.y, r.w, r.h}];
                    pooled->lastFrame = frame;
                }
                if (raster.onBitmap) {
                } else if (pooled && pooled->layer) {
                    raster.layer = pooled->layer;
                    raster.serial = pooled->serial;
                } else {
                    // The branch is drawn straight from its content, not from the rasters inside.
                    if (kind == Kind::Branch) releaseInside(n);
                    raster.layer = draw(n, kind, translate(linear, -r.x, -r.y), r.w, r.h, ct);
                    raster.serial = ++serials;
                    ++stats.rastersMade;
                    if (pooled) *pooled = {raster.layer, raster.serial, frame};
                }
            }
            // Layer pixels lie at their offset in raster space, which the screen turns and places.
            place(key, 0, raster.layer, raster.serial, Matrix::translation(r.x, r.y).then(toScreen), alpha);
            return true;
        }
        composeTiles(n, kind, ct, raster, key, int(tx), int(ty), alpha);
        return true;
    }

    // The tiles of a large raster that the screen shows, moved by (tx, ty) whole pixels.
    void composeTiles(const DisplayObject& n, Kind kind, const ColorTransform& ct, Raster& raster,
                      const CacheKey& key, int tx, int ty, double alpha) {
        const int columns = (raster.w + TILE - 1) / TILE, rows = (raster.h + TILE - 1) / TILE;
        // The screen, and the screen with its surroundings, in tile numbers.
        auto span = [&](int margin, int& c0, int& c1, int& r0, int& r1) {
            c0 = std::max(0, (-tx - margin - raster.ox) / TILE - 1);
            r0 = std::max(0, (-ty - margin - raster.oy) / TILE - 1);
            c1 = std::min(columns - 1, (int(screenRect.width) - tx + margin - raster.ox) / TILE + 1);
            r1 = std::min(rows - 1, (int(screenRect.height) - ty + margin - raster.oy) / TILE + 1);
        };
        auto tileBox = [&](int c, int row) {
            const int x = c * TILE, y = row * TILE;
            return PixelBox{raster.ox + x, raster.oy + y, std::min(TILE, raster.w - x),
                            std::min(TILE, raster.h - y)};
        };
        auto onScreen = [&](const PixelBox& b, int margin) {
            return b.x + tx < screenRect.width + margin && b.right() + tx > -margin &&
                   b.y + ty < screenRect.height + margin && b.bottom() + ty > -margin;
        };
        for (auto t = raster.tiles.begin(); t != raster.tiles.end();) {
            const int c = int(t->first & 0xFFFFFFFF), row = int(t->first >> 32);
            t = onScreen(tileBox(c, row), TILE_KEPT) ? std::next(t) : raster.tiles.erase(t);
        }
        int c0, c1, r0, r1;
        auto drawTile = [&](int c, int row) {
            const PixelBox b = tileBox(c, row);
            Tile tile;
            tile.layer = draw(n, kind, translate(raster.linear, -b.x, -b.y), b.w, b.h, ct);
            tile.serial = ++serials;
            if (transparent(*tile.layer)) tile.layer.reset();
            ++stats.rastersMade;
            return raster.tiles.emplace(static_cast<std::uint64_t>(row) << 32 | unsigned(c), std::move(tile))
                .first;
        };
        span(TILE_AHEAD, c0, c1, r0, r1);
        for (int row = r0; row <= r1; ++row)
            for (int c = c0; c <= c1; ++c) {
                const PixelBox b = tileBox(c, row);
                const std::uint64_t index = static_cast<std::uint64_t>(row) << 32 | unsigned(c);
                const bool shown = onScreen(b, 0);
                if (!shown && !onScreen(b, TILE_AHEAD)) continue;
                auto t = raster.tiles.find(index);
                if (t == raster.tiles.end()) {
                    if (!shown && aheadBudget <= 0) continue;
                    if (!shown) --aheadBudget;
                    t = drawTile(c, row);
                }
                if (shown && t->second.layer)
                    place(key, index + 1, t->second.layer, t->second.serial,
                          Matrix::translation(b.x + tx, b.y + ty), alpha);
            }
    }

    void place(const CacheKey& key, std::uint64_t tile, const LayerPtr& layer, std::uint64_t serial,
               const Matrix& m, double alpha) {
        if (!(alpha > 0)) return;
        const Rectangle pixels(0, 0, layer->width(), layer->height());
        // Resampling reaches a little past the layer's edges.
        const PixelBox r = plainCopy(m) ? PixelBox{int(m.tx), int(m.ty), layer->width(), layer->height()}
                                        : outward(inflate(m.transformRect(pixels), 2));
        const PixelBox box = r.clippedTo(int(screenRect.width), int(screenRect.height));
        if (box.empty()) return;
        placed.push_back({key, tile, layer, serial, m, alpha, box});
    }

    // What changed since the last frame: every raster that came, went, changed, moved or faded,
    // at its old place and its new one, and every raster that changed its place in the drawing
    // order among the others. Elsewhere the frame is what the screen shows already.
    void findDamage() {
        lastIndex.clear();
        for (std::size_t i = 0; i < lastPlaced.size(); ++i)
            if (!lastIndex.emplace(PlacedKey{lastPlaced[i].key, lastPlaced[i].tile}, i).second) {
                damage.addAll();
                return;
            }
        std::vector<char> seen(lastPlaced.size(), 0);
        std::vector<std::size_t>
            kept;  // old places of the rasters that stayed as they were, in drawing order
        std::vector<std::size_t> keptNow;
        for (std::size_t j = 0; j < placed.size(); ++j) {
            const Placed& now = placed[j];
            auto it = lastIndex.find(PlacedKey{now.key, now.tile});
            if (it == lastIndex.end()) {
                damage.add(now.box);
                continue;
            }
            const Placed& before = lastPlaced[it->second];
            if (seen[it->second]++) {
                damage.addAll();
                return;
            }
            if (before.serial != now.serial || !(before.m == now.m) || before.alpha != now.alpha ||
                before.box != now.box) {
                damage.add(before.box);
                damage.add(now.box);
                continue;
            }
            kept.push_back(it->second);
            keptNow.push_back(j);
        }
        for (std::size_t i = 0; i < lastPlaced.size(); ++i)
            if (!seen[i]) damage.add(lastPlaced[i].box);
        // The longest run of kept rasters still in their old order keeps its places; the others
        // moved over or under something.
        std::vector<std::size_t> tails, tailAt, previous(kept.size(), SIZE_MAX);
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const std::size_t pos = std::lower_bound(tails.begin(), tails.end(), kept[k]) - tails.begin();
            if (pos > 0) previous[k] = tailAt[pos - 1];
            if (pos == tails.size()) {
                tails.push_back(kept[k]);
                tailAt.push_back(k);
            } else {
                tails[pos] = kept[k];
                tailAt[pos] = k;
            }
        }
        std::vector<char> inOrder(kept.size(), 0);
        for (std::size_t k = tailAt.empty() ? SIZE_MAX : tailAt.back(); k != SIZE_MAX; k = previous[k])
            inOrder[k] = 1;
        for (std::size_t k = 0; k < kept.size(); ++k)
            if (!inOrder[k]) damage.add(placed[keptNow[k]].box);
    }

    static bool plainCopy(const Matrix& m) {
        return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) &&
               m.ty == std::floor(m.ty);
    }

    // What the screen is given for a raster: a raster that is only moved by whole pixels as it
    // is, any other resampled onto the screen's pixel grid first, within its box. A resampling
    // cut to a region differs in the last bit from the same resampling whole (where a row starts
    // counts), so regions are only ever cut from plain copies.
    void drawPlaced(const Placed& p) {
        ++stats.layersDrawn;
        if (screen->transformsLayers() || plainCopy(p.m)) {
            screen->drawLayer(p.layer, p.m, p.alpha);
            return;
        }
        Resampled& r = resampled[PlacedKey{p.key, p.tile}];
        if (!r.layer || r.serial != p.serial || !(r.m == p.m) || r.box != p.box) {
            r.serial = p.serial;
            r.m = p.m;
            r.box = p.box;
            // A figure that turns frame after frame is resampled into the same pixels.
            if (r.layer && r.layer->width() == p.box.w && r.layer->height() == p.box.h)
                r.layer->canvas().clear(Rgba{0, 0, 0, 0});
            else
                r.layer = backend.createLayer(p.box.w, p.box.h);
            Canvas& canvas = r.layer->canvas();
            canvas.save();
            canvas.setTransform(p.m.then(Matrix::translation(-p.box.x, -p.box.y)));
            canvas.setImageSmoothing(true);
            canvas.drawLayer(*p.layer);
            canvas.restore();
            r.layer->touch();
        }
        r.lastFrame = frame;
        screen->drawLayer(r.layer, Matrix::translation(p.box.x, p.box.y), p.alpha);
    }

    void present(const Stage& stage) {
        const int w = stage.stageWidth(), h = stage.stageHeight();
        const std::uint64_t pixels = screen->pixelsId();
        damage.reset(w, h);
        const bool whole = wholeNext || pixels == 0 || pixels != lastPixels || w != lastWidth ||
                           h != lastHeight || stage.color() != lastColor;
        if (whole)
            damage.addAll();
        else
            findDamage();
        if (damage.any() && (whole || !screen->composesRegions() || damage.share() > WHOLE_FRAME_SHARE)) {
            screen->beginFrame(w, h, stage.color());
            for (const Placed& p : placed) drawPlaced(p);
            screen->endFrame();
            stats.composed = true;
            stats.composedShare = 1;
        } else if (damage.any()) {
            const auto& regions = damage.regions();
            screen->beginRegions(w, h, stage.color(), regions);
            for (const Placed& p : placed)
                if (damage.touches(p.box)) drawPlaced(p);
            screen->endFrame();
            stats.composed = true;
            stats.regions = int(regions.size());
            double area = 0;
            for (const PixelBox& r : regions) area += double(r.w) * r.h;
            stats.composedShare = area / (double(w) * h);
        }
        // Resamplings of rasters still on the screen are kept, drawn this frame or not.
        for (const Placed& p : placed) {
            auto it = resampled.find(PlacedKey{p.key, p.tile});
            if (it != resampled.end()) it->second.lastFrame = frame;
        }
        for (auto it = resampled.begin(); it != resampled.end();)
            it = it->second.lastFrame < frame ? resampled.erase(it) : std::next(it);
        lastPixels = screen->pixelsId();
        lastWidth = w;
        lastHeight = h;
        lastColor = stage.color();
        wholeNext = false;
        lastPlaced.swap(placed);
        placed.clear();
    }

    LayerPtr draw(const DisplayObject& n, Kind kind, const Matrix& m, int w, int h,
                  const ColorTransform& ct) {
        bytesMade += std::size_t(w) * h * 4;
        if (kind == Kind::Group) return Painter::groupLayer(backend, n, m, w, h, ct);
        LayerPtr layer = backend.createLayer(w, h);
        if (kind == Kind::Bitmap && plainCopy(m)) {
            // Shown pixel for pixel (a picture of the screen that slides away): its pixels go
            // straight into the raster.
            Painter::copyBitmap(static_cast<const Bitmap&>(n), *layer, int(m.tx), int(m.ty), ct);
            layer->touch();
            return layer;
        }
        if (kind == Kind::Branch)
            Painter(backend, layer->canvas()).content(n, m, ct);
        else
            Painter(backend, layer->canvas()).own(n, kind, m, ct);
        layer->touch();
        return layer;
    }

    // A still branch now shows as one raster: the large rasters of what lies inside it go at once
    // rather than a while later, so that a scene that has just come to rest does not hold both.
    void releaseInside(const DisplayObject& branch) {
        auto* c = dynamic_cast<const Container*>(&branch);
        if (!c) return;
        bool released = false;
        for (const auto& kid : c->children()) {
            for (Kind kind : {Kind::Drawing, Kind::Text, Kind::Bitmap, Kind::Group, Kind::Branch}) {
                auto it = cache.find(CacheKey{kid.get(), kind});
                if (it == cache.end()) continue;
                const Raster& r = it->second;
                if (large(r)) {
                    cache.erase(it);
                    released = true;
                }
            }
            releaseInside(*kid);
        }
        if (!released) return;
        for (auto it = pool.begin(); it != pool.end();) {
            const LayerPtr& layer = it->second.layer;
            const bool large = layer && std::size_t(layer->width()) * layer->height() >= LARGE_PIXELS;
            it = large && layer.use_count() == 1 ? pool.erase(it) : std::next(it);
        }
    }

    // Large rasters of objects that have left the stage (a screen switched away) go before the
    // frame makes the rasters of what came instead, rather than after it.
    void releaseOffStage() {
        for (auto it = cache.begin(); it != cache.end();) {
            const Raster& r = it->second;
            bool gone = false;
            if (large(r)) {
                auto owner = r.owner.lock();
                gone = !owner || !owner->stage();
            }
            it = gone ? cache.erase(it) : std::next(it);
        }
    }

    // Pixels of every raster kept (layers that several objects share, counted for each).
    std::size_t rasterBytes() const {
        std::size_t bytes = 0;
        auto count = [&](const LayerPtr& layer) {
            if (layer) bytes += static_cast<std::size_t>(layer->stride()) * layer->height() * 4;
        };
        for (const auto& [key, raster] : cache) {
            count(raster.layer);
            for (const auto& e : raster.earlier) count(e.layer);
            for (const auto& [index, tile] : raster.tiles) count(tile.layer);
        }
        for (const auto& [key, pooled] : pool)
            if (pooled.layer.use_count() == 1) count(pooled.layer);
        for (const auto& [key, r] : resampled) count(r.layer);
        return bytes;
    }

    // Lets go of rasters that no frame used for this many frames (large ones after the second
    // number).
    void sweep(std::uint64_t unusedFrames, std::uint64_t largeUnusedFrames) {
        for (auto it = cache.begin(); it != cache.end();) {
            const Raster& r = it->second;
            const bool stale =
                r.owner.expired() || r.lastFrame + (large(r) ? largeUnusedFrames : unusedFrames) < frame;
            it = stale ? cache.erase(it) : std::next(it);
        }
        for (auto it = stillness.begin(); it != stillness.end();)
            it = it->second.lastFrame < frame ? stillness.erase(it) : std::next(it);
        for (auto it = pool.begin(); it != pool.end();)
            it = it->second.lastFrame + unusedFrames < frame ? pool.erase(it) : std::next(it);
    }
};

DisplayRenderer::DisplayRenderer(RenderBackend& backend) : impl_(std::make_unique<Impl>(backend)) {}
DisplayRenderer::~DisplayRenderer() = default;

void DisplayRenderer::renderFrame(const Stage& stage, Screen& screen) {
    Impl& d = *impl_;
    ++d.frame;
    d.stats = FrameStats();
    d.screen = &screen;
    d.screenRect = Rectangle(0, 0, stage.stageWidth(), stage.stageHeight());
    d.aheadBudget = Impl::AHEAD_TILES_PER_FRAME;
    d.placed.clear();
    d.releaseOffStage();
    d.content(stage, Matrix(), ColorTransform());
    d.present(stage);
    // Past a few screens' worth of pixels, what the last frame did not use goes at once when it
    // is large (the screen that slid away, the scene left behind, drawings now inside a still
    // branch's raster), and when it is small after a few frames (what flickers stays).
    const double budget = Impl::MEMORY_SCREENS * 4.0 * stage.stageWidth() * stage.stageHeight();
    const bool over = double(d.bytesKept + d.bytesMade) > budget;
    if (d.frame % 15 == 0 || over) {
        if (over)
            d.sweep(STILL_FRAMES, 0);
        else
            d.sweep(KEEP_UNUSED_FRAMES, KEEP_UNUSED_FRAMES);
        d.bytesKept = d.rasterBytes();
        d.bytesMade = 0;
    }
    d.stats.rastersKept = d.cache.size();
    d.stats.rasterBytes = d.bytesKept;
    d.screen = nullptr;
}

void DisplayRenderer::invalidate() {
    impl_->wholeNext = true;
}

void DisplayRenderer::drawStage(const Stage& stage, Canvas& canvas) {
    canvas.save();
    canvas.setTransform(Matrix());
    canvas.clear(Rgba::fromRgb(stage.color()));
    canvas.restore();
    drawContent(stage, canvas, Matrix());
}

void DisplayRenderer::drawContent(const DisplayObject& source, Canvas& canvas, const Matrix& matrix,
                                  const ColorTransform& colorTransform) {
    if (!matrix.invertible() || showsNothing(colorTransform)) return;
    canvas.save();
    Painter(impl_->backend, canvas).content(source, matrix, colorTransform);
    canvas.restore();
}

const DisplayRenderer::FrameStats& DisplayRenderer::lastFrame() const {
    return impl_->stats;
}

void DisplayRenderer::clearCache() {
    impl_->cache.clear();
    impl_->stillness.clear();
    impl_->resampled.clear();
    impl_->pool.clear();
}

void DisplayRenderer::setKeepBranches(bool keep) {
    impl_->keepBranches = keep;
}

}  // namespace platform
