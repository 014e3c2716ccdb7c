#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/ContentVersion.h"
#include "platform/display/Geometry.h"

namespace platform {

class DisplayObject;

// A vector drawing: filled and stroked paths, recorded in drawing order.
//
// beginFill / lineStyle / endFill start a new path with the current styles; drawing commands
// extend the path being recorded. drawRect, drawCircle and the other primitives add closed
// contours to it. Fills use the even-odd rule unless a path asks for non-zero.
class Graphics {
public:
    struct Fill {
        std::uint32_t color = 0;  // 0xRRGGBB
        double alpha = 1;
    };
    struct Stroke {
        double thickness = 1;
        std::uint32_t color = 0;
        double alpha = 1;
        bool roundCaps = true;
        bool roundJoins = true;
    };
    enum class Op : std::uint8_t { Move, Line, Quad, Cubic, Close };
    struct Command {
        Op op;
        Point p;       // end point
        Point c1, c2;  // control points (Quad uses c1)
    };
    struct Path {
        std::optional<Fill> fill;
        std::optional<Stroke> stroke;
        bool nonZero = false;
        std::vector<Command> commands;
        // Flattened contours (curves split into line segments); each contour is closed for fills.
        std::vector<std::vector<Point>> contours;
        std::vector<bool> contourClosed;
        // Around the points of the contours that can be filled (three points or more), and around
        // all points. A point that is not finite makes both boxes cover everything.
        Box fillBox, pointBox;
    };

    Graphics() = default;
    // A copy belongs to nobody until it is given to an object.
    Graphics(const Graphics& o);
    Graphics& operator=(const Graphics& o);

    void clear();
    void beginFill(std::uint32_t color, double alpha = 1);
    void endFill();
    // thickness <= 0 ends stroking.
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1, bool roundCaps = true,
                   bool roundJoins = true);
    void setNonZeroFill(bool nonZero);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void closePath();

    void drawRect(double x, double y, double w, double h);
    // ellipseWidth/ellipseHeight are the corner ellipse's diameters.
    void drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double w, double h);  // bounding box
    void drawPolygon(const std::vector<Point>& points);

    bool isEmpty() const;
    const std::vector<Path>& paths() const;
    // Changes whenever the drawing changes (for caches of rendered rasters); unique for the run,
    // and a copy has a number of its own.
    std::uint64_t version() const { return version_.value(); }

    // Bounds of what is drawn (stroke widths included) under a transform.
    Rectangle boundsUnder(const Matrix& m) const;
    // Does a fill or a stroke cover the point (local coordinates)?
    bool hitTest(const Point& p) const;
    // A box outside which hitTest is never true; false when nothing is drawn.
    bool hitBox(Box& box) const;

    // The display object that shows this drawing and hears of its changes (null: none).
    void setOwner(DisplayObject* owner) { owner_ = owner; }

private:
    Path& current();
    void changed();
    void startPath();
    void flatten(Path& path) const;
    Point cursor_;
    Point contourStart_;
    std::optional<Fill> fill_;
    std::optional<Stroke> stroke_;
    bool nonZero_ = false;
    bool open_ = false;  // a path is being recorded
    mutable std::vector<Path> paths_;
    mutable bool dirty_ = false;
    ContentVersion version_;
    DisplayObject* owner_ = nullptr;
};

}  // namespace platform
