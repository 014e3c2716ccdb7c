#pragma once

#include <string>

namespace engine {

// A place on a clip's timeline as the rules write it: a 1-based frame number or a frame label.
class FramePos {
  public:
    FramePos() = default;  // frame 1
    FramePos(int frame) : frame_(frame) {}
    FramePos(const char* label) : label_(label ? label : ""), isLabel_(true) {}
    FramePos(std::string label) : label_(std::move(label)), isLabel_(true) {}

    bool isLabel() const { return isLabel_; }
    bool isNumber() const { return !isLabel_; }
    int number() const { return frame_; }
    const std::string& label() const { return label_; }

    // Does a clip standing on this frame, with this label on exactly that frame ("" when the frame
    // carries none), stand on this position? A frame without a label of its own matches no label.
    bool matches(int currentFrame, const std::string& labelOnFrame) const {
        if (!isLabel_) return currentFrame == frame_;
        return !labelOnFrame.empty() && labelOnFrame == label_;
    }

    bool operator==(const FramePos& o) const {
        return isLabel_ == o.isLabel_ && (isLabel_ ? label_ == o.label_ : frame_ == o.frame_);
    }
    bool operator!=(const FramePos& o) const { return !(*this == o); }

  private:
    int frame_ = 1;
    std::string label_;
    bool isLabel_ = false;
};

}  // namespace engine
