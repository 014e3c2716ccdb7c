/*
 * Draws a display tree in software into a surface of premultiplied float RGBA pixels. Raster::draw
 * starts renderNode, which settles mask and filters and hands the node to renderContent; that
 * draws shapes, text and bitmaps, or goes back to renderNode for the children of a container.
 * Vector drawings and text become device-space contours that scan turns into rows of coverage,
 * which compositeRow blends into the target; bitmaps are sampled pixel by pixel. The matrix,
 * colour transform and opacity are multiplied on the way down, while Ctx carries the target and
 * the clip mask. visibleBounds and overlap draw into temporary surfaces and read the alpha back.
 */
#include "platform/display/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Font.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace platform {
namespace {

// Sub-scanlines per pixel row. Coverage is sampled in 16 steps vertically but measured exactly
// along x, so a near-horizontal edge shows steps of 1/16 and a vertical one does not.
constexpr int SUBSAMPLES = 16;
using Contours = std::vector<std::vector<Point>>;

// Coverage (0..1) over a rectangle of device pixels; 0 outside it. Drawings through the mask are
// clipped to the whole rectangle; the numbers are kept only over the part of it where some are
// not 0 (the kept rectangle), the rest being 0.
struct Mask {
    int left = 0, top = 0, width = 0, height = 0;
    int keptLeft = 0, keptTop = 0, keptWidth = 0, keptHeight = 0;
    std::vector<float> cov;  // over the kept rectangle
    float at(int x, int y) const {
        if (x < keptLeft || y < keptTop || x >= keptLeft + keptWidth || y >= keptTop + keptHeight) return 0;
        return cov[std::size_t(y - keptTop) * std::size_t(keptWidth) + std::size_t(x - keptLeft)];
    }
    // The kept numbers of row y from column keptLeft on (null for a row outside the kept rectangle).
    const float* keptRow(int y) const {
        if (y < keptTop || y >= keptTop + keptHeight) return nullptr;
        return &cov[std::size_t(y - keptTop) * std::size_t(keptWidth)];
    }
    // The whole rectangle kept.
    void keepAll() {
        keptLeft = left, keptTop = top, keptWidth = width, keptHeight = height;
        cov.assign(std::size_t(width) * std::size_t(height), 0.0f);
    }
};

// A colour ready for blending: r, g and b already contain a, so compositeRow scales all four by
// the coverage alone.
struct Paint {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

// What stays the same while one node is drawn. The pointers are borrowed: the surface and the mask
// must outlive each use of the Ctx, so masks are held in locals of the function that makes the
// copy.
struct Ctx {
    RasterSurface* target;
    const Mask* clip;   // null: nothing clips
    bool coverageOnly;  // drawing a mask: every drawn pixel counts fully, colours do not matter
    bool smoothing;
};

// A non-horizontal contour side stored top to bottom, so y0 < y1 holds. dir keeps the direction it
// had in the contour (1 for growing y, -1 for falling y), and dxdy is the change of x per unit of
// y.
struct Edge {
    double x0, y0, x1, y1, dxdy;
    int dir;
};

// Where a sub-scanline crosses an active edge.
struct Crossing {
    double x;
    int dir;
    const Edge* edge;
};

// Calls emit(y, x0, x1, coverage) for each pixel row that the contours cover within the clip
// rectangle [clipL, clipR) x [clipT, clipB); coverage[i] belongs to column x0 + i.
//
// The crossings of one sub-scanline are in nearly the order of the last one's, so they are kept
// from line to line and put in order by insertion; a row's sums are cleared and read only over
// the columns that its spans touched. Both give the very numbers of sorting every line afresh and
// reading whole rows: ties in x sort by direction alike, and outside the touched columns every
// sum is zero.
template <class Emit>
void scan(const Contours& contours, bool nonZero, int clipL, int clipT, int clipR, int clipB, Emit emit) {
    // A row is as wide as the picture at most and a sub-scanline crosses few edges: kept from
    // call to call.
    struct Scratch {
        std::vector<Crossing> active;
        std::vector<float> acc, diff, row;
    };
    // Shared by all calls of this instantiation on the thread, so emit must not start another scan
    // of the same kind, and must copy the coverage if it needs it after returning.
    thread_local Scratch scratch;
    std::vector<Edge> edges;
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    for (const auto& c : contours) {
        const std::size_t n = c.size();
        if (n < 2) continue;
        for (std::size_t i = 0; i < n; ++i) {
            const Point& a = c[i];
            // The last point joins back to the first, so an open contour is filled as if closed.
            const Point& b = c[i + 1 < n ? i + 1 : 0];
            if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
                continue;
            minX = std::min(minX, a.x), maxX = std::max(maxX, a.x);
            minY = std::min(minY, a.y), maxY = std::max(maxY, a.y);
            // A horizontal side never crosses a sub-scanline, and its slope would divide by zero.
            // Its point has already widened the bounds above.
            if (a.y == b.y) continue;
            Edge e = a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 0, 1} : Edge{b.x, b.y, a.x, a.y, 0, -1};
            e.dxdy = (e.x1 - e.x0) / (e.y1 - e.y0);
            edges.push_back(e);
        }
    }
    if (edges.empty()) return;
    // The bounds are compared with the clip as doubles first, so a drawing that starts far above
    // or left of the clip does not overflow the conversion to int.
    const int yStart = std::max(clipT, static_cast<int>(std::floor(std::max(minY, double(clipT)))));
    const int yEnd = std::min(clipB, static_cast<int>(std::ceil(std::min(maxY, double(clipB)))));
    const int xStart = std::max(clipL, static_cast<int>(std::floor(std::max(minX, double(clipL)))));
    const int xEnd = std::min(clipR, static_cast<int>(std::ceil(std::min(maxX, double(clipR)))));
    if (yStart >= yEnd || xStart >= xEnd) return;
    // An edge counts on the sub-scanlines sy with y0 <= sy < y1; one that lies wholly above the
    // first of the clip's or below its last never does.
    const double firstLine = yStart + 0.5 / SUBSAMPLES,
                 lastLine = (yEnd - 1) + (SUBSAMPLES - 0.5) / SUBSAMPLES;
    edges.erase(std::remove_if(edges.begin(), edges.end(),
                               [&](const Edge& e) { return e.y1 <= firstLine || e.y0 > lastLine; }),
                edges.end());
    if (edges.empty()) return;
    // Sorted by top end, so that next moves only forward as the sub-scanlines go down.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

