/*
 * Answers which object lies under a stage point, as a reference for the real pick. targetAt starts
 * pick at the stage; pick walks the children from last to first and applies the mouse flags, hit
 * areas and masks. The geometry is left to hitShape, which tests a whole branch, and ownHit, which
 * tests one object without its children. Both take points in the object's own coordinates, so
 * callers convert from the stage with globalToLocal first.
 */
#pragma once

// Picking and shape hit tests done the slow way, straight from the rules: every object's matrix
// is worked out afresh from its position, scale and rotation, every leaf climbs to the stage for
// its own point, and every segment of every drawing is looked at. Nothing is cached and nothing is
// skipped by boxes, so the real pick must give exactly the same answers.

#include <algorithm>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace brute {

using platform::Container;
using platform::DisplayObject;
using platform::Graphics;
using platform::Matrix;
using platform::Point;

inline Matrix matrixOf(const DisplayObject& o) {
    return Matrix::compose(o.x(), o.y(), o.scaleX(), o.scaleY(), o.rotation());
}

inline bool isStage(const DisplayObject* o) {
    return dynamic_cast<const platform::Stage*>(o) != nullptr;
}

// The object's own matrix applies first, then each parent's outwards. With x 10 inside a parent at
// x 100 and scale 2, the local origin lands at 120. The stage's own matrix is left out, so global
// means stage coordinates.
inline Matrix concatenated(const DisplayObject& o) {
    Matrix m = isStage(&o) ? Matrix() : matrixOf(o);
    for (const DisplayObject* p = o.parent(); p && !isStage(p); p = p->parent()) m = m.then(matrixOf(*p));
    return m;
}

inline Point globalToLocal(const DisplayObject& o, const Point& p) {
    return concatenated(o).inverted().apply(p);
}

inline Point localToGlobal(const DisplayObject& o, const Point& p) {
    return concatenated(o).apply(p);
}

// Projects p onto the line and clamps to the ends. For a (0,0), b (10,0) and p (13,4), t is 1.3,
// clamped to 1, and the result is 9 + 16 = 25. A segment of no length gives the distance to a,
// which single-point contours rely on.
inline double squaredDistanceToSegment(const Point& p, const Point& a, const Point& b) {
    Point ab = b - a;
    double len2 = ab.x * ab.x + ab.y * ab.y;
    double t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    Point d = p - (a + ab * t);
    return d.x * d.x + d.y * d.y;
}

// Counts the edges crossed by a ray going right from p. Each contour is treated as closed, since j
// starts at the last point. Inside two nested contours of the same direction there are 2 crossings
// but a winding of 2 or -2, so the even-odd rule says outside and non-zero says inside.
inline bool insideContours(const std::vector<std::vector<Point>>& contours, const Point& p, bool nonZero) {
    int winding = 0;
    int crossings = 0;
    for (const auto& c : contours) {
        std::size_t n = c.size();
        if (n < 3) continue;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = c[j];
            const Point& b = c[i];
            // Counting only one end as above the ray makes a corner lying exactly on it count once
            // where the outline passes through. Level edges never get in, so the division below
            // cannot be by zero.
            if ((a.y > p.y) != (b.y > p.y)) {
                double xCross = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
                if (p.x < xCross) {
                    ++crossings;
                    winding += (b.y > a.y) ? 1 : -1;
                }
            }
        }
    }
    return nonZero ? winding != 0 : (crossings & 1) != 0;
}

inline bool hitDrawing(const Graphics& g, const Point& p) {
    for (const auto& path : g.paths()) {
        if (path.fill && insideContours(path.contours, p, path.nonZero)) return true;
        if (!path.stroke) continue;
        // Thickness is halved in the drawing's own coordinates, so a stroke grows with the
        // object's scale. Squared values are compared to spare the root: thickness 6 reaches
        // squared distance 9.
        const double half = path.stroke->thickness / 2;
        const double half2 = half * half;
        for (std::size_t ci = 0; ci < path.contours.size(); ++ci) {
            const auto& c = path.contours[ci];
            for (std::size_t i = 1; i < c.size(); ++i)
                if (squaredDistanceToSegment(p, c[i - 1], c[i]) <= half2) return true;
            // Unlike a fill, a stroke has its closing edge only when the contour is marked closed.
            // With two points that edge would be the segment already tested.
            if (path.contourClosed[ci] && c.size() > 2 &&
                squaredDistanceToSegment(p, c.back(), c.front()) <= half2)
                return true;
            if (c.size() == 1 && squaredDistanceToSegment(p, c[0], c[0]) <= half2) return true;
        }
    }
    return false;
}

