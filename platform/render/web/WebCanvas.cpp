/*
 * Translates canvas calls into calls on one numbered page context and filters out input that the
 * context would silently ignore. Path operations collect in path_ and cross to the page together,
 * before a fill, stroke or clip and before the transform or the saved state changes. state_ and
 * saved_ mirror the little that must be known on this side, whether the transform is usable and
 * whether a clip is set, in step with the context's own stack. Whatever changes the picture ends
 * in drew(), which marks the owning layer's pixels as out of date.
 */
#include "platform/render/web/WebCanvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/display/Font.h"
#include "platform/render/web/CanvasJs.h"
#include "platform/render/web/WebLayer.h"

namespace platform {
namespace {

// Rounds to the nearest byte value: 0.5 gives 127.5 and so 128, while 1.2 is clamped to 255.
int channel(double v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// Clamping would let NaN through, so non-finite values become 0; that includes infinity, which
// does not become 1.
double unit(double v) {
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}

bool finite(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

}  // namespace

WebCanvas::WebCanvas(int contextId, int width, int height, WebLayer* owner)
    : id_(contextId), width_(width), height_(height), owner_(owner) {}

void WebCanvas::setSize(int width, int height) {
    path_.clear();
    saved_.clear();
    state_ = State();
    width_ = width;
    height_ = height;
    canvasjs::resize(id_, width, height);
    // Changing the size wipes the picture, so an owner has to hear of it just as after drawing.
    drew();
}

void WebCanvas::drew() {
    // There is no owner for a canvas that was constructed without a layer.
    if (owner_) owner_->canvasNewer_ = true;
}

// Codes and coordinates share one array of doubles: moveTo(3, 4) appends 1, 3, 4. Under an
// unusable transform nothing is gathered, as the context still has the previous matrix and would
// place the points by it.
void WebCanvas::op(double code, std::initializer_list<double> numbers) {
    if (!state_.valid) return;
    path_.push_back(code);
    path_.insert(path_.end(), numbers.begin(), numbers.end());
}

// Only the buffer is emptied; the context keeps its current path. A stroke right after a fill
// therefore sends nothing and still outlines the same shape.
void WebCanvas::sendPath() {
    if (path_.empty()) return;
    canvasjs::path(id_, path_.data(), static_cast<int>(path_.size()));
    path_.clear();
}

void WebCanvas::save() {
    sendPath();  // gathered points belong to the transform they were given in
    canvasjs::save(id_);
    saved_.push_back(state_);
}

void WebCanvas::restore() {
    // A restore without a save is dropped on both sides, which keeps saved_ as deep as the
    // context's stack.
    if (saved_.empty()) return;
    sendPath();
    canvasjs::restore(id_);
    state_ = saved_.back();
    saved_.pop_back();
}

void WebCanvas::setTransform(const Matrix& m) {
    // The context transforms points as they are added, so those gathered so far must arrive before
    // the matrix changes.
    sendPath();
    // The context ignores a transform with a non-finite number and would draw through the old one.
    state_.valid = m.invertible() && finite(m);
    // When the matrix is unusable the context keeps its old one, and state_.valid then holds back
    // path operations, drawing and clipping until a usable matrix is set or restored.
    if (state_.valid) canvasjs::setTransform(id_, m.a, m.b, m.c, m.d, m.tx, m.ty);
}

void WebCanvas::setGlobalAlpha(double alpha) {
    // The context ignores values outside 0..1 instead of clamping them.
    canvasjs::setGlobalAlpha(id_, unit(alpha));
}

void WebCanvas::setCompositeOperation(CompositeOp op) {
    int code = canvasjs::SOURCE_OVER;
    if (op == CompositeOp::DestinationIn) code = canvasjs::DESTINATION_IN;
    if (op == CompositeOp::DestinationOut) code = canvasjs::DESTINATION_OUT;
    canvasjs::setComposite(id_, code);
}

void WebCanvas::setImageSmoothing(bool smooth) {
    canvasjs::setSmoothing(id_, smooth);
}

void WebCanvas::clear(const Rgba& c) {
    sendPath();
    // Clearing does not depend on the transform, so state_.valid is not asked; the clip flag picks
    // the page side's way of clearing.
    canvasjs::clear(id_, channel(c.r), channel(c.g), channel(c.b), unit(c.a), state_.clipped);
    drew();
}

void WebCanvas::beginPath() {
    path_.clear();  // nothing gathered so far can matter any more
    // Pushed directly because op() drops everything under an unusable transform. The old path must
    // end even then, or a fill after the transform is mended would draw it again.
    path_.push_back(canvasjs::BEGIN);
}

void WebCanvas::moveTo(double x, double y) {
    op(canvasjs::MOVE, {x, y});
}

void WebCanvas::lineTo(double x, double y) {
    op(canvasjs::LINE, {x, y});
}

void WebCanvas::quadraticCurveTo(double cx, double cy, double x, double y) {
    op(canvasjs::QUAD, {cx, cy, x, y});
}

void WebCanvas::bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    op(canvasjs::CUBIC, {c1x, c1y, c2x, c2y, x, y});
}

void WebCanvas::closePath() {
    op(canvasjs::CLOSE, {});
}

void WebCanvas::rect(double x, double y, double w, double h) {
    op(canvasjs::RECT, {x, y, w, h});
}

void WebCanvas::fill(const Rgba& c, FillRule rule) {
    sendPath();
    if (!state_.valid) return;
    canvasjs::fill(id_, channel(c.r), channel(c.g), channel(c.b), unit(c.a), rule == FillRule::EvenOdd);
    drew();
}

void WebCanvas::stroke(const StrokeStyle& s) {
    sendPath();
    // The context ignores a width of 0 and would stroke with the previous one.
    if (!state_.valid || !(s.width > 0) || !std::isfinite(s.width)) return;
    canvasjs::stroke(id_, s.width, channel(s.color.r), channel(s.color.g), channel(s.color.b),
                     unit(s.color.a), s.roundCaps, s.roundJoins);
    drew();
}

void WebCanvas::clip(FillRule rule) {
    sendPath();
    if (!state_.valid) return;
    canvasjs::clip(id_, rule == FillRule::EvenOdd);
    // Makes clear() take the pixel copy from now on. restore() brings back the earlier flag
    // together with the context's earlier clip.
    state_.clipped = true;
}

void WebCanvas::fillText(const TextLine& line, const TextFormat& format, const Rgba& c) {
    // Written as !(size > 0) so that a NaN size is turned away too.
    if (!state_.valid || line.glyphs.empty() || !(format.size > 0)) return;
    // Each glyph where the platform's metrics put it, so lines end where the layout measured them.
    const std::vector<double> xs = TextLayout::glyphPositions(line, format);
    const std::string text = encodeUtf8(line.glyphs);
    canvasjs::text(id_, text.c_str(), xs.data(), static_cast<int>(xs.size()), line.baseline, format.size,
                   format.bold, channel(c.r), channel(c.g), channel(c.b), unit(c.a));
    drew();
}

void WebCanvas::drawLayer(const Layer& layer, double alpha) {
    if (!state_.valid) return;
    // A web layer is drawn canvas to canvas by the page, without its pixels passing through the
    // module's memory.
    if (auto* web = dynamic_cast<const WebLayer*>(&layer)) {
        canvasjs::drawLayer(id_, web->contextId(), unit(alpha));
    } else {  // another backend's pixels, same words: through a layer of ours
        // The rows are copied one by one because the strides, counted in 32-bit words, may differ:
        // with width 100 and stride 104, each source row has 4 words to skip. The temporary layer
        // lives until the page has been given the draw call.
        WebLayer copy(layer.width(), layer.height());
        std::uint32_t* to = copy.pixels();
        const std::uint32_t* from = layer.pixels();
        for (int y = 0; y < layer.height(); ++y)
            std::copy_n(from + y * layer.stride(), layer.width(), to + y * copy.stride());
        copy.pixelsChanged();
        canvasjs::drawLayer(id_, copy.contextId(), unit(alpha));
    }
    drew();
}

}  // namespace platform
