/*
 * Holds a text, its format and its box, and lays the lines out on demand. Setters that affect the
 * lines only set dirty_, so several changes in a row cost one layout at the next read. Bounds and
 * hit tests use the box alone, however far the text runs.
 */
#include "platform/display/TextField.h"

#include <cmath>

namespace platform {

TextField::TextField() = default;
TextField::~TextField() = default;

void TextField::setText(std::string text) {
    text_ = std::move(text);
    dirty_ = true;
}

void TextField::setSize(double pixels) {
    // The negated comparison also turns NaN away; the old size then stays.
    if (!(pixels > 0) || !std::isfinite(pixels)) return;
    format_.size = pixels;
    dirty_ = true;
}

void TextField::setBold(bool bold) {
    format_.bold = bold;
    dirty_ = true;
}

void TextField::setAlign(TextAlign align) {
    format_.align = align;
    dirty_ = true;
}

void TextField::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    dirty_ = true;
}

void TextField::setMultiline(bool multiline) {
    multiline_ = multiline;
    dirty_ = true;
}

void TextField::setBoxSize(double w, double h) {
    if (std::isfinite(w) && w >= 0) boxWidth_ = w;
    if (std::isfinite(h) && h >= 0) boxHeight_ = h;
    dirty_ = true;
    drawingChanged();
}

void TextField::setWidth(double w) {
    // The scale is divided out: a width of 200 at scaleX 2 makes a box 100 wide. A mirrored field
    // counts the same, and a zero scale leaves the box alone.
    double s = std::abs(scaleX());
    if (s > 0) setBoxSize(w / s, boxHeight_);
}

void TextField::setHeight(double h) {
    double s = std::abs(scaleY());
    if (s > 0) setBoxSize(boxWidth_, h / s);
}

const TextLayoutResult& TextField::layout() const {
    if (dirty_) {
        layout_ = TextLayout::layout(text_, format_, boxWidth_, wordWrap_, multiline_);
        dirty_ = false;
    }
    return layout_;
}

Rectangle TextField::ownBoundsUnder(const Matrix& m) const {
    return m.transformRect({0, 0, boxWidth_, boxHeight_});
}

bool TextField::ownHitLocal(const Point& p) const {
    return p.x >= 0 && p.y >= 0 && p.x < boxWidth_ && p.y < boxHeight_;
}

bool TextField::ownHitBox(Box& box) const {
    box.add({0, 0});
    box.add({boxWidth_, boxHeight_});
    return true;
}

}  // namespace platform
