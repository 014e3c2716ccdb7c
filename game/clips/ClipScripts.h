#pragma once

#include <string>
#include <vector>

#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Clip.h"

namespace game {

// The frame behaviours of the art's animated decorations: a random start on frame 1 (so that
// instances shown together move out of step), a loop back to frame 2, and frames that make the
// clip and everything in it ignore the pointer. Bound to the library's symbols by name, so every
// instance of those symbols, nested ones included, carries them whenever the art has them.
struct ClipScript {
    enum class Start {
        None,     // frame 1 has no random start
        Range,    // uniform from `from` to `to`
        Rounded,  // the nearest whole number to r * `to` (0 and `to` half as likely; 0 is frame 1)
    };
    std::string symbol;
    Start start = Start::None;
    int from = 0, to = 0;
    int backFrame = 0;            // 0: no loop back
    std::vector<int> pointerOff;  // frames that switch the pointer off

    // The frame that a random start with r in [0, 1) picks (before clamping to the clip).
    int startFrame(double r) const;

    static const std::vector<ClipScript>& table();
};

// A clip that runs one ClipScript.
class ScriptedClip : public platform::Clip {
  public:
    ScriptedClip(platform::TimelinePtr timeline, const ClipScript& script);

  private:
    void onFrame(int frame);
    const ClipScript& script_;
};

// Binds every symbol of the table to its script (call once the library is loaded or before).
void bindClipScripts(platform::SymbolLibrary& library);

}  // namespace game
