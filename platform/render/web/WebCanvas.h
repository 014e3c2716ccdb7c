#pragma once

#include <vector>

#include "platform/render/Canvas.h"

namespace platform {

class WebLayer;

// The canvas on a Canvas 2D context of the page: the page's canvas element, or a layer's
// offscreen canvas. Calls map one to one onto the context's, except that path operations are
// gathered and sent over in one go when something draws with them.
class WebCanvas : public Canvas {
  public:
    // Draws on the context of this number (see CanvasJs.h); a layer passes itself, so that it
    // knows when its pixels have to be fetched again.
    WebCanvas(int contextId, int width, int height, WebLayer* owner = nullptr);
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void save() override;
    void restore() override;
    void setTransform(const Matrix& m) override;
    void setGlobalAlpha(double alpha) override;
    void setCompositeOperation(CompositeOp op) override;
    void setImageSmoothing(bool smooth) override;
    void clear(const Rgba& color) override;
    void beginPath() override;
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void quadraticCurveTo(double cx, double cy, double x, double y) override;
    void bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) override;
    void closePath() override;
    void rect(double x, double y, double w, double h) override;
    void fill(const Rgba& color, FillRule rule) override;
    void stroke(const StrokeStyle& style) override;
    void clip(FillRule rule) override;
    void fillText(const TextLine& line, const TextFormat& format, const Rgba& color) override;
    void drawLayer(const Layer& layer, double alpha) override;

    int contextId() const { return id_; }
    // The page resized its canvas element to this many pixels; the context state starts afresh.
    void setSize(int width, int height);

  private:
    struct State {
        bool valid = true;     // the transform can be drawn through (no singular or broken matrix)
        bool clipped = false;  // a clip is set
    };
    void op(double code, std::initializer_list<double> numbers);
    void sendPath();
    void drew();

    int id_;
    int width_, height_;
    WebLayer* owner_;
    State state_;
    std::vector<State> saved_;
    std::vector<double> path_;  // operations not yet sent
};

}  // namespace platform
