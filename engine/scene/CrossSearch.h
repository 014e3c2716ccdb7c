#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace engine {

// The distances worth asking about in the search for walkable ground along the cross through a
// point (GameScene::getNearestPolyWithPoint). Along one arm of the cross, whether a probe lies on
// a polygon changes only where the arm meets a polygon's outline; between two such places one
// whole distance answers for all of them. So the outlines are read from the polygons' drawn shapes,
// as the hit test sees them, and each arm gets the few distances that decide it: every whole
// distance too close to an outline to tell, and the first one of each stretch in between.
class CrossSearch {
  public:
    // The arms, in the order that decides between probes at equal distance.
    enum Arm { RIGHT, LEFT, DOWN, UP, ARMS };
    // Whole distances first, first + 1, ..., last, each to be asked about.
    struct Run {
        double first, last;
    };

    // Reads the outlines of the polygons as seen from the point in the scene art's coordinates, for
    // the whole distances from 1 up to below reach. False when a polygon holds what no outline
    // here describes (strokes, masks, bitmaps, text, transforms that collapse or stretch too far):
    // then every distance must be asked about.
    bool read(const platform::DisplayObject& art,
              const std::vector<std::shared_ptr<platform::DisplayObject>>& polys, const platform::Point& from,
              double reach);

    // In increasing order.
    const std::vector<Run>& runs(Arm arm) const { return runs_[arm]; }

  private:
    struct Span {
        double lo, hi;
    };
    bool readObject(const platform::DisplayObject& o, const platform::Matrix& fromArt, double size);
    bool readDrawing(const platform::Graphics& g, const platform::Matrix& fromArt, double size);
    void addEdge(const platform::Point& a, const platform::Point& b, const platform::Matrix& fromArt,
                 double margin);

    platform::Point from_;
    double last_ = 0;
    std::vector<Span> unsure_[ARMS];
    std::vector<Run> runs_[ARMS];
};

}  // namespace engine
