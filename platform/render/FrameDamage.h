#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Screen.h"

namespace platform {

// The parts of a frame that changed since the last one, on a grid of square cells: every changed
// box marks the cells under it, and the marked cells come out as a few rectangles (runs of cells
// along each row, joined with the same runs of the rows below). Coarser than the boxes
// themselves, but cheap to keep, and it never degenerates into thousands of slivers.
class FrameDamage {
  public:
    static constexpr int CELL = 32;

    // Nothing damaged, on a frame of this size.
    void reset(int width, int height);
    // Marks the cells under the box (the part inside the frame).
    void add(const PixelBox& box);
    void addAll();

    bool any() const { return marked_ > 0; }
    // Share of the frame's cells that are marked.
    double share() const;
    // Whether any marked cell lies under the box. Valid after regions().
    bool touches(const PixelBox& box) const;
    // The marked cells as rectangles in pixels, within the frame; also readies touches().
    const std::vector<PixelBox>& regions();

  private:
    int cellsIn(int c0, int r0, int c1, int r1) const;
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    int marked_ = 0;
    std::vector<std::uint8_t> cells_;
    std::vector<int> sums_;  // marked cells above and left of each corner (summed-area table)
    std::vector<PixelBox> regions_;
};

}  // namespace platform