    const int w = xEnd - xStart;
    std::vector<float>& acc = scratch.acc;
    std::vector<float>& diff = scratch.diff;
    std::vector<float>& row = scratch.row;
    // One slot beyond the columns, because a span that reaches the right edge ends at index w. row
    // is not cleared: its values are written before they are emitted.
    acc.assign(std::size_t(w) + 1, 0.0f);
    diff.assign(std::size_t(w) + 2, 0.0f);
    row.resize(std::size_t(w));
    std::vector<Crossing>& active = scratch.active;
    active.clear();
    std::size_t next = 0;
    const float weight = 1.0f / SUBSAMPLES;
    int lo = w + 1, hi = -1;  // the columns that this row's spans touched
    // Adds one sub-scanline's span. The end columns get their partial widths in acc, and the full
    // columns between them are marked by a step up and a step down in diff. From 2.25 to 5.5,
    // acc[2] gains 0.75/16, diff[3] gains 1/16, diff[5] loses 1/16 and acc[5] gains 0.5/16; the
    // running sum then gives columns 3 and 4 their 1/16.
    auto addSpan = [&](double xa, double xb) {
        xa = std::clamp(xa, double(xStart), double(xEnd)) - xStart;
        xb = std::clamp(xb, double(xStart), double(xEnd)) - xStart;
        if (xb <= xa) return;
        int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
        lo = std::min(lo, ia), hi = std::max(hi, ib);
        if (ia == ib) {
            acc[std::size_t(ia)] += float(xb - xa) * weight;
            return;
        }
        acc[std::size_t(ia)] += float(ia + 1 - xa) * weight;
        diff[std::size_t(ia) + 1] += weight;
        diff[std::size_t(ib)] -= weight;
        acc[std::size_t(ib)] += float(xb - ib) * weight;
    };
    auto before = [](const Crossing& a, const Crossing& b) {
        return a.x < b.x || (!(b.x < a.x) && a.dir < b.dir);
    };
    for (int y = yStart; y < yEnd; ++y) {
        bool any = false;
        for (int s = 0; s < SUBSAMPLES; ++s) {
            // Samples lie at the middle of each sub-scanline: for row 10 from 10.03125 to
            // 10.96875.
            const double sy = y + (s + 0.5) / SUBSAMPLES;
            // New edges come in before finished ones go out, so a short edge that lies between two
            // sub-scanlines is added and dropped on the same line. The x of 0 is a placeholder
            // until the crossings are computed below.
            while (next < edges.size() && edges[next].y0 <= sy) {
                active.push_back({0, edges[next].dir, &edges[next]});
                ++next;
            }
            // Half-open range: where one edge ends and the next begins on the same y, just one of
            // them counts, so the crossings stay paired. remove_if keeps the order of the rest,
            // which the insertion sort profits from.
            active.erase(std::remove_if(active.begin(), active.end(),
                                        [sy](const Crossing& c) { return c.edge->y1 <= sy; }),
                         active.end());
            if (active.empty()) continue;
            for (Crossing& c : active) c.x = c.edge->x0 + (sy - c.edge->y0) * c.edge->dxdy;
            for (std::size_t k = 1; k < active.size(); ++k) {
                if (!before(active[k], active[k - 1])) continue;
                Crossing moving = active[k];
                std::size_t j = k;
                do {
                    active[j] = active[j - 1];
                    --j;
                } while (j > 0 && before(moving, active[j - 1]));
                active[j] = moving;
            }
            int winding = 0;
            for (std::size_t k = 0; k + 1 < active.size(); ++k) {
                winding += active[k].dir;
                // With two nested squares wound alike, the directions are 1, 1, -1, -1 and the
                // winding runs 1, 2, 1: non-zero fills all three gaps. Even-odd fills the gaps
                // after the first and third crossing and leaves the middle one as a hole.
                bool inside = nonZero ? winding != 0 : ((k + 1) & 1) != 0;
                if (inside) {
                    addSpan(active[k].x, active[k + 1].x);
                    any = true;
                }
            }
        }
        // Spans may have existed and yet been clamped away entirely; then nothing was added and
        // nothing needs clearing.
        if (!any || hi < 0) continue;
        float run = 0;
        int first = -1, last = -1;
        // hi can be w when a span ends exactly on the right edge. That slot has no pixel, so
        // reading stops before it, but the clearing below includes it.
        const int end = std::min(hi, w - 1);
        for (int i = lo; i <= end; ++i) {
            run += diff[std::size_t(i)];
            float c = std::clamp(acc[std::size_t(i)] + run, 0.0f, 1.0f);
            // A rounding remainder counts as no coverage, so that the emitted range does not begin
            // or end on it.
            if (c < 1e-6f) c = 0;
            row[std::size_t(i)] = c;
            if (c > 0) {
                if (first < 0) first = i;
                last = i;
            }
        }
        std::fill(acc.begin() + lo, acc.begin() + hi + 1, 0.0f);
        std::fill(diff.begin() + lo, diff.begin() + hi + 1, 0.0f);
        lo = w + 1, hi = -1;
        // The range runs from the first to the last covered column; gaps inside it are passed on
        // with coverage 0.
        if (first >= 0) emit(y, xStart + first, xStart + last + 1, &row[std::size_t(first)]);
    }
}

// Source-over blending of one paint along a row, with premultiplied values. The columns must lie
// inside the surface, since they are not checked here. Opaque white at coverage 0.5 over opaque
// black gives sa = 0.5, colour 0.5 and alpha 0.5 + 1 * 0.5 = 1.
void compositeRow(RasterSurface& s, int y, int x0, int x1, const float* cov, const Paint& p,
                  const Mask* clip) {
    const float* clipRow = nullptr;
    if (clip) {
        // Beyond the kept numbers the clip is 0, and nothing is drawn there.
        clipRow = clip->keptRow(y);
        if (!clipRow) return;
        const int from = std::max(x0, clip->keptLeft), to = std::min(x1, clip->keptLeft + clip->keptWidth);
        if (from >= to) return;
        // Both pointers move to the new first column, so index i means the same pixel in coverage,
        // clip and surface.
        cov += from - x0;
        clipRow += from - clip->keptLeft;
        x0 = from, x1 = to;
    }
    float* d = s.pixel(x0, y);
    for (int i = 0, n = x1 - x0; i < n; ++i, d += 4) {
        float c = cov[i];
        if (clipRow) c *= clipRow[i];
        if (c <= 0) continue;
        const float sa = p.a * c;
        d[0] = p.r * c + d[0] * (1 - sa);
        d[1] = p.g * c + d[1] * (1 - sa);
        d[2] = p.b * c + d[2] * (1 - sa);
        d[3] = sa + d[3] * (1 - sa);
    }
}

// Fills contours given in device pixels. Limiting the scan to the surface and the clip's whole
// rectangle is what keeps compositeRow within the pixels.
void fillContours(const Contours& device, bool nonZero, const Paint& p, const Ctx& ctx) {
    RasterSurface& s = *ctx.target;
    int l = s.left, t = s.top, r = s.left + s.width, b = s.top + s.height;
    if (ctx.clip) {
        l = std::max(l, ctx.clip->left), t = std::max(t, ctx.clip->top);
        r = std::min(r, ctx.clip->left + ctx.clip->width), b = std::min(b, ctx.clip->top + ctx.clip->height);
    }
    scan(device, nonZero, l, t, r, b,
         [&](int y, int x0, int x1, const float* cov) { compositeRow(s, y, x0, x1, cov, p, ctx.clip); });
}

// Applies one channel of a colour transform. v and off are on the 0 to 255 scale and the result is
// 0 to 1: 200 * 0.5 + 20 = 120 becomes about 0.47.
float channel(double v, double mul, double off) {
    return float(std::clamp(v * mul + off, 0.0, 255.0) / 255.0);
}

// The colour transform works on the plain colour and alpha, then the node's opacity is multiplied
// in, then the channels are premultiplied. As the alpha offset is added before the opacity, it
// cannot make a node of opacity 0 visible. Alpha 1 with a multiplier of 0.5 and opacity 0.5 gives
// A = 0.25, and full red becomes r = 0.25.
Paint paintFor(std::uint32_t rgb, double a, const ColorTransform& ct, double alpha, bool coverageOnly) {
    if (coverageOnly) return {1, 1, 1, 1};
    float A = float(std::clamp(a * 255 * ct.alphaMultiplier + ct.alphaOffset, 0.0, 255.0) / 255.0 * alpha);
    return {channel((rgb >> 16) & 0xFF, ct.redMultiplier, ct.redOffset) * A,
            channel((rgb >> 8) & 0xFF, ct.greenMultiplier, ct.greenOffset) * A,
            channel(rgb & 0xFF, ct.blueMultiplier, ct.blueOffset) * A, A};
}

// The longer of the two transformed unit axes. It only decides how finely stroke discs are
// divided, so the larger stretch is the one that matters.
double matrixScale(const Matrix& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

// Shoelace sum. The square (0,0), (1,0), (1,1), (0,1) gives +1 and the reverse order -1. For an
// empty polygon the loop does not run.
double signedArea(const std::vector<Point>& poly) {
    double a = 0;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        a += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
    return a / 2;
}

// Pieces of a stroke all wind the same way, so that a non-zero fill of all of them is their union.
void addOriented(Contours& out, std::vector<Point> poly) {
    if (poly.size() < 3) return;
    if (signedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
    out.push_back(std::move(poly));
}

// Cosine and sine of the corners of a disc of so many segments, worked out once per count.
const std::vector<Point>& unitCircle(int segments) {
    // Kept per thread and indexed by segment count. Growing the outer vector moves the inner ones,
    // so a returned reference must not be held across a call with a larger count.
    thread_local std::vector<std::vector<Point>> circles;
    if (circles.size() <= std::size_t(segments)) circles.resize(std::size_t(segments) + 1);
    std::vector<Point>& corners = circles[std::size_t(segments)];
    if (corners.empty())
        for (int i = 0; i < segments; ++i) {
            double t = 2 * M_PI * i / segments;
            corners.emplace_back(std::cos(t), std::sin(t));
        }
    return corners;
}

void addDisc(Contours& out, const Point& c, double r, int segments) {
    std::vector<Point> poly;
    poly.reserve(std::size_t(segments));
    for (const Point& u : unitCircle(segments)) poly.emplace_back(c.x + r * u.x, c.y + r * u.y);
    addOriented(out, std::move(poly));
}

// The outline of a stroke in local coordinates: a band around each segment, discs at round
// joins and caps, wedges at plain joins.
void strokeOutline(std::vector<Point> pts, bool closed, const Graphics::Stroke& st, double deviceScale,
                   Contours& out) {
    // Half the width, laid off to each side of the line. Since the outline is built in local
    // coordinates and transformed later, a matrix that scales or skews does the same to the
    // stroke's width.
    const double h = st.thickness / 2;
    if (pts.empty() || h <= 0) return;
    // A repeated start point would add a segment of length 0 with no direction, and the join there
    // would lack a usable normal.
    if (closed && pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
    // Sides of about 1.5 device pixels, within 8 and 128. A thickness of 10 at scale 2 gives 2 *
    // pi * 5 * 2 / 1.5, which is 41.9, so 42 segments.
    const int discSegments =
        std::clamp(static_cast<int>(std::ceil(2 * M_PI * h * deviceScale / 1.5)), 8, 128);
    // A single point has no direction: with round caps it is a dot, otherwise nothing.
    if (pts.size() == 1) {
        if (st.roundCaps) addDisc(out, pts[0], h, discSegments);
        return;
    }
    const std::size_t n = pts.size();
    const std::size_t segs = closed ? n : n - 1;
    std::vector<Point> normals(segs);
    for (std::size_t i = 0; i < segs; ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % n];
        Point d = b - a;
        double len = d.length();
        // The unit vector perpendicular to the segment. A segment of length 0 gets a zero normal
        // and no band, which avoids dividing by zero.
        normals[i] = len > 0 ? Point(-d.y / len, d.x / len) : Point();
        if (len > 0)
            addOriented(out,
                        {a + normals[i] * h, b + normals[i] * h, b - normals[i] * h, a - normals[i] * h});
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Just an open contour has caps. In a closed one, the first and last points are joins like
        // the others.
        bool end = !closed && (i == 0 || i == n - 1);
        if (end) {
            if (st.roundCaps) addDisc(out, pts[i], h, discSegments);
            continue;
        }
        if (st.roundJoins) {
            addDisc(out, pts[i], h, discSegments);
        } else {
            // n1 belongs to the segment that arrives at the point and n2 to the one that leaves
            // it. In a closed contour of four points, point 0 uses segments 3 and 0.
            const Point& n1 = normals[(i + segs - 1) % segs];
            const Point& n2 = normals[i % segs];
            // Which side has the gap depends on the turn, so a wedge goes on both. The overlap
            // does no harm, because the non-zero fill counts covered ground once.
            addOriented(out, {pts[i], pts[i] + n1 * h, pts[i] + n2 * h});
            addOriented(out, {pts[i], pts[i] - n1 * h, pts[i] - n2 * h});
        }
    }
}

Contours transformed(const Contours& local, const Matrix& m) {
    Contours out(local.size());
    for (std::size_t i = 0; i < local.size(); ++i) {
        out[i].reserve(local[i].size());
        for (const auto& p : local[i]) out[i].push_back(m.apply(p));
    }
    return out;
}

// Draws the paths in recorded order, each with its fill first, so that the stroke lies over the
// fill's edge.
void renderGraphics(const Graphics& g, const Matrix& m, const ColorTransform& ct, double alpha,
                    const Ctx& ctx) {
    const double scale = matrixScale(m);
    for (const auto& path : g.paths()) {
        if (path.fill) {
            fillContours(transformed(path.contours, m), path.nonZero,
                         paintFor(path.fill->color, path.fill->alpha, ct, alpha, ctx.coverageOnly), ctx);
        }
        if (path.stroke) {
            // The strokes of all contours of the path go into one outline and are filled at once.
            // A stroke of alpha 0.5 that crosses itself thus stays at 0.5 there instead of
            // building up to 0.75.
            Contours outline;
            for (std::size_t i = 0; i < path.contours.size(); ++i)
                strokeOutline(path.contours[i], path.contourClosed[i], *path.stroke, scale, outline);
            fillContours(transformed(outline, m), true,
                         paintFor(path.stroke->color, path.stroke->alpha, ct, alpha, ctx.coverageOnly), ctx);
        }
    }
}

// Turns contours into a Mask over the given rectangle. Needs two steps, because the kept rectangle
// is known only when the scan has finished.
Mask coverageOf(const Contours& device, bool nonZero, int l, int t, int r, int b) {
    Mask m{l, t, std::max(0, r - l), std::max(0, b - t), 0, 0, 0, 0, {}};
    // The rows as the scan gives them, then kept over the rectangle that they span.
    struct Span {
        int y, x0, x1;
        // An offset and not a pointer, since values may move as it grows.
        std::size_t at;
    };
    std::vector<Span> spans;
    std::vector<float> values;
    int kl = std::numeric_limits<int>::max(), kr = std::numeric_limits<int>::min();
    scan(device, nonZero, l, t, r, b, [&](int y, int x0, int x1, const float* cov) {
        spans.push_back({y, x0, x1, values.size()});
        values.insert(values.end(), cov, cov + (x1 - x0));
        kl = std::min(kl, x0), kr = std::max(kr, x1);
    });
    // Nothing covered: the kept rectangle stays empty, so a drawing through this mask leaves no
    // pixel.
    if (spans.empty()) return m;
    m.keptLeft = kl, m.keptWidth = kr - kl;
    // The scan gives rows from top to bottom, so the first and last span bound the height; rows it
    // passed over stay 0. Row 3 with columns 2 to 5 and row 5 with columns 4 to 8 give a kept
    // rectangle at (2, 3), 7 wide and 3 high, and row 5 starts at index 2 * 7 + 2 = 16.
    m.keptTop = spans.front().y, m.keptHeight = spans.back().y + 1 - spans.front().y;
    m.cov.assign(std::size_t(m.keptWidth) * std::size_t(m.keptHeight), 0.0f);
    for (const Span& sp : spans)
        std::copy(values.begin() + std::ptrdiff_t(sp.at),
                  values.begin() + std::ptrdiff_t(sp.at) + (sp.x1 - sp.x0),
                  m.cov.begin() + std::ptrdiff_t(std::size_t(sp.y - m.keptTop) * std::size_t(m.keptWidth) +
                                                 std::size_t(sp.x0 - kl)));
    return m;
}

// Multiplies two coverages. The result keeps a's rectangles even where b is 0, as at() gives 0
// outside b. A null b clips nothing.
Mask intersect(const Mask& a, const Mask* b) {
    if (!b) return a;
    Mask out = a;
    for (int y = 0; y < a.keptHeight; ++y)
        for (int x = 0; x < a.keptWidth; ++x)
            out.cov[std::size_t(y) * std::size_t(a.keptWidth) + std::size_t(x)] *=
                b->at(a.keptLeft + x, a.keptTop + y);
    return out;
}

// Places the glyph outlines along each line's baseline and fills them all together. With one
// non-zero fill, glyphs that touch or overlap are not painted twice, which would show in
// translucent text.
void renderText(const TextField& tf, const Matrix& m, const ColorTransform& ct, double alpha,
                const Ctx& ctx) {
    const TextLayoutResult& layout = tf.layout();
    if (layout.lines.empty()) return;
    const Font& font = Font::get(tf.bold());
    const double size = tf.size();
    Contours glyphs;
    for (const auto& line : layout.lines) {
        double pen = line.x;
        for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
            char32_t cp = line.glyphs[i];
            for (const auto& contour : font.outline(cp)) {
                std::vector<Point> c;
                c.reserve(contour.size());
                for (const auto& p : contour)
                    c.push_back(m.apply({pen + p.x * size, line.baseline + p.y * size}));
                glyphs.push_back(std::move(c));
            }
            pen += font.advance(cp, size);
            // Kerning depends on a pair, so the last glyph of a line has none.
            if (i + 1 < line.glyphs.size()) pen += font.kerning(cp, line.glyphs[i + 1], size);
        }
    }
    // Text shows only inside the field's box.
    Contours box = {{m.apply({0, 0}), m.apply({tf.boxWidth(), 0}), m.apply({tf.boxWidth(), tf.boxHeight()}),
                     m.apply({0, tf.boxHeight()})}};
    // The box is made into a mask and not a plain rectangle because m may rotate or skew it.
    // Multiplying by ctx.clip keeps a mask from further up in force.
    const RasterSurface& s = *ctx.target;
    Mask boxMask =
        intersect(coverageOf(box, false, s.left, s.top, s.left + s.width, s.top + s.height), ctx.clip);
    Ctx inBox = ctx;
    inBox.clip = &boxMask;
    fillContours(glyphs, true, paintFor(tf.textColor(), 1, ct, alpha, ctx.coverageOnly), inBox);
}

// Goes over the device pixels of the bitmap's transformed bounds and looks up each one in the
// bitmap through the inverse matrix. That leaves no holes when enlarging, but needs an invertible
// matrix.
void renderBitmap(const Bitmap& bm, const Matrix& m, const ColorTransform& ct, double alpha, const Ctx& ctx) {
    const BitmapData* data = bm.bitmapData().get();
    if (!data || data->width() <= 0 || data->height() <= 0 || !m.invertible()) return;
    RasterSurface& s = *ctx.target;
    Rectangle dev = m.transformRect(data->rect());
    int l = std::max(s.left, static_cast<int>(std::floor(dev.x)));
    int t = std::max(s.top, static_cast<int>(std::floor(dev.y)));
    int r = std::min(s.left + s.width, static_cast<int>(std::ceil(dev.right())));
    int b = std::min(s.top + s.height, static_cast<int>(std::ceil(dev.bottom())));
    const Matrix inv = m.inverted();
    const int w = data->width(), h = data->height();
    const bool smooth = bm.smoothing() || ctx.smoothing;
    auto texel = [&](int x, int y, double out[4]) {
        // Neighbours beyond the border repeat the border texel, so smoothing does not fade the
        // bitmap's edges.
        std::uint32_t p = data->getPixel32(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
        out[0] = (p >> 16) & 0xFF, out[1] = (p >> 8) & 0xFF, out[2] = p & 0xFF, out[3] = (p >> 24) & 0xFF;
    };
    for (int y = t; y < b; ++y) {
        for (int x = l; x < r; ++x) {
            Point uv = inv.apply({x + 0.5, y + 0.5});
            // A pixel belongs to the bitmap if its centre falls inside. The bounds are larger than
            // the bitmap when it is rotated, and its outline is not antialiased.
            if (uv.x < 0 || uv.y < 0 || uv.x >= w || uv.y >= h) continue;
            double px[4];
            if (smooth) {
                // Texel centres lie at halves, hence the shift. uv.x = 3.2 gives fx = 2.7, so x0 =
                // 2 and tx = 0.7: 30 percent of texel 2 and 70 percent of texel 3.
                double fx = uv.x - 0.5, fy = uv.y - 0.5;
                int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
                double tx = fx - x0, ty = fy - y0, q[4][4];
                texel(x0, y0, q[0]), texel(x0 + 1, y0, q[1]), texel(x0, y0 + 1, q[2]),
                    texel(x0 + 1, y0 + 1, q[3]);
                for (int k = 0; k < 4; ++k) {
                    // Interpolate premultiplied, so transparent neighbours do not bleed their colour.
                    auto pm = [&](int i) { return k == 3 ? q[i][3] : q[i][k] * q[i][3] / 255; };
                    px[k] = (pm(0) * (1 - tx) + pm(1) * tx) * (1 - ty) + (pm(2) * (1 - tx) + pm(3) * tx) * ty;
                }
                // Back to plain colour, as paintFor premultiplies itself. Midway between opaque
                // red and a transparent texel, red and alpha are both 127.5, which gives red 255
                // at half alpha.
                for (int k = 0; k < 3; ++k) px[k] = px[3] > 0 ? px[k] * 255 / px[3] : 0;
            } else {
                texel(static_cast<int>(uv.x), static_cast<int>(uv.y), px);
            }
            // Needed for masks too: with coverageOnly, paintFor ignores alpha, and a fully
            // transparent pixel would otherwise count as covered.
            if (px[3] <= 0) continue;
            std::uint32_t rgb = (std::uint32_t(px[0] + 0.5) << 16) | (std::uint32_t(px[1] + 0.5) << 8) |
                                std::uint32_t(px[2] + 0.5);
            Paint p = paintFor(rgb, px[3] / 255, ct, alpha, ctx.coverageOnly);
            float one = 1;
            compositeRow(s, y, x, x + 1, &one, p, ctx.clip);
        }
    }
}

// Averages over 2 * rx + 1 columns and then 2 * ry + 1 rows with a sliding sum, so the cost does
// not grow with the radius. Values outside the area count as 0. With rx = 1, the row 0 0 3 0 0
// becomes 0 1 1 1 0. A radius of 0 skips that direction.
void boxBlur(std::vector<float>& v, int w, int h, int rx, int ry) {
    std::vector<float> tmp(v.size());
    if (rx > 0) {
        for (int y = 0; y < h; ++y) {
            float* row = &v[std::size_t(y) * std::size_t(w)];
            double sum = 0;
            // Starts rx columns early so that the sum already holds columns 0 to rx when x reaches
            // 0. Results go to tmp because the original values are still needed when they leave
            // the window.
            for (int x = -rx; x < w + rx; ++x) {
                if (x + rx < w) sum += row[x + rx];
                if (x - rx - 1 >= 0) sum -= row[x - rx - 1];
                if (x >= 0 && x < w)
                    tmp[std::size_t(y) * std::size_t(w) + std::size_t(x)] = float(sum / (2 * rx + 1));
            }
        }
        v.swap(tmp);
    }
    if (ry > 0) {
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            for (int y = -ry; y < h + ry; ++y) {
                if (y + ry < h) sum += v[std::size_t(y + ry) * std::size_t(w) + std::size_t(x)];
                if (y - ry - 1 >= 0) sum -= v[std::size_t(y - ry - 1) * std::size_t(w) + std::size_t(x)];
                if (y >= 0 && y < h)
                    tmp[std::size_t(y) * std::size_t(w) + std::size_t(x)] = float(sum / (2 * ry + 1));
            }
        }
        v.swap(tmp);
    }
}

// Makes a glow from the layer's alpha and merges it with the drawing in place. The glow has its
// own colour and alpha; the node's colour transform does not touch them.
void applyGlow(RasterSurface& layer, const GlowFilter& g) {
    const int w = layer.width, h = layer.height;
    const std::size_t n = std::size_t(w) * std::size_t(h);
    std::vector<float> a(n);
    // An inner glow blurs the empty part instead, so it is strongest just inside the edges and
    // fades inwards.
    for (std::size_t i = 0; i < n; ++i) a[i] = g.inner ? 1 - layer.rgba[i * 4 + 3] : layer.rgba[i * 4 + 3];
    // A blur of 6 gives a radius of 3, a window of 7 pixels.
    const int rx = static_cast<int>(std::lround(g.blurX / 2)),
              ry = static_cast<int>(std::lround(g.blurY / 2));
    for (int pass = 0; pass < std::max(1, g.quality); ++pass) boxBlur(a, w, h, rx, ry);
    const float cr = ((g.color >> 16) & 0xFF) / 255.0f, cg = ((g.color >> 8) & 0xFF) / 255.0f,
                cb = (g.color & 0xFF) / 255.0f;
    for (std::size_t i = 0; i < n; ++i) {
        float* p = &layer.rgba[i * 4];
        // Strength is applied and capped before alpha: 0.3 at strength 2 and alpha 0.5 gives 0.6 *
        // 0.5 = 0.3, and alpha stays the upper limit.
        float ga = std::min(1.0f, a[i] * float(g.strength)) * float(g.alpha);
        if (!g.inner) {
            float keep = g.knockout ? 0.0f : 1.0f;
            float under = ga * (1 - p[3]);  // the glow shows beneath the drawing
            p[0] = p[0] * keep + cr * under;
            p[1] = p[1] * keep + cg * under;
            p[2] = p[2] * keep + cb * under;
            p[3] = p[3] * keep + under;
        } else {
            float t = ga;
            // Mixes the drawing towards the glow colour by t. The colour is scaled by p[3], so the
            // result stays premultiplied and within the drawing's shape; p[3] must therefore
            // change last.
            float base = g.knockout ? 0.0f : 1.0f - t;
            p[0] = p[0] * base + cr * p[3] * t;
            p[1] = p[1] * base + cg * p[3] * t;
            p[2] = p[2] * base + cb * p[3] * t;
            if (g.knockout) p[3] *= t;
        }
    }
}

// Lays a finished layer over the target. Both are addressed in the same device coordinates, so
// their origins may differ, and only the common area is visited.
void compositeLayer(RasterSurface& target, const RasterSurface& layer, const Mask* clip) {
    int l = std::max(target.left, layer.left), t = std::max(target.top, layer.top);
    int r = std::min(target.left + target.width, layer.left + layer.width);
    int b = std::min(target.top + target.height, layer.top + layer.height);
    for (int y = t; y < b; ++y) {
        for (int x = l; x < r; ++x) {
            const float* s = layer.pixel(x, y);
            float c = clip ? clip->at(x, y) : 1.0f;
            if (s[3] <= 0 || c <= 0) continue;
            float* d = target.pixel(x, y);
            float sa = s[3] * c;
            for (int k = 0; k < 3; ++k) d[k] = s[k] * c + d[k] * (1 - sa);
            d[3] = sa + d[3] * (1 - sa);
        }
    }
}

// Declared ahead because renderContent and renderNode call each other.
void renderNode(const DisplayObject& node, const Matrix& m, const ColorTransform& ct, double alpha,
                const Ctx& ctx);

// Draws what the node itself shows, without its mask or filters. Other kinds of node draw nothing.
void renderContent(const DisplayObject& node, const Matrix& m, const ColorTransform& ct, double alpha,
                   const Ctx& ctx) {
    if (auto* shape = dynamic_cast<const Shape*>(&node)) {
        renderGraphics(shape->drawing(), m, ct, alpha, ctx);
    } else if (auto* text = dynamic_cast<const TextField*>(&node)) {
        renderText(*text, m, ct, alpha, ctx);
    } else if (auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
        renderBitmap(*bitmap, m, ct, alpha, ctx);
    } else if (auto* container = dynamic_cast<const Container*>(&node)) {
        // A container's own drawing lies beneath its children, which follow in list order.
        if (const Graphics* g = container->graphicsIfAny()) renderGraphics(*g, m, ct, alpha, ctx);
        for (const auto& child : container->children()) {
            // A mask object is not drawn in its place in the tree; it takes effect through the
            // node that refers to it.
            if (!child->visible() || child->isMask()) continue;
            renderNode(*child, child->matrix().then(m), child->colorTransform().then(ct),
                       alpha * child->alpha(), ctx);
        }
    }
}

// Draws a node whose own transform, colour transform and opacity are already in m, ct, alpha.
void renderNode(const DisplayObject& node, const Matrix& m, const ColorTransform& ct, double alpha,
                const Ctx& ctx) {
    // A mask counts by its shape, so opacity 0 ends the work only in ordinary drawing.
    if (!ctx.coverageOnly && alpha <= 0) return;
    RasterSurface& target = *ctx.target;
    Ctx inner = ctx;
    Mask maskCoverage;
    // The mask may sit elsewhere in the tree, so its place is taken relative to this node and then
    // moved by m. With the mask at x = 30, the node at x = 10 and m shifting by 5, the mask lands
    // at 25.
    if (const auto& mask = node.mask()) {
        // The mask's own place, carried into this node's device space.
        Matrix maskToDevice = mask->concatenatedMatrix().then(node.concatenatedMatrix().inverted()).then(m);
        // As large as the target, so that the pixels of cover and the numbers of the mask match
        // index for index.
        RasterSurface cover(target.left, target.top, target.width, target.height);
        Ctx maskCtx{&cover, nullptr, true, false};
        // renderContent and not renderNode: a mask or filter set on the mask object itself is left
        // out.
        renderContent(*mask, maskToDevice, ColorTransform(), 1, maskCtx);
        maskCoverage = {cover.left, cover.top, cover.width, cover.height, 0, 0, 0, 0, {}};
        maskCoverage.keepAll();
        for (std::size_t i = 0; i < maskCoverage.cov.size(); ++i) maskCoverage.cov[i] = cover.rgba[i * 4 + 3];
        maskCoverage = intersect(maskCoverage, ctx.clip);
        // maskCoverage is declared outside this block because inner still points to it below.
        inner.clip = &maskCoverage;
    }
    // When a mask is being drawn, filters are passed over, so a glow does not widen it.
    if (node.filters().empty() || ctx.coverageOnly) {
        renderContent(node, m, ct, alpha, inner);
        return;
    }
    // Filters work on the node's finished drawing: draw it alone, filter, then lay it down.
    double margin = 0;
    // Room for the blur to spread: with blur 6 and quality 2 the margin is 12, while two passes of
    // radius 3 reach 6 pixels.
    for (const auto& f : node.filters())
        margin = std::max(margin, std::max(f.blurX, f.blurY) * std::max(1, f.quality));
    Rectangle area = node.boundsUnder(m);
    // The layer may extend past the target by the margin, so that a drawing just outside can still
    // glow into it.
    int l = std::max(target.left - int(margin), static_cast<int>(std::floor(area.x - margin)));
    int t = std::max(target.top - int(margin), static_cast<int>(std::floor(area.y - margin)));
    int r = std::min(target.left + target.width + int(margin),
                     static_cast<int>(std::ceil(area.right() + margin)));
    int b = std::min(target.top + target.height + int(margin),
                     static_cast<int>(std::ceil(area.bottom() + margin)));
    if (r <= l || b <= t) return;
    RasterSurface layer(l, t, r - l, b - t);
    // No clip here: the mask is applied when the layer is laid down, so it cuts the glow too and
    // the glow does not follow the mask's edge.
    Ctx layerCtx{&layer, nullptr, false, ctx.smoothing};
    renderContent(node, m, ct, alpha, layerCtx);
    // In list order, each filter working on the result of the one before.
    for (const auto& f : node.filters()) applyGlow(layer, f);
    compositeLayer(target, layer, inner.clip);
}

// Removes the alpha part of a colour transform, so that overlap also counts an object that this
// transform fades out.
ColorTransform opaque(ColorTransform ct) {
    ct.alphaMultiplier = 1;
    ct.alphaOffset = 0;
    return ct;
}

}  // namespace

// Negative sizes become 0, and the pixels start fully transparent.
RasterSurface::RasterSurface(int l, int t, int w, int h)
    : left(l),
      top(t),
      width(std::max(0, w)),
      height(std::max(0, h)),
      rgba(std::size_t(std::max(0, w)) * std::size_t(std::max(0, h)) * 4, 0.0f) {}

// Points outside the surface read as transparent.
float RasterSurface::alphaAt(int x, int y) const {
    return contains(x, y) ? pixel(x, y)[3] : 0.0f;
}

void Raster::draw(RasterSurface& target, const DisplayObject& source, const Matrix& matrix,
                  const ColorTransform& colorTransform, bool smoothing) {
    if (target.width <= 0 || target.height <= 0) return;
    Ctx ctx{&target, nullptr, false, smoothing};
    // The source's own transform is left out, but a filter or mask on it still applies.
    renderNode(source, matrix, colorTransform, 1, ctx);
}

// Finds the box of the visible pixels by drawing the object at its own scale and searching the
// alpha. The answer is in the object's own coordinates, as fine as one pixel at that scale; it is
// empty when nothing shows.
Rectangle Raster::visibleBounds(const DisplayObject& object) {
    Rectangle b = object.getBounds(&object);
    double sx = std::abs(object.scaleX()), sy = std::abs(object.scaleY());
    // Written as !(sx > 0) so that a NaN scale is turned away along with 0.
    if (b.isEmpty() || !(sx > 0) || !(sy > 0)) return {};
    // The small allowance stops rounding noise from adding a pixel: 3.0000000001 gives 3, not 4.
    int w = static_cast<int>(std::ceil(b.width * sx - 1e-9)),
        h = static_cast<int>(std::ceil(b.height * sy - 1e-9));
    if (w <= 0 || h <= 0) return {};
    RasterSurface s(0, 0, w, h);
    // The corner of the bounds goes to pixel (0, 0) before scaling, so no part lies at negative
    // coordinates.
    draw(s, object, Matrix::translation(-b.x, -b.y).then(Matrix::scaling(sx, sy)));
    int l = w, t = h, r = -1, bt = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (alpha8(s.pixel(x, y)[3]) != 0) {
                l = std::min(l, x), r = std::max(r, x);
                t = std::min(t, y), bt = std::max(bt, y);
            }
    if (r < 0) return {};
    // l to r includes both ends, hence the 1. At sx = 2, columns 4 to 9 give an x of b.x + 2 and a
    // width of 6 / 2 = 3.
    return {b.x + l / sx, b.y + t / sy, (r - l + 1) / sx, (bt - t + 1) / sy};
}

// Tells whether two objects both leave visible alpha in some pixel of the space that their
// concatenated matrices share. The bounding boxes are compared first, and just their common part
// is drawn.
bool Raster::overlap(const DisplayObject& first, const DisplayObject& second) {
    const Matrix ma = first.concatenatedMatrix(), mb = second.concatenatedMatrix();
    Rectangle ra = first.boundsUnder(ma), rb = second.boundsUnder(mb);
    if (!ra.intersects(rb)) return false;
    Rectangle i = ra.intersection(rb);
    // Rounded outwards, so pixels partly inside the common area are tested too.
    int l = static_cast<int>(std::floor(i.x)), t = static_cast<int>(std::floor(i.y));
    int r = static_cast<int>(std::ceil(i.right())), b = static_cast<int>(std::ceil(i.bottom()));
    RasterSurface sa(l, t, r - l, b - t);
    draw(sa, first, ma, opaque(first.concatenatedColorTransform()));
    bool any = false;
    // If the first object leaves nothing here, the second need not be drawn.
    for (std::size_t k = 3; k < sa.rgba.size() && !any; k += 4) any = alpha8(sa.rgba[k]) != 0;
    if (!any) return false;
    RasterSurface sb(l, t, r - l, b - t);
    draw(sb, second, mb, opaque(second.concatenatedColorTransform()));
    // Both surfaces cover the same rectangle, so index k is the alpha of the same pixel in each.
    for (std::size_t k = 3; k < sa.rgba.size(); k += 4)
        if (alpha8(sa.rgba[k]) != 0 && alpha8(sb.rgba[k]) != 0) return true;
    return false;
}

}  // namespace platform
