/*
 * Collects changed pixel boxes as marks on a cell grid and turns the marks into rectangles that do
 * not overlap. A frame begins with reset(), takes its add() calls, and then regions() builds both
 * the rectangles and the table of sums that touches() reads. Marks added after regions() stay out
 * of both until it runs again.
 */
#include "platform/render/FrameDamage.h"

#include <algorithm>

namespace platform {

void FrameDamage::reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Rounded up so that a partial cell at the edge counts: a width of 100 gives 131 / 32 = 4
    // columns, the last one 4 pixels wide.
    columns_ = (width_ + CELL - 1) / CELL;
    rows_ = (height_ + CELL - 1) / CELL;
    cells_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
    marked_ = 0;
    sums_.clear();
    regions_.clear();
}

void FrameDamage::add(const PixelBox& box) {
    const PixelBox b = box.clippedTo(width_, height_);
    if (b.empty()) return;
    // right() and bottom() lie one past the box, hence the - 1: a box from x 30 up to 64 marks
    // columns 0 and 1, not 2.
    const int c0 = b.x / CELL, c1 = (b.right() - 1) / CELL, r0 = b.y / CELL, r1 = (b.bottom() - 1) / CELL;
    for (int r = r0; r <= r1; ++r) {
        std::uint8_t* row = &cells_[static_cast<std::size_t>(r) * columns_];
        for (int c = c0; c <= c1; ++c) {
            // Counts a cell at its first marking, so overlapping boxes do not inflate share().
            marked_ += row[c] == 0;
            row[c] = 1;
        }
    }
}

void FrameDamage::addAll() {
    add({0, 0, width_, height_});
}

double FrameDamage::share() const {
    return cells_.empty() ? 0 : double(marked_) / cells_.size();
}

// c1 and r1 lie one past the last cell. The top left corner is added back because both subtracted
// parts contain it.
int FrameDamage::cellsIn(int c0, int r0, int c1, int r1) const {
    const int stride = columns_ + 1;
    return sums_[r1 * stride + c1] - sums_[r0 * stride + c1] - sums_[r1 * stride + c0] +
           sums_[r0 * stride + c0];
}

bool FrameDamage::touches(const PixelBox& box) const {
    if (marked_ == 0 || sums_.empty()) return false;
    const PixelBox b = box.clippedTo(width_, height_);
    if (b.empty()) return false;
    return cellsIn(b.x / CELL, b.y / CELL, (b.right() - 1) / CELL + 1, (b.bottom() - 1) / CELL + 1) > 0;
}

const std::vector<PixelBox>& FrameDamage::regions() {
    regions_.clear();
    const int stride = columns_ + 1;
    sums_.assign(static_cast<std::size_t>(stride) * (rows_ + 1), 0);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            sums_[(r + 1) * stride + c + 1] = cells_[static_cast<std::size_t>(r) * columns_ + c] +
                                              sums_[r * stride + c + 1] + sums_[(r + 1) * stride + c] -
                                              sums_[r * stride + c];
    // Runs of the rows above that still grow downwards, in cells: first column, past the last
    // one, first row.
    struct Open {
        int c0, c1, r0;
    };
    std::vector<Open> open, next;
    auto close = [&](const Open& o, int rowEnd) {
        const int x = o.c0 * CELL, y = o.r0 * CELL;
        regions_.push_back({x, y, std::min(width_, o.c1 * CELL) - x, std::min(height_, rowEnd * CELL) - y});
    };
    // One turn past the last row finds no runs and so closes those still open at the bottom edge.
    for (int r = 0; r <= rows_; ++r) {
        next.clear();
        std::size_t k = 0;  // runs of the row above, in order
        for (int c = 0; r < rows_ && c < columns_;) {
            if (!cells_[static_cast<std::size_t>(r) * columns_ + c]) {
                ++c;
                continue;
            }
            int e = c;
            while (e < columns_ && cells_[static_cast<std::size_t>(r) * columns_ + e]) ++e;
            while (k < open.size() && open[k].c1 <= c) close(open[k++], r);
            // A run with the same ends keeps its first row and so grows down; a run with other
            // ends closes what it overlaps and starts a new rectangle.
            if (k < open.size() && open[k].c0 == c && open[k].c1 == e) {
                next.push_back(open[k++]);
            } else {
                while (k < open.size() && open[k].c0 < e) close(open[k++], r);
                next.push_back({c, e, r});
            }
            c = e;
        }
        while (k < open.size()) close(open[k++], r);
        open.swap(next);
    }
    return regions_;
}

}  // namespace platform
