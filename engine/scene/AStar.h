#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "platform/display/Geometry.h"

namespace engine {

// The route between two walkable polygons through the scene's connectors.
class AStar {
  public:
    // The goal first, then the connectors of the route in reverse order of travel, the start last;
    // empty when no route joins the two polygons. Only the connectors' search state is touched.
    static std::vector<platform::Point> getPath(const platform::Point& start, const platform::Point& goal,
                                                const std::string& startPoly, const std::string& goalPoly,
                                                std::vector<Node>& connectors);
};

}  // namespace engine
