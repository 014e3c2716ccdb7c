#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

// Where a timeline child stands on one frame, in its parent's coordinates.
struct ChildPose {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
};

// One child of a timeline: a single instance that is present on the frames firstFrame..lastFrame
// (1-based, inclusive) and keeps its identity while the playhead stays inside that span. The same
// instance name on two separate spans makes two placements, and so two instances.
struct TimelineChild {
    std::string name;
    int firstFrame = 1;
    int lastFrame = 1;
    // One pose per frame of the span (poses[0] is firstFrame's).
    std::vector<ChildPose> poses;
    // The instance name of a sibling that masks this child, or empty.
    std::string maskName;
    // Makes a fresh instance (name and pose are applied by the clip).
    std::function<DisplayObjectPtr()> create;

    const ChildPose& poseAt(int frame) const { return poses[static_cast<std::size_t>(frame - firstFrame)]; }
};

struct FrameLabel {
    std::string name;
    int frame = 1;
};

// The shared, unchanging description of a clip's timeline: made once per library symbol and used
// by every instance of it.
struct Timeline {
    std::string symbolName;
    int totalFrames = 1;
    std::vector<FrameLabel> labels;       // in frame order
    std::vector<TimelineChild> children;  // bottom to top
};

using TimelinePtr = std::shared_ptr<const Timeline>;

}  // namespace platform
