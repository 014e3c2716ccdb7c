/*
 * Gives decorative clips their frame behaviour from a table instead of a class for each symbol.
 * bindClipScripts registers a factory per row, the factory makes a ScriptedClip that refers to its
 * row, and the clip's constructor hooks the frames that matter to one handler. Rows are referred
 * to and never copied, so the table has to stay in place while clips exist.
 */
#include "game/clips/ClipScripts.h"

#include <algorithm>
#include <cmath>

#include "platform/time/Random.h"

namespace game {

namespace {

using Start = ClipScript::Start;

ClipScript range(const char* symbol, int from, int to, int back, std::vector<int> off = {}) {
    return {symbol, Start::Range, from, to, back, std::move(off)};
}
// Frame 1 switches the pointer off, and there is neither a random start nor a loop back.
ClipScript pointerOnly(const char* symbol) {
    return {symbol, Start::None, 0, 0, 0, {1}};
}

}  // namespace

const std::vector<ClipScript>& ClipScript::table() {
    static const std::vector<ClipScript> scripts = {
        range("Character_Muffin_Anim_Harbour_BITMAP_384", 1, 40, 40),
        range("Item_InGame_MushroomVillage_BlackFabric_Shimmer_BITMAP_9", 1, 170, 200),
        range("Character_ANIM_PopcornColonol_114", 1, 40, 40),
        pointerOnly("Texture_Overlay_Note_87"),
        range("Graphic_Star_Animated_BITMAP_677", 35, 90, 90),
        range("Character_SleepingDude_BITMAP_261", 1, 40, 40),
        range("Skellan_Side_Head_Face_01_Normal_BITMAP_66", 1, 60, 0),
        range("Item_InGame_MushroomVillage_BlackFabric_BITMAP_7", 1, 180, 0),
        range("Character_Bee_Animated1_282", 1, 60, 61, {1}),
        range("Smoke_Particle_Single_Animated_3", 2, 121, 120),
        range("Character_Bee_Anim_UpDown1_283", 1, 30, 30, {1, 30}),
        range("Character_Bees_Drunk_Bubbles_BITMAP_232", 1, 40, 50),
        range("Character_Bee_Animated3_286", 1, 100, 104, {1}),
        range("Graphic_Bubbles_BITMAP_584", 1, 15, 16),
        range("Character_Bee_Anim_UpDown1b_280", 1, 44, 45, {1, 45}),
        range("Character_Red_Full_BITMAP_220", 1, 40, 40),
        range("Character_MpPirate_BITMAP_406", 1, 40, 40),
        range("Character_BeeDrunk_Anim_UpDown_287", 1, 59, 60, {1, 60}),
        pointerOnly("Scene_Galley_Steps_BITMAP_552"),
        range("Decor_Torch_Flame_BITMAP_112", 1, 80, 80, {1, 80}),
        range("Item_InGame_Galley_Scroll_Shimmer_BITMAP_563", 1, 180, 200),
        range("Character_Native_Anim_BITMAP_582", 1, 60, 60),
        pointerOnly("Scene_InnMain_Beams_199"),
        {"Decor_Torch_Fire_202", Start::Rounded, 0, 20, 25, {}},
        range("Scene_Forest_River_AnimatedFlow_275", 1, 40, 45),
        range("Item_InGame_MushroomVillage_Hook_BITMAP_26", 1, 180, 0),
        pointerOnly("Scene_CapQ_Table_Front_519"),
    };
    return scripts;
}

int ClipScript::startFrame(double r) const {
    switch (start) {
        case Start::Range:
            return static_cast<int>(std::floor(r * (to - from + 1))) + from;
        case Start::Rounded:
            return static_cast<int>(std::floor(r * to + 0.5));
        case Start::None:
            break;
    }
    return 1;
}

ScriptedClip::ScriptedClip(platform::TimelinePtr timeline, const ClipScript& script)
    : Clip(std::move(timeline)), script_(script) {
    std::vector<int> frames = script_.pointerOff;
    if (script_.start != Start::None) frames.push_back(1);
    if (script_.backFrame > 0) frames.push_back(script_.backFrame);
    // A frame beyond the clip's end gets no script, so a loop-back frame of 61 has no effect on a
    // clip of 60 frames.
    for (int f : frames)
        if (f <= totalFrames()) addFrameScript(f, [this, f]() { onFrame(f); });
}

void ScriptedClip::onFrame(int frame) {
    // Handled first because the random start below returns early, and frame 1 may need both.
    const auto& off = script_.pointerOff;
    if (std::find(off.begin(), off.end(), frame) != off.end()) {
        setMouseEnabled(false);
        setMouseChildren(false);
    }
    if (frame == 1 && script_.start != Start::None) {
        // The clamp turns a rounded 0 into frame 1 and holds a start beyond the clip to its last
        // frame.
        int target = std::clamp(script_.startFrame(platform::Random::current().next()), 1, totalFrames());
        if (target == 1)
            play();
        else
            gotoAndPlay(target);
        return;
    }
    // Loops to frame 2, because frame 1 would pick a new random start on each round. A backFrame
    // of 0 never matches, as frames count from 1.
    if (frame == script_.backFrame) gotoAndPlay(2);
}

void bindClipScripts(platform::SymbolLibrary& library) {
    for (const auto& script : ClipScript::table())
        library.bindClass(script.symbol, [&script](platform::TimelinePtr timeline) -> platform::ClipPtr {
            return std::make_shared<ScriptedClip>(std::move(timeline), script);
        });
}

}  // namespace game
