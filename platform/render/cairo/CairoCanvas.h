#pragma once

#include <vector>

#include "platform/render/Canvas.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// The canvas on a cairo image surface (ARGB32, premultiplied: the same words as SDL's ARGB8888).
// Text is drawn with FreeType from the bundled DejaVu files, hint metrics off, so glyphs sit where
// the platform's own metrics put them.
class CairoCanvas : public Canvas {
  public:
    // Draws on the surface, which must outlive the canvas.
    explicit CairoCanvas(cairo_surface_t* surface);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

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

    cairo_t* context() const { return cr_; }

  private:
    struct State {
        double alpha = 1;
        bool smooth = true;
    };
    void setSource(const Rgba& color);
    cairo_t* cr_;
    int width_, height_;
    bool valid_ = true;  // the current transform can be drawn through (cairo refuses singular ones)
    State state_;
    std::vector<State> saved_;
    std::vector<bool> savedValid_;
};

}  // namespace platform
