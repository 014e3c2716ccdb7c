#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextLayout.h"

namespace platform {

// A text field: text in DejaVu Sans (regular or bold) in a box of a given size. The box is what
// measures and what takes the pointer; the text is laid out inside it with a 2-pixel gutter
// (TextLayout), and textWidth/textHeight give the measured size of the laid-out text.
// Setting width or height changes the box, not the scale.
class TextField : public DisplayObject {
  public:
    TextField();
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    std::uint32_t textColor() const { return color_; }
    void setTextColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
    double size() const { return format_.size; }
    void setSize(double pixels);
    bool bold() const { return format_.bold; }
    void setBold(bool bold);
    TextAlign align() const { return format_.align; }
    void setAlign(TextAlign align);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline);
    const TextFormat& format() const { return format_; }

    // The box, in the field's own coordinates.
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setBoxSize(double w, double h);
    void setWidth(double w) override;
    void setHeight(double h) override;

    double textWidth() const { return layout().textWidth; }
    double textHeight() const { return layout().textHeight; }
    // The lines as every renderer must draw them.
    const TextLayoutResult& layout() const;

    Rectangle ownBoundsUnder(const Matrix& m) const override;
    bool ownHitLocal(const Point& local) const override;
    bool ownHitBox(Box& box) const override;

  private:
    std::string text_;
    std::uint32_t color_ = 0x000000;
    TextFormat format_;
    bool wordWrap_ = false;
    bool multiline_ = false;
    double boxWidth_ = 100, boxHeight_ = 100;
    mutable TextLayoutResult layout_;
    mutable bool dirty_ = true;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace platform
