#pragma once

#include <cstdint>
#include <string>

#include "platform/display/Container.h"

namespace platform {

enum class StageScaleMode { NoScale, ShowAll, ExactFit, NoBorder };
enum class StageAlign { TopLeft, Top, Center };
enum class InputMode { None, TouchPoint, Gesture };

// The root of the display list. Its size is the window's (or page's) size in pixels; the host
// calls setSize() and the stage sends RESIZE. Pointer input arrives through pointerDown/Move/Up
// in stage pixels, from the host or from a test.
class Stage : public Container {
  public:
    Stage(int width = 1024, int height = 768);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Sends RESIZE when the size changes.
    void setSize(int width, int height);

    StageScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(StageScaleMode m) { scaleMode_ = m; }
    StageAlign align() const { return align_; }
    void setAlign(StageAlign a) { align_ = a; }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps > 0 ? fps : 30; }
    InputMode inputMode() const { return inputMode_; }
    void setInputMode(InputMode m) { inputMode_ = m; }

    // The last pointer position in stage pixels.
    double pointerX() const { return pointerX_; }
    double pointerY() const { return pointerY_; }
    bool pointerIsDown() const { return pointerDown_; }

    // Pointer input, in stage pixels.
    void pointerDown(double x, double y, int pointId = 0);
    void pointerMove(double x, double y, int pointId = 0);
    void pointerUp(double x, double y, int pointId = 0);
    // The object a press at this point would target (the stage when nothing else is hit).
    DisplayObject* targetAt(double x, double y);
    // Looks again at what lies under the resting pointer and sends over and out (and roll over
    // and out) when that changed because the display list changed under it. The stage loop calls
    // it once a frame, before drawing. It picks nothing while nobody listens for those events or
    // before the pointer has been seen.
    void refreshHover();

    // Focus of the application: sends ACTIVATE or DEACTIVATE when it changes.
    void setActive(bool active);
    bool active() const { return active_; }

    // The stage's own transform never changes.
    void setScaleX(double) override {}
    void setScaleY(double) override {}
    void setWidth(double) override {}
    void setHeight(double) override {}

  private:
    void updateHover(DisplayObject* target, double x, double y, int pointId);
    int width_, height_;
    StageScaleMode scaleMode_ = StageScaleMode::ShowAll;
    StageAlign align_ = StageAlign::Center;
    InputMode inputMode_ = InputMode::None;
    std::uint32_t color_ = 0x000000;
    double frameRate_ = 30;
    double pointerX_ = 0, pointerY_ = 0;
    bool pointerDown_ = false;
    bool pointerSeen_ = false;
    int pointId_ = 0;
    bool active_ = true;
    std::weak_ptr<DisplayObject> pressTarget_;
    std::weak_ptr<DisplayObject> hoverTarget_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace platform
