#include "engine/scene/CrossSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/Container.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace engine {

using platform::Matrix;
using platform::Point;

namespace {

// How close to an outline, relative to the size of the numbers involved, a probe must be before
// rounding could put it on the other side: far more than rounding does, far less than a unit.
constexpr double UNSURE = 1e-8;

const Point ARM_DIRECTIONS[CrossSearch::ARMS] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

double norm(const Matrix& m) {
    return std::max(std::abs(m.a) + std::abs(m.c), std::abs(m.b) + std::abs(m.d));
}

double shift(const Matrix& m) {
    return std::abs(m.tx) + std::abs(m.ty);
}

// Neither collapsing nor lopsided: a point's place can be told through it to within rounding.
bool plain(const Matrix& m) {
    if (!(std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
          std::isfinite(m.tx) && std::isfinite(m.ty)))
        return false;
    const double det = std::abs(m.determinant());
    const double sum = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
    return det >= 1e-6 && sum <= 1e6 && sum <= 100 * det;
}

// The distances d for which lo <= start + d * step <= hi.
CrossSearch::Run solve(double start, double step, double lo, double hi) {
    const double inf = std::numeric_limits<double>::infinity();
    if (step == 0)
        return start >= lo && start <= hi ? CrossSearch::Run{-inf, inf} : CrossSearch::Run{inf, -inf};
    double d1 = (lo - start) / step, d2 = (hi - start) / step;
    return {std::min(d1, d2), std::max(d1, d2)};
}

}  // namespace

bool CrossSearch::read(const platform::DisplayObject& art,
                       const std::vector<std::shared_ptr<platform::DisplayObject>>& polys, const Point& from,
                       double reach) {
    for (int arm = 0; arm < ARMS; ++arm) {
        unsure_[arm].clear();
        runs_[arm].clear();
    }
    if (!(reach > 1)) return true;  // no whole distance below reach
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(reach)) return false;
    from_ = from;
    last_ = std::ceil(reach) - 1;
    const Matrix toStage = art.concatenatedMatrix();
    if (!plain(toStage)) return false;
    // How large the numbers of a probe get on its way to the stage and back.
    const double probeSize =
        (1 + std::abs(from.x) + std::abs(from.y) + last_ + shift(toStage)) * (1 + norm(toStage));
    for (const auto& poly : polys) {
        for (const platform::DisplayObject* n = poly.get(); n; n = n->parent())
            if (n->mask()) return false;
        const Matrix polyToStage = poly->concatenatedMatrix();
        if (!plain(polyToStage)) return false;
        const Matrix toPoly = polyToStage.inverted();
        if (!readObject(*poly, toStage.then(toPoly), (probeSize + shift(polyToStage)) * (1 + norm(toPoly))))
            return false;
    }

    for (int arm = 0; arm < ARMS; ++arm) {
        auto& spans = unsure_[arm];
        std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.lo < b.lo; });
        auto& runs = runs_[arm];
        double d = 1;  // the first distance not yet accounted for
        for (std::size_t i = 0; i < spans.size();) {
            // Overlapping spans make one.
            double lo = spans[i].lo, hi = spans[i].hi;
            for (++i; i < spans.size() && spans[i].lo <= hi; ++i) hi = std::max(hi, spans[i].hi);
            const double first = std::ceil(lo), end = std::floor(hi);
            if (d < first) runs.push_back({d, d});  // the stretch before it answers as its first distance
            if (std::max(d, first) <= end) runs.push_back({std::max(d, first), end});
            d = std::max(d, end + 1);
        }
        if (d <= last_) runs.push_back({d, d});
    }
    return true;
}

bool CrossSearch::readObject(const platform::DisplayObject& o, const Matrix& fromArt, double size) {
    if (auto* shape = dynamic_cast<const platform::Shape*>(&o))
        return readDrawing(shape->drawing(), fromArt, size);
    auto* c = dynamic_cast<const platform::Container*>(&o);
    if (!c) return false;
    if (c->graphicsIfAny() && !readDrawing(*c->graphicsIfAny(), fromArt, size)) return false;
    for (const auto& child : c->children()) {
        if (!child->visible() || child->isMask()) continue;
        if (child->mask()) return false;
        const Matrix m = child->matrix();
        if (!plain(m)) return false;
        const Matrix inverse = m.inverted();
        const double childSize = (size + shift(m)) * (1 + norm(inverse)) * (1 + norm(m));
        if (!readObject(*child, fromArt.then(inverse), childSize)) return false;
    }
    return true;
}

bool CrossSearch::readDrawing(const platform::Graphics& g, const Matrix& fromArt, double size) {
    for (const auto& path : g.paths()) {
        if (path.stroke) return false;
        if (!path.fill) continue;
        const double margin = UNSURE * (size + path.fillBox.reach());
        if (!std::isfinite(margin)) return false;
        for (const auto& contour : path.contours) {
            const std::size_t n = contour.size();
            if (n < 3) continue;  // fills nothing
            for (std::size_t i = 0, j = n - 1; i < n; j = i++)
                addEdge(contour[j], contour[i], fromArt, margin);
        }
    }
    return true;
}

// Along each arm, the distances at which a probe comes within the margin of the edge: where the
// probe's line passes within the margin of the edge's line, and beside the edge itself.
void CrossSearch::addEdge(const Point& a, const Point& b, const Matrix& fromArt, double margin) {
    const Point w = b - a;
    const double length = std::hypot(w.x, w.y);
    if (length == 0) return;  // a point: no row of the fill test ever crosses it
    const Point normal(-w.y / length, w.x / length), along(w.x / length, w.y / length);
    const Point start = fromArt.apply(from_) - a;
    for (int arm = 0; arm < ARMS; ++arm) {
        const Point step = fromArt.applyDelta(ARM_DIRECTIONS[arm]);
        Run across = solve(normal.x * start.x + normal.y * start.y, normal.x * step.x + normal.y * step.y,
                           -margin, margin);
        Run beside = solve(along.x * start.x + along.y * start.y, along.x * step.x + along.y * step.y,
                           -margin, length + margin);
        double lo = std::max(across.first, beside.first), hi = std::min(across.last, beside.last);
        // The division may round too.
        lo -= UNSURE * (1 + std::abs(lo));
        hi += UNSURE * (1 + std::abs(hi));
        lo = std::max(lo, 1.0);
        hi = std::min(hi, last_);
        if (lo <= hi) unsure_[arm].push_back({lo, hi});
    }
}

}  // namespace engine
