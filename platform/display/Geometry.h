#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    Point() = default;
    Point(double px, double py) : x(px), y(py) {}

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(double s) const { return {x * s, y * s}; }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }
    double length() const { return std::hypot(x, y); }
    static double distance(const Point& a, const Point& b) { return (a - b).length(); }
};

// An axis-aligned rectangle. An empty rectangle (width or height <= 0) is the neutral element of
// unite(), so bounds of nested content can be folded together without special cases.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rectangle() = default;
    Rectangle(double rx, double ry, double w, double h) : x(rx), y(ry), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool intersects(const Rectangle& o) const {
        return !isEmpty() && !o.isEmpty() && o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom();
    }
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    Rectangle unite(const Rectangle& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rectangle& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// An axis-aligned box by its edges, for tests that must not round: it holds the points with
// l <= x <= r and t <= y <= b. A new box is empty; add() and unite() grow it.
struct Box {
    double l = std::numeric_limits<double>::infinity();
    double t = std::numeric_limits<double>::infinity();
    double r = -std::numeric_limits<double>::infinity();
    double b = -std::numeric_limits<double>::infinity();

    bool isEmpty() const { return !(l <= r && t <= b); }
    void add(const Point& p) {
        l = std::min(l, p.x), r = std::max(r, p.x);
        t = std::min(t, p.y), b = std::max(b, p.y);
    }
    void unite(const Box& o) {
        l = std::min(l, o.l), r = std::max(r, o.r);
        t = std::min(t, o.t), b = std::max(b, o.b);
    }
    void inflate(double d) { l -= d, t -= d, r += d, b += d; }
    // False only for a point that lies more than slack outside (never for one with a NaN in it).
    bool mayHold(const Point& p, double slack) const {
        return !(p.x < l - slack || p.x > r + slack || p.y < t - slack || p.y > b + slack);
    }
    // The largest magnitude of an edge (0 for an empty box).
    double reach() const {
        return isEmpty() ? 0
                         : std::max(std::max(std::abs(l), std::abs(r)), std::max(std::abs(t), std::abs(b)));
    }
};

// 2D affine transform. Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
        : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotationDegrees(double deg) {
        if (deg == 0) {
            // What the sine and cosine of a zero angle give, sign of the zero included.
            double z = std::signbit(deg) ? -0.0 : 0.0;
            return {1, z, -z, 1, 0, 0};
        }
        double r = deg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // scale, then rotate, then translate: the transform of a display object in its parent.
    static Matrix compose(double x, double y, double sx, double sy, double rotationDeg) {
        Matrix m = rotationDegrees(rotationDeg);
        return {m.a * sx, m.b * sx, m.c * sy, m.d * sy, x, y};
    }

    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point applyDelta(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

    // this then o: (this * o).apply(p) == o.apply(this->apply(p)).
    Matrix then(const Matrix& o) const {
        return {a * o.a + b * o.c,         a * o.b + b * o.d,         c * o.a + d * o.c,
                c * o.b + d * o.d,         tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
    }
    double determinant() const { return a * d - b * c; }
    bool invertible() const { return std::abs(determinant()) > 1e-12; }
    Matrix inverted() const {
        double det = determinant();
        if (std::abs(det) <= 1e-12) return {0, 0, 0, 0, -tx, -ty};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Bounding box of a rectangle after this transform.
    Rectangle transformRect(const Rectangle& r) const {
        if (r.isEmpty()) return {};
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    // Bounding box of a box after this transform.
    Box transformBox(const Box& r) const {
        Box out;
        if (r.isEmpty()) return out;
        out.add(apply({r.l, r.t}));
        out.add(apply({r.r, r.t}));
        out.add(apply({r.l, r.b}));
        out.add(apply({r.r, r.b}));
        return out;
    }
    bool operator==(const Matrix& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

}  // namespace platform
