/*
 * Records drawing calls as paths of commands, and answers bounds and hit questions from polylines
 * made of them on demand. Drawing calls reach current(), which opens a path with a copy of the
 * present fill, stroke and winding rule if none is open, marks the polylines stale and tells the
 * owner. Style calls only close the open path, so the next drawing call starts another. Queries go
 * through paths(), which flattens again when dirty_ is set, so contours and boxes must be read
 * through it, not straight from paths_.
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"

namespace platform {
namespace {

// One segment per 3 units of length, within 4 to 64: 5 gives 4, 30 gives 10, 1000 gives 64. The
// length is in the drawing's own units, so a scaled-up drawing gets no finer curves.
int segmentsFor(double length) {
    return std::clamp(static_cast<int>(length / 3.0), 4, 64);
}

// Squared, so that the many stroke tests of a pick need no square root.
double squaredDistanceToSegment(const Point& p, const Point& a, const Point& b) {
    Point ab = b - a;
    double len2 = ab.x * ab.x + ab.y * ab.y;
    // A segment without length keeps t at 0 and measures to a; hitTest() relies on this for
    // contours of a single point.
    double t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    Point d = p - (a + ab * t);
    return d.x * d.x + d.y * d.y;
}

// Even-odd or non-zero inside test over all contours of a path.
bool insideContours(const std::vector<std::vector<Point>>& contours, const Point& p, bool nonZero) {
    int winding = 0;
    int crossings = 0;
    for (const auto& c : contours) {
        std::size_t n = c.size();
        if (n < 3) continue;
        // Starting j at the last point brings in the edge from last to first, so a contour fills
        // as closed even without closePath().
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = c[j];
            const Point& b = c[i];
            // An end exactly on the row counts as not below it, so a vertex shared by two edges is
            // not counted twice. Level edges never pass, which keeps the division from meeting a
            // zero.
            if ((a.y > p.y) != (b.y > p.y)) {
                double xCross = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
                if (p.x < xCross) {
                    ++crossings;
                    winding += (b.y > a.y) ? 1 : -1;
                }
            }
        }
    }
    // Inside two nested squares drawn in the same direction there are 2 crossings and a winding of
    // 2 or -2: a hole by even-odd, filled by non-zero.
    return nonZero ? winding != 0 : (crossings & 1) != 0;
}

// Rounding may put a fill's crossing a few units in the last place beyond its edge points; this
// is far more than that.
double roundingMargin(const Box& b) {
    return 1e-9 * (1 + b.reach());
}

}  // namespace

Graphics::Graphics(const Graphics& o)
    : cursor_(o.cursor_),
      contourStart_(o.contourStart_),
      fill_(o.fill_),
      stroke_(o.stroke_),
      nonZero_(o.nonZero_),
      open_(o.open_),
      paths_(o.paths_),
      dirty_(o.dirty_),
      version_(o.version_) {}

// owner_ is kept, not copied: the drawing still belongs to its own object, which is told that the
// content was replaced. dirty_ travels with paths_, so stale polylines stay marked as stale.
Graphics& Graphics::operator=(const Graphics& o) {
    if (this == &o) return *this;
    cursor_ = o.cursor_;
    contourStart_ = o.contourStart_;
    fill_ = o.fill_;
    stroke_ = o.stroke_;
    nonZero_ = o.nonZero_;
    open_ = o.open_;
    paths_ = o.paths_;
    dirty_ = o.dirty_;
    version_ = o.version_;
    if (owner_) owner_->drawingChanged();
    return *this;
}

void Graphics::changed() {
    version_.bump();
    if (owner_) owner_->drawingChanged();
}

// Styles go too, so drawing after this shows nothing until a fill or line style is set again.
// dirty_ can stay as it is, since no path is left to flatten.
void Graphics::clear() {
    paths_.clear();
    fill_.reset();
    stroke_.reset();
    open_ = false;
    nonZero_ = false;
    cursor_ = contourStart_ = Point();
    changed();
}

void Graphics::startPath() {
    Path p;
    p.fill = fill_;
    p.stroke = stroke_;
    p.nonZero = nonZero_;
    paths_.push_back(std::move(p));
    open_ = true;
}

Graphics::Path& Graphics::current() {
    if (!open_) startPath();
    dirty_ = true;
    // The owner is told before the caller adds its command, so drawingChanged() must not call
    // paths(): that would clear dirty_ and leave the new command unflattened.
    changed();
    return paths_.back();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    // The mask drops the top byte, so 0xFF336699 becomes 0x336699; opacity comes from alpha alone.
    fill_ = Fill{color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)};
    open_ = false;
}

void Graphics::endFill() {
    fill_.reset();
    open_ = false;
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, bool roundCaps,
                         bool roundJoins) {
    // Zero, negative, infinite and NaN thicknesses all remove the stroke, which keeps the margins
    // computed from it finite.
    if (thickness > 0 && std::isfinite(thickness))
        stroke_ = Stroke{thickness, color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0), roundCaps, roundJoins};
    else
        stroke_.reset();
    open_ = false;
}

void Graphics::setNonZeroFill(bool nonZero) {
    nonZero_ = nonZero;
    open_ = false;
}

void Graphics::moveTo(double x, double y) {
    // A move starts a new contour in the same path, so shapes drawn under one style are filled
    // together and can cut holes in each other.
    current().commands.push_back({Op::Move, {x, y}, {}, {}});
    cursor_ = contourStart_ = {x, y};
}

void Graphics::lineTo(double x, double y) {
    auto& p = current();
    // After a style change the new path goes on from the pen: a line to (10,0), a lineStyle() and
    // a line to (10,10) give a second path that starts at (10,0).
    if (p.commands.empty()) p.commands.push_back({Op::Move, cursor_, {}, {}});
    p.commands.push_back({Op::Line, {x, y}, {}, {}});
    cursor_ = {x, y};
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    auto& p = current();
    if (p.commands.empty()) p.commands.push_back({Op::Move, cursor_, {}, {}});
    p.commands.push_back({Op::Quad, {x, y}, {cx, cy}, {}});
    cursor_ = {x, y};
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    auto& p = current();
    if (p.commands.empty()) p.commands.push_back({Op::Move, cursor_, {}, {}});
    p.commands.push_back({Op::Cubic, {x, y}, {c1x, c1y}, {c2x, c2y}});
    cursor_ = {x, y};
}

void Graphics::closePath() {
    auto& p = current();
    p.commands.push_back({Op::Close, contourStart_, {}, {}});
    cursor_ = contourStart_;
}

void Graphics::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    closePath();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    if (eh < 0) eh = ew;
    // ew and eh are whole corner sizes, halved into radii and capped at half the side. For w 100,
    // h 40, ew 60 and a negative eh, rx is 30 and ry is 20.
    double rx = std::min(std::abs(ew) / 2, std::abs(w) / 2);
    double ry = std::min(std::abs(eh) / 2, std::abs(h) / 2);
    if (rx <= 0 || ry <= 0) {
        drawRect(x, y, w, h);
        return;
    }
    // Quarter ellipses as cubic arcs.
    const double k = 0.5522847498;
    double r = x + w, b = y + h;
    moveTo(x + rx, y);
    lineTo(r - rx, y);
    cubicCurveTo(r - rx + rx * k, y, r, y + ry - ry * k, r, y + ry);
    lineTo(r, b - ry);
    cubicCurveTo(r, b - ry + ry * k, r - rx + rx * k, b, r - rx, b);
    lineTo(x + rx, b);
    cubicCurveTo(x + rx - rx * k, b, x, b - ry + ry * k, x, b - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ry * k, x + rx - rx * k, y, x + rx, y);
    closePath();
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    const double k = 0.5522847498;
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    // For positive sizes this runs the same way round as drawRect() and drawRoundRect(), so
    // nesting them leaves a hole under even-odd but not under non-zero.
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ry * k, cx + rx * k, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - rx * k, cy + ry, cx - rx, cy + ry * k, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ry * k, cx - rx * k, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + rx * k, cy - ry, cx + rx, cy - ry * k, cx + rx, cy);
    closePath();
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawPolygon(const std::vector<Point>& points) {
    if (points.empty()) return;
    moveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i].x, points[i].y);
    closePath();
}

void Graphics::flatten(Path& path) const {
    path.contours.clear();
    path.contourClosed.clear();
    Point at;
    for (const auto& c : path.commands) {
        switch (c.op) {
            case Op::Move:
                path.contours.push_back({c.p});
                path.contourClosed.push_back(false);
                at = c.p;
                break;
            case Op::Line:
                // Needed when closePath() was the first call on a path: its command keeps lineTo()
                // from adding a move, so the contour starts where the close left the pen.
                // contourClosed must grow in step with contours.
                if (path.contours.empty()) path.contours.push_back({at}), path.contourClosed.push_back(false);
                path.contours.back().push_back(c.p);
                at = c.p;
                break;
            case Op::Quad: {
                if (path.contours.empty()) path.contours.push_back({at}), path.contourClosed.push_back(false);
                // The control polygon is never shorter than the curve, so it serves as a cheap
                // length estimate: (0,0), (30,0), (30,30) measures 60 and gives 20 segments.
                int n = segmentsFor(Point::distance(at, c.c1) + Point::distance(c.c1, c.p));
                for (int i = 1; i <= n; ++i) {
                    double t = double(i) / n, u = 1 - t;
                    path.contours.back().push_back(at * (u * u) + c.c1 * (2 * u * t) + c.p * (t * t));
                }
                at = c.p;
                break;
            }
            case Op::Cubic: {
                if (path.contours.empty()) path.contours.push_back({at}), path.contourClosed.push_back(false);
                int n = segmentsFor(Point::distance(at, c.c1) + Point::distance(c.c1, c.c2) +
                                    Point::distance(c.c2, c.p));
                for (int i = 1; i <= n; ++i) {
                    double t = double(i) / n, u = 1 - t;
                    path.contours.back().push_back(at * (u * u * u) + c.c1 * (3 * u * u * t) +
                                                   c.c2 * (3 * u * t * t) + c.p * (t * t * t));
                }
                at = c.p;
                break;
            }
            case Op::Close:
                // Only the flag is set; the first point is not repeated, so readers must add the
                // closing edge themselves.
                if (!path.contourClosed.empty()) path.contourClosed.back() = true;
                at = c.p;
                break;
        }
    }
    path.fillBox = path.pointBox = Box();
    bool finite = true;
    for (const auto& contour : path.contours) {
        for (const auto& pt : contour) {
            finite = finite && std::isfinite(pt.x) && std::isfinite(pt.y);
            path.pointBox.add(pt);
            if (contour.size() >= 3) path.fillBox.add(pt);
        }
    }
    // std::min and std::max drop a NaN here, which would leave a box that looks valid but is too
    // small. An infinite box rules out no point early.
    if (!finite) {
        const double inf = std::numeric_limits<double>::infinity();
        path.fillBox = path.pointBox = Box{-inf, -inf, inf, inf};
    }
}

const std::vector<Graphics::Path>& Graphics::paths() const {
    // Although const, the first call after a change rewrites the cached contours and boxes of
    // every path, so it must not run on two threads at once.
    if (dirty_) {
        for (auto& p : paths_) flatten(p);
        dirty_ = false;
    }
    return paths_;
}

bool Graphics::isEmpty() const {
    for (const auto& p : paths())
        if ((p.fill || p.stroke) && !p.commands.empty()) return false;
    return true;
}

Rectangle Graphics::boundsUnder(const Matrix& m) const {
    // The longer image of the two unit axes scales the stroke: under scaling (2, 3), a thickness
    // of 4 gives a margin of 6.
    double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    for (const auto& path : paths()) {
        if (!path.fill && !path.stroke) continue;
        double margin = path.stroke ? path.stroke->thickness * scale / 2 : 0;
        for (const auto& contour : path.contours) {
            for (const auto& pt : contour) {
                // Transforming each point, not a finished box, keeps the bounds tight under
                // rotation.
                Point q = m.apply(pt);
                if (!any) {
                    l = q.x - margin, r = q.x + margin, t = q.y - margin, b = q.y + margin;
                    any = true;
                } else {
                    l = std::min(l, q.x - margin), r = std::max(r, q.x + margin);
                    t = std::min(t, q.y - margin), b = std::max(b, q.y + margin);
                }
            }
        }
    }
    if (!any) return {};
    return {l, t, r - l, b - t};
}

bool Graphics::hitTest(const Point& p) const {
    for (const auto& path : paths()) {
        // Only the edges that the point's row crosses count, and only to its right: above, below
        // or right of the box, nothing counts; left of it, every edge counts, so each closed
        // contour crosses an even number of times and winds zero times.
        const Box& fb = path.fillBox;
        const double fm = roundingMargin(fb);
        // The y limits need no margin because edges are compared by their exact y, while xCross is
        // rounded.
        const bool fillMisses = p.y < fb.t || p.y >= fb.b || p.x > fb.r + fm || p.x < fb.l - fm;
        if (path.fill && !fillMisses && insideContours(path.contours, p, path.nonZero)) return true;
        if (path.stroke) {
            const double half = path.stroke->thickness / 2;
            const double half2 = half * half;
            // This quick test must never be stricter than the distance tests below, hence the
            // extra slack, which grows with the stroke.
            if (!path.pointBox.mayHold(p, half + roundingMargin(path.pointBox) * (1 + half))) continue;
            for (std::size_t ci = 0; ci < path.contours.size(); ++ci) {
                const auto& c = path.contours[ci];
                // Plain distance makes ends and joins round for hits, whatever roundCaps and
                // roundJoins say.
                for (std::size_t i = 1; i < c.size(); ++i)
                    if (squaredDistanceToSegment(p, c[i - 1], c[i]) <= half2) return true;
                // With two points the closing edge would only retrace the segment already tested.
                if (path.contourClosed[ci] && c.size() > 2 &&
                    squaredDistanceToSegment(p, c.back(), c.front()) <= half2)
                    return true;
                if (c.size() == 1 && squaredDistanceToSegment(p, c[0], c[0]) <= half2) return true;
            }
        }
    }
    return false;
}

// Grows the caller's box without resetting it, and returns false if nothing was added. The margins
// match those in hitTest(), so a finite point outside the box cannot be a hit.
bool Graphics::hitBox(Box& box) const {
    bool any = false;
    for (const auto& path : paths()) {
        if (path.fill && !path.fillBox.isEmpty()) {
            Box b = path.fillBox;
            b.inflate(roundingMargin(b));
            box.unite(b);
            any = true;
        }
        if (path.stroke && !path.pointBox.isEmpty()) {
            Box b = path.pointBox;
            const double half = path.stroke->thickness / 2;
            // With thickness 10 and a reach of 99, the box grows by 5 plus 6e-7.
            b.inflate(half + roundingMargin(b) * (1 + half));
            box.unite(b);
            any = true;
        }
    }
    return any;
}

}  // namespace platform
