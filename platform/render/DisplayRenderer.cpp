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

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

PixelRect outward(const Rectangle& r) {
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
        const PixelRect r = outward(area);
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

    void bitmap(const Bitmap& b, const Matrix& m, const ColorTransform& ct) {
        const BitmapData& data = *b.bitmapData();
        const int w = data.width(), h = data.height();
        LayerPtr image = backend_.createLayer(w, h);
        const PixelView px = viewOf(*image);
        const auto& source = data.pixels();
        for (int y = 0; y < h; ++y) {
            std::uint32_t* row = px.row(y);
            const std::uint32_t* from = source.data() + static_cast<std::size_t>(y) * w;
            for (int x = 0; x < w; ++x) {
                // A bitmap masks with its whole rectangle, as it takes the pointer.
                row[x] = maskMode_ ? 0xFF000000u
                                   : PixelEffects::premultiply(data.transparent() ? from[x]
                                                                                  : from[x] | 0xFF000000u);
            }
        }
        if (!maskMode_) PixelEffects::colorTransform(px, ct);
        image->pixelsChanged();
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

struct Raster {
    // Drawings and pixels are told apart by their versions; the owner keeps a raster from passing
    // to another object made later at the same address.
    std::weak_ptr<const DisplayObject> owner;
    std::uint64_t signature = 0;  // content, scale, colour and (for pinned rasters) position
    int ox = 0, oy = 0;           // the layer's pixel (0, 0) in raster space
    LayerPtr layer;
    std::uint64_t lastFrame = 0;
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

}  // namespace

struct DisplayRenderer::Impl {
    RenderBackend& backend;
    std::unordered_map<CacheKey, Raster, CacheKeyHash> cache;
    std::unordered_map<const DisplayObject*, Stillness> stillness;
    bool keepBranches = true;
    FrameStats stats;
    std::uint64_t frame = 0;
    Screen* screen = nullptr;
    Rectangle screenRect;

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
        if (stillBranch(n, content) && compose(n, Kind::Branch, m, ct, content)) return;
        this->content(n, m, ct);
    }

    // A container whose content (not its own place, turn or opacity) has not changed for
    // STILL_FRAMES frames is drawn as one raster; one that keeps changing goes drawing by drawing.
    bool stillBranch(const DisplayObject& n, std::uint64_t& content) {
        auto* c = dynamic_cast<const Container*>(&n);
        if (!keepBranches || !c || c->numChildren() == 0) return false;
        Hash h;
        mixContent(h, n);
        content = h.h;
        Stillness& s = stillness[&n];
        s.lastFrame = frame;
        const auto owner = n.weak_from_this();
        if (s.content != content || !sameOwner(s.owner, owner)) {
            s = Stillness{owner, content, 0, frame};
            return false;
        }
        return ++s.stillFrames >= STILL_FRAMES;
    }

    void content(const DisplayObject& n, const Matrix& m, const ColorTransform& ct) {
        const Kind kind = ownKind(n);
        if (kind != Kind::None) compose(n, kind, m, ct);
        if (auto* c = dynamic_cast<const Container*>(&n))
            for (const auto& kid : c->children()) child(*kid, m, ct);
    }

    // Puts the raster of the object's own drawing (or, for a group or a branch, of all of it) on
    // the screen, drawing it first when the kept one no longer fits. False when a branch cannot
    // be kept as one raster (then it goes drawing by drawing).
    bool compose(const DisplayObject& n, Kind kind, const Matrix& m, ColorTransform ct,
                 std::uint64_t content = 0) {
        const double alpha = splitAlpha(ct);
        // Opacity applies to each drawing, so overlapping ones show through each other: a
        // translucent branch cannot be one raster.
        if (kind == Kind::Branch && alpha != 1) return false;
        // The raster is drawn at the transform's scale; the screen adds rotation, mirroring and
        // the position. Shear cannot be left to the screen, so a sheared drawing is drawn whole.
        const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
        Matrix scale(m.a, m.b, m.c, m.d, 0, 0), turn;
        if (kind != Kind::Group && std::abs(m.a * m.c + m.b * m.d) <= 1e-9 * sx * sy) {
            scale = Matrix::scaling(sx, sy);
            turn = Matrix(m.a / sx, m.b / sx, m.c / sy, m.d / sy, 0, 0);
        }
        const Matrix toScreen(turn.a, turn.b, turn.c, turn.d, m.tx, m.ty);
        const bool whole = kind == Kind::Group || kind == Kind::Branch;
        Rectangle area = whole ? Painter::paintBounds(n, scale) : inflate(n.ownBoundsUnder(scale), 1);
        if (area.isEmpty() || !toScreen.transformRect(area).intersects(screenRect)) return true;

        Hash sig;
        sig.mix(scale);
        sig.mix(ct);
        if (kind == Kind::Group) {
            mixFilters(sig, n.filters());
            if (const auto& mask = n.mask()) {
                sig.mix(mask->transformTo(&n));
                mixContent(sig, *mask);
            }
            mixContent(sig, n);
        } else if (kind == Kind::Branch) {
            sig.mix(content);
        } else {
            sig.mix(ownSignature(n, kind));
        }
        // Too large to keep whole (a drawing scaled far up, a group far bigger than the screen):
        // only the part on the screen is drawn, and that part holds for this position only.
        const int limit = screen->maxLayerSize();
        PixelRect r = outward(area);
        const bool huge =
            r.w > limit || r.h > limit || double(r.w) * r.h > 4.0 * screenRect.width * screenRect.height;
        if (huge && kind == Kind::Branch) return false;
        if (huge) {
            const Rectangle visible = toScreen.inverted().transformRect(
                inflate(screenRect, kind == Kind::Group ? glowReach(n.filters()) : 1));
            r = outward(area.intersection(visible));
            if (r.empty() || r.w > limit || r.h > limit) return true;
            sig.mix(m.tx);
            sig.mix(m.ty);
        }

        Raster& raster = cache[CacheKey{&n, kind}];
        const auto owner = n.weak_from_this();
        if (!raster.layer || raster.signature != sig.h || !sameOwner(raster.owner, owner) ||
            raster.ox != r.x || raster.oy != r.y || raster.layer->width() != r.w ||
            raster.layer->height() != r.h) {
            raster.owner = owner;
            raster.signature = sig.h;
            raster.ox = r.x;
            raster.oy = r.y;
            raster.layer = draw(n, kind, translate(scale, -r.x, -r.y), r.w, r.h, ct);
            ++stats.rastersMade;
        }
        raster.lastFrame = frame;
        // Layer pixels lie at their offset in raster space, which the screen turns and places.
        screen->drawLayer(raster.layer, Matrix::translation(r.x, r.y).then(toScreen), alpha);
        ++stats.layersDrawn;
        return true;
    }

    LayerPtr draw(const DisplayObject& n, Kind kind, const Matrix& m, int w, int h,
                  const ColorTransform& ct) {
        if (kind == Kind::Group) return Painter::groupLayer(backend, n, m, w, h, ct);
        LayerPtr layer = backend.createLayer(w, h);
        if (kind == Kind::Branch)
            Painter(backend, layer->canvas()).content(n, m, ct);
        else
            Painter(backend, layer->canvas()).own(n, kind, m, ct);
        layer->touch();
        return layer;
    }

    void sweep() {
        for (auto it = cache.begin(); it != cache.end();) {
            const bool stale =
                it->second.owner.expired() || it->second.lastFrame + KEEP_UNUSED_FRAMES < frame;
            it = stale ? cache.erase(it) : std::next(it);
        }
        for (auto it = stillness.begin(); it != stillness.end();)
            it = it->second.lastFrame < frame ? stillness.erase(it) : std::next(it);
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
    screen.beginFrame(stage.stageWidth(), stage.stageHeight(), stage.color());
    d.content(stage, Matrix(), ColorTransform());
    screen.endFrame();
    if (d.frame % 30 == 0) d.sweep();
    d.stats.rastersKept = d.cache.size();
    d.screen = nullptr;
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
}

void DisplayRenderer::setKeepBranches(bool keep) {
    impl_->keepBranches = keep;
}

}  // namespace platform