inline bool ownHit(const DisplayObject& o, const Point& local) {
    if (auto* c = dynamic_cast<const Container*>(&o))
        return c->graphicsIfAny() && hitDrawing(*c->graphicsIfAny(), local);
    if (auto* s = dynamic_cast<const platform::Shape*>(&o)) return hitDrawing(s->drawing(), local);
    return o.ownHitLocal(local);  // bitmaps and text fields: a rectangle
}

// The visibility and mask of o itself are not looked at, only those of its descendants, so masks
// and hit areas can be tested with this too.
inline bool hitShape(const DisplayObject& o, const Point& local) {
    if (ownHit(o, local)) return true;
    auto* c = dynamic_cast<const Container*>(&o);
    if (!c) return false;
    for (const auto& k : c->children()) {
        if (!k->visible() || k->isMask()) continue;
        Point inChild = matrixOf(*k).inverted().apply(local);
        // A mask may hang anywhere in the tree, so the point goes up to the stage and down again
        // into the mask's own coordinates.
        if (k->mask() && !hitShape(*k->mask(), globalToLocal(*k->mask(), localToGlobal(*c, local)))) continue;
        if (hitShape(*k, inChild)) return true;
    }
    return false;
}

// A mask on any ancestor also cuts the object off, but visibility is not considered.
inline bool hitTestPoint(const DisplayObject& o, const Point& global) {
    for (const DisplayObject* n = &o; n; n = n->parent())
        if (n->mask() && !hitShape(*n->mask(), globalToLocal(*n->mask(), global))) return false;
    return hitShape(o, globalToLocal(o, global));
}

inline DisplayObject* pick(DisplayObject& o, const Point& global) {
    if (!o.visible() || o.isMask()) return nullptr;
    if (o.mask() && !hitShape(*o.mask(), globalToLocal(*o.mask(), global))) return nullptr;
    auto* c = dynamic_cast<Container*>(&o);
    if (!c) {
        // A leaf that is not interactive is still returned, so that its container can claim the
        // press.
        if (o.isInteractive() && !o.mouseEnabled()) return nullptr;
        return ownHit(o, globalToLocal(o, global)) ? &o : nullptr;
    }
    const auto& area = c->hitArea();
    // A hit area adds to what the container catches: when it is missed, the children and the
    // drawing still get their turn.
    if (area && c->mouseEnabled() && hitShape(*area, globalToLocal(*area, global))) return c;
    // With mouseChildren off, a hit anywhere in the branch counts for the container itself.
    if (!c->mouseChildren())
        return c->mouseEnabled() && hitShape(*c, globalToLocal(*c, global)) ? c : nullptr;
    for (int i = c->numChildren() - 1; i >= 0; --i) {
        DisplayObject* k = c->children()[static_cast<std::size_t>(i)].get();
        // The hit area has been tested above and must not become a target as a child.
        if (k == area.get()) continue;
        DisplayObject* r = pick(*k, global);
        if (!r) continue;
        if (r->isInteractive()) return r;
        // If the container takes no mouse input either, the hit is dropped and the search goes on
        // with the children beneath.
        if (c->mouseEnabled()) return c;
    }
    return c->mouseEnabled() && ownHit(*c, globalToLocal(*c, global)) ? c : nullptr;
}

// What a press at this point of the stage targets.
inline DisplayObject* targetAt(platform::Stage& stage, const Point& p) {
    DisplayObject* t = pick(stage, p);
    return t ? t : &stage;
}

// The corners of every drawing in the branch, in the given object's coordinates, the branch in
// order (an object before its children).
inline void cornersOf(const DisplayObject& o, const DisplayObject& space, std::vector<Point>& out) {
    // Stays null for bitmaps, text fields and containers without a drawing, which add no corners.
    const Graphics* g = nullptr;
    if (auto* c = dynamic_cast<const Container*>(&o)) g = c->graphicsIfAny();
    if (auto* s = dynamic_cast<const platform::Shape*>(&o)) g = &s->drawing();
    if (g)
        for (const auto& path : g->paths())
            for (const auto& contour : path.contours)
                for (const auto& p : contour) out.push_back(globalToLocal(space, localToGlobal(o, p)));
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (const auto& k : c->children()) cornersOf(*k, space, out);
}

}  // namespace brute
