#pragma once

#include <string>

#include "platform/display/Geometry.h"

namespace engine {

// One point of a route search: a connector where two walkable polygons meet, or the start or goal of
// a search, which touches one polygon only (poly2 == poly1).
class Node {
  public:
    Node(platform::Point pos, std::string poly1, std::string poly2)
        : pos(pos), poly1(std::move(poly1)), poly2(std::move(poly2)) {}

    // Two different nodes are neighbours when they share a polygon.
    bool touchesPolygonOf(const Node& o) const {
        return poly1 == o.poly1 || poly1 == o.poly2 || poly2 == o.poly1 || poly2 == o.poly2;
    }

    platform::Point pos;
    std::string poly1;
    std::string poly2;
    // Search state, reset by every search.
    Node* parentNode = nullptr;
    double currentGScore = 0;
};

}  // namespace engine
