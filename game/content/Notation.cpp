/*
 * Turns short calls, written in the word order of a rule listing, into the engine's rule records.
 * The small helpers nest: conditions and results go into `when`, results into `then`, and those
 * lists hang on speech lines, animations or objects. The functions keep no state of their own;
 * only `ObjectRecord` gathers values over several calls, and its `byDefault` turns them into a
 * shared immutable record. Many helpers take their arguments in a different order from the engine
 * constructors, so check both sides before moving a parameter.
 */
#include "game/content/Notation.h"

namespace game::content {

using T = engine::InteractionResultType;
using engine::ConditionType;

ConditionalResultsList then(Results results) {
    // The null condition list marks the entry as unconditional, in contrast to `when`, which
    // passes real conditions.
    return ConditionalResultsList{ConditionalInteractionResults(std::move(results), nullptr)};
}

Condition is(const std::string& object, const std::string& state) {
    // The expected state goes before the object here, the reverse of the helper's own order. Both
    // are strings, so a swap would still compile.
    return Condition(ConditionType::STATE_IS, state, object);
}
Condition owns(const std::string& item) {
    return Condition(ConditionType::OWN_ITEM, true, item);
}
Condition doesNotOwn(const std::string& item) {
    return Condition(ConditionType::OWN_ITEM, false, item);
}
Condition counterIs(const std::string& counter, const std::string& object, int value) {
    // Counter name and expected value travel together as one parameter, because the last slot is
    // taken by the object that owns the counter. `counterUp` packs its pair the same way.
    return Condition(ConditionType::COUNTER_VALUE_IS, engine::InteractionParam(counter, value), object);
}

ConditionalInteractionResults when(Conditions conditions, Results results) {
    return ConditionalInteractionResults(std::move(results), std::move(conditions));
}

InteractionResult says(const std::string& speaker, const std::string& text, ConditionalResultsList after) {
    return InteractionResult(T::SPEECH, SpeechData(speaker, text, std::move(after)));
}
SpeechData line(const std::string& speaker, const std::string& text, ConditionalResultsList after) {
    // Same data as `says`, but left unwrapped so that it can be an element of the vector given to
    // `conversation`.
    return SpeechData(speaker, text, std::move(after));
}
InteractionResult conversation(std::vector<SpeechData> lines) {
    return InteractionResult(T::CONVERSATION, std::move(lines));
}

InteractionResult state(const std::string& object, const std::string& value) {
    return InteractionResult(T::SET_STATE, value, object);
}
InteractionResult state(const std::string& value) {
    return state("", value);
}
InteractionResult frame(const std::string& object, FramePos position) {
    // A position holds either a label or a number, and only the matching accessor is read.
    // Position 12 is stored as the number 12, while a labelled position is stored as its label
    // text.
    engine::InteractionParam param = position.isLabel() ? engine::InteractionParam(position.label())
                                                        : engine::InteractionParam(position.number());
    return InteractionResult(T::SET_FRAME, std::move(param), object);
}
InteractionResult frame(FramePos position) {
    return frame("", std::move(position));
}
InteractionResult shown(const std::string& object) {
    return InteractionResult(T::SET_VISIBLE, true, object);
}
InteractionResult hidden(const std::string& object) {
    return InteractionResult(T::SET_VISIBLE, false, object);
}

AnimationSound soundAt(const std::string& sound, FramePos frameOn, double volume) {
    return AnimationSound(engine::SoundInfo(sound, volume), std::move(frameOn));
}
InteractionResult animate(const std::string& object, FramePos from, FramePos to,
                          ConditionalResultsList after) {
    // The typed empty vector selects the overload with sounds. Without it the call would resolve
    // to this same function and recurse without end.
    return animate(object, std::move(from), std::move(to), std::vector<AnimationSound>{}, std::move(after));
}
InteractionResult animate(const std::string& object, FramePos from, FramePos to,
                          std::vector<AnimationSound> sounds, ConditionalResultsList after) {
    return InteractionResult(
        T::PLAY_ANIMATION,
        engine::Animation(std::move(from), std::move(to), std::move(after), false, std::move(sounds)),
        object);
}
InteractionResult animateSelf(FramePos from, FramePos to, ConditionalResultsList after) {
    return animate("", std::move(from), std::move(to), std::move(after));
}

InteractionResult sound(const std::string& sound, double volume) {
    return InteractionResult(T::PLAY_SOUND, engine::SoundInfo(sound, volume));
}

InteractionResult give(const std::string& item, const std::string& displayName, const std::string& art) {
    // The description is looked up by item name while the record is built, so callers don't pass
    // it. A name that `about` doesn't know gives an empty description, not an error.
    return InteractionResult(T::GIVE_ITEM, art, item, displayName, about(item));
}
InteractionResult pickUp(const std::string& art, const std::string& item) {
    // Both name fields stay empty, and the item name itself is not stored in the result.
    return InteractionResult(T::PICK_UP_ITEM, art, "", "", about(item));
}

InteractionResult removeItem(const std::string& item) {
    return InteractionResult(T::REMOVE_INVENTORY_ITEM, nullptr, item);
}
InteractionResult standingPoint(const std::string& object, int number) {
    return InteractionResult(T::SET_STANDINGPOINT, number, object);
}
InteractionResult talk(const std::string& object, const std::string& label) {
    return InteractionResult(T::SET_TALKSTATE, label, object);
}
InteractionResult idle(const std::string& object, const std::string& label) {
    return InteractionResult(T::SET_IDLESTATE, label, object);
}
InteractionResult counterUp(const std::string& counter, const std::string& object, int amount) {
    return InteractionResult(T::INCREMENT_COUNTER, engine::InteractionParam(counter, amount), object);
}
InteractionResult overlayOf(const std::string& item) {
    return InteractionResult(T::SHOW_OVERLAY, nullptr, item);
}
InteractionResult completed(const std::string& item) {
    return InteractionResult(T::SAVE_ITEM_COMPLETED, true, item);
}
InteractionResult specialAnimation(const std::string& label, const std::string& at,
                                   ConditionalResultsList after) {
    return InteractionResult(T::SPECIAL_CHARACTER_ANIM,
                             engine::MainCharacterAnimation(label, at, std::move(after)));
}
InteractionResult exitTo(int scene, const std::string& entrance) {
    // The scene number is the parameter, and the entrance name fills the slot that other results
    // use for an object.
    return InteractionResult(T::USE_EXIT, scene, entrance);
}
InteractionResult givePatch() {
    // This result and the next two are identified by a string instead of an enumerator, so the
    // compiler can't catch a misspelt name.
    return InteractionResult("GivePatch");
}
InteractionResult updateItemClip(const std::string& path, const std::string& object) {
    return InteractionResult("UpdateItemClip", path, object);
}
InteractionResult gotoCredits() {
    return InteractionResult("GotoCredits");
}

InteractionResult pre(InteractionResult result) {
    // The argument is a copy, so a result the caller still holds keeps its old flag; only the
    // returned one is marked.
    result.preAction = true;
    return result;
}

ObjectRecord::ObjectRecord(int scene, std::string itemName, std::string displayName, std::string category,
                           std::string clip)
    : scene_(scene),
      itemName_(std::move(itemName)),
      displayName_(std::move(displayName)),
      category_(std::move(category)),
      clip_(std::move(clip)) {}

// Like the other setters, it returns the record itself so calls can be chained. On a temporary
// from `object(...)`, finish the chain with `byDefault` in the same expression, since a reference
// kept beyond it would dangle.
ObjectRecord& ObjectRecord::hiddenAtStart() {
    visibleFromStart_ = false;
    return *this;
}
ObjectRecord& ObjectRecord::notWalkedTo() {
    shouldMoveTowards_ = false;
    return *this;
}
ObjectRecord& ObjectRecord::standingPointFrom(std::string container) {
    standingPointContainer_ = std::move(container);
    return *this;
}
ObjectRecord& ObjectRecord::rules(ConditionalResultsList entries) {
    // Replaces the whole list, so a second call discards the entries of the first.
    entries_ = std::move(entries);
    return *this;
}

std::shared_ptr<const engine::InteractiveItemData> ObjectRecord::byDefault(Results defaults) const {
    // Members are copied, not moved, because the method is const; a record can therefore be
    // finished more than once, each call giving a separate object. Only the default results are
    // moved in. The clip comes before the category here, the opposite of the `ObjectRecord`
    // constructor, and both are strings.
    return std::make_shared<const engine::InteractiveItemData>(
        scene_, itemName_, displayName_, clip_, std::move(defaults), entries_, category_, visibleFromStart_,
        shouldMoveTowards_, "talking", "idle", standingPointContainer_);
}

std::shared_ptr<const engine::SceneItemData> plain(int scene, std::string itemName, std::string displayName,
                                                   std::string clip, std::string category) {
    return std::make_shared<const engine::SceneItemData>(scene, std::move(itemName), std::move(displayName),
                                                         std::move(clip), std::move(category));
}

engine::ItemInteractionPtr combine(std::string first, std::string second, Combination flags,
                                   Results defaults) {
    // The flags are split into two booleans in the order of the item names: REMOVES_FIRST passes
    // true, false, so `first` and `second` must not be exchanged without exchanging the flags too.
    return std::make_shared<const engine::InventoryItemInteraction>(std::move(first), std::move(second),
                                                                    std::move(defaults), nullptr,
                                                                    flags.removesFirst, flags.removesSecond);
}

engine::ItemInteractionPtr use(std::string item, std::string object, Use flags,
                               ConditionalResultsList entries, Results defaults) {
    // Defaults come before the numbered entries here, though the helper takes them last. For the
    // flags, WALKS passes false, true and NO_WALK passes false, false.
    return std::make_shared<const engine::SceneItemInteraction>(
        std::move(item), std::move(object), std::move(defaults), entries, flags.removesTheItem, flags.walks);
}

engine::ItemInteractionPtr use(std::string item, std::string object, Use flags, Results defaults) {
    // A null list stands for having no numbered entries, which leaves just the default results.
    return use(std::move(item), std::move(object), flags, nullptr, std::move(defaults));
}

}  // namespace game::content
