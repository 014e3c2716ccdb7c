#pragma once

// Small helpers that let the content tables read like their rule listings: one helper per word of
// the notation ("says", "state", "animate ... then", "exit to", "if ... is ..."), each building the
// plain rule record it stands for. Nothing here has behaviour beyond building records.

#include <memory>
#include <string>
#include <vector>

#include "engine/rules/Enumerations.h"
#include "engine/rules/InteractionResult.h"
#include "engine/rules/ItemInteraction.h"
#include "engine/rules/SceneItemData.h"

namespace game::content {

using engine::AnimationSound;
using engine::Condition;
using engine::ConditionalInteractionResults;
using engine::ConditionalInteractionResultsPtr;
using engine::ConditionalResultsList;
using engine::FramePos;
using engine::InteractionResult;
using engine::SceneID;
using engine::SpeechData;
using CN = engine::CharacterName;
using Results = std::vector<InteractionResult>;
using Conditions = std::vector<Condition>;

inline constexpr const char* STANDARD = engine::ItemCategory::STANDARD;
inline constexpr const char* CHARACTER = engine::ItemCategory::CHARACTER;
inline constexpr const char* EXIT = engine::ItemCategory::EXIT;
inline constexpr const char* INVISIBLE = engine::ItemCategory::INVISIBLE;

// ---- nested result lists -------------------------------------------------------------------------

// "then: { R }": one unconditional entry, as carried by a line, an animation or a special animation.
ConditionalResultsList then(Results results);

// ---- conditions ----------------------------------------------------------------------------------

Condition is(const std::string& object, const std::string& state);
Condition owns(const std::string& item);
Condition doesNotOwn(const std::string& item);
Condition counterIs(const std::string& counter, const std::string& object, int value);

// ---- entries of a conditional list ---------------------------------------------------------------

// "if C1 and C2: R1; R2"
ConditionalInteractionResults when(Conditions conditions, Results results);

// ---- results -------------------------------------------------------------------------------------

// "says: S" and "says: S, then: { R }"
InteractionResult says(const std::string& speaker, const std::string& text,
                       ConditionalResultsList after = nullptr);
// One line of a conversation; `after` is "after line k: { R }".
SpeechData line(const std::string& speaker, const std::string& text, ConditionalResultsList after = nullptr);
InteractionResult conversation(std::vector<SpeechData> lines);

// "X state S"; without X the acting object's.
InteractionResult state(const std::string& object, const std::string& value);
InteractionResult state(const std::string& value);
// "X frame N" / "X frame L"; without X the acting object's.
InteractionResult frame(const std::string& object, FramePos position);
InteractionResult frame(FramePos position);
InteractionResult shown(const std::string& object);
InteractionResult hidden(const std::string& object);

// "sound S V at frame F" inside an animation.
AnimationSound soundAt(const std::string& sound, FramePos frameOn, double volume = 1);
// "animate X A -> B sound ... then: { R }"; `animateSelf` names no object and plays the acting one.
InteractionResult animate(const std::string& object, FramePos from, FramePos to,
                          ConditionalResultsList after = nullptr);
InteractionResult animate(const std::string& object, FramePos from, FramePos to,
                          std::vector<AnimationSound> sounds, ConditionalResultsList after = nullptr);
InteractionResult animateSelf(FramePos from, FramePos to, ConditionalResultsList after = nullptr);

// "sound S V"
InteractionResult sound(const std::string& sound, double volume = 1);

// "give I D (art A)"; the description is the item's one description.
InteractionResult give(const std::string& item, const std::string& displayName, const std::string& art);
// "pick up (art A)": the item takes the picked-up object's names; `item` only selects the description
// (it is the object's own item name).
InteractionResult pickUp(const std::string& art, const std::string& item);

// "remove I"
InteractionResult removeItem(const std::string& item);
InteractionResult standingPoint(const std::string& object, int number);
InteractionResult talk(const std::string& object, const std::string& label);
InteractionResult idle(const std::string& object, const std::string& label);
// "counter C of X +N"
InteractionResult counterUp(const std::string& counter, const std::string& object, int amount);
InteractionResult overlayOf(const std::string& item);
InteractionResult completed(const std::string& item);
// "special animation L, at M then: { R }"
InteractionResult specialAnimation(const std::string& label, const std::string& at,
                                   ConditionalResultsList after);
// "exit to SCENE at E"
InteractionResult exitTo(int scene, const std::string& entrance);
InteractionResult givePatch();
InteractionResult updateItemClip(const std::string& path, const std::string& object);
InteractionResult gotoCredits();

// "[pre]": the result belongs to the moment of the drop.
InteractionResult pre(InteractionResult result);

// ---- objects -------------------------------------------------------------------------------------

// An interactive object as its bullet reads: names, category and clip first, then the fields that
// differ from the defaults, then the numbered entries, then the default results, which finish it.
class ObjectRecord {
  public:
    ObjectRecord(int scene, std::string itemName, std::string displayName, std::string category,
                 std::string clip);

    ObjectRecord& hiddenAtStart();
    ObjectRecord& notWalkedTo();
    ObjectRecord& standingPointFrom(std::string container);
    ObjectRecord& rules(ConditionalResultsList entries);
    std::shared_ptr<const engine::InteractiveItemData> byDefault(Results defaults) const;

  private:
    int scene_;
    std::string itemName_, displayName_, category_, clip_, standingPointContainer_;
    bool visibleFromStart_ = true;
    bool shouldMoveTowards_ = true;
    ConditionalResultsList entries_;
};

inline ObjectRecord object(int scene, std::string itemName, std::string displayName, std::string category,
                           std::string clip) {
    return ObjectRecord(scene, std::move(itemName), std::move(displayName), std::move(category),
                        std::move(clip));
}

// A plain object (decor or a character-animation object).
std::shared_ptr<const engine::SceneItemData> plain(int scene, std::string itemName, std::string displayName,
                                                   std::string clip, std::string category = STANDARD);

// ---- item interactions ---------------------------------------------------------------------------

struct Combination {
    bool removesFirst = false;
    bool removesSecond = false;
};
inline constexpr Combination KEEPS_BOTH{false, false};
inline constexpr Combination REMOVES_FIRST{true, false};
inline constexpr Combination REMOVES_SECOND{false, true};
inline constexpr Combination REMOVES_BOTH{true, true};

struct Use {
    bool removesTheItem = false;
    bool walks = true;
};
inline constexpr Use WALKS{false, true};
inline constexpr Use REMOVES_THE_ITEM{true, true};
inline constexpr Use NO_WALK{false, false};

// "A + B"
engine::ItemInteractionPtr combine(std::string first, std::string second, Combination flags,
                                   Results defaults);
// "A on B"; `entries` are the numbered lines, `defaults` the "default:" line.
engine::ItemInteractionPtr use(std::string item, std::string object, Use flags,
                               ConditionalResultsList entries, Results defaults);
engine::ItemInteractionPtr use(std::string item, std::string object, Use flags, Results defaults);

// ---- item descriptions ---------------------------------------------------------------------------

// The one description of an inventory item (what the hero says when it is dropped on him); empty for a
// name that is no inventory item.
const std::string& about(const std::string& item);
// Every item that has a description, by item name.
const std::vector<std::string>& describedItems();

}  // namespace game::content
