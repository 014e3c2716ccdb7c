#pragma once

namespace engine {

// Build switch: pointer positions and shape hit-test points are taken in stage coordinates in every
// edition.
class VersionType {
  public:
    VersionType() = delete;
    static constexpr bool usesStageCoordinates() { return true; }
};

}  // namespace engine
