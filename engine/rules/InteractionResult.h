#pragma once

// The rule records that the content tables are written in. Every record is a plain class with public
// fields and one constructor that takes the fields in a fixed order, trailing ones defaulted, so a
// table reads as nested constructions:
//
//   InteractionResult(InteractionResultType::SPEECH, SpeechData(CharacterName::RED, "Not today."))
//
// Records are built once, with the driver, and are never changed afterwards; lists of conditional
// entries are shared (one entry object may stand in several lists) and engine objects keep
// references to them rather than copies.

#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/rules/FramePos.h"

namespace engine {

class Animation;
class SpeechData;
class MainCharacterAnimation;
class ConditionalInteractionResults;

// One sound to play: a sound symbol of the library and its volume (gains above 1 are allowed).
class SoundInfo {
  public:
    SoundInfo(std::string sound, double volume = 1) : sound(std::move(sound)), volume(volume) {}
    std::string sound;
    double volume;
};

// A counter name with a whole number: the amount of "IncrementCounter", the value of
// "CounterValueIs". Written {"name", n} where a result or a condition takes it.
struct CounterParam {
    std::string name;
    int value = 0;
};

// The value of a result or a condition, whose kind depends on the result or condition type.
// Reading it as the wrong kind gives nothing (a null pointer, an empty text, the fallback).
class InteractionParam {
  public:
    enum class Kind {
        Null,
        Bool,
        Int,
        String,
        Counter,
        Sound,
        Animation,
        Speech,
        Conversation,
        CharacterAnimation
    };

    InteractionParam() = default;
    InteractionParam(std::nullptr_t) {}
    InteractionParam(bool b) : value_(b) {}
    InteractionParam(int n) : value_(n) {}
    InteractionParam(const char* s) : value_(std::string(s ? s : "")) {}
    InteractionParam(std::string s) : value_(std::move(s)) {}
    InteractionParam(std::string counterName, int value)
        : value_(CounterParam{std::move(counterName), value}) {}
    InteractionParam(CounterParam c) : value_(std::move(c)) {}
    InteractionParam(SoundInfo s) : value_(std::move(s)) {}
    InteractionParam(Animation a);
    InteractionParam(SpeechData s);
    // A conversation: its lines in speaking order.
    InteractionParam(std::initializer_list<SpeechData> lines);
    InteractionParam(std::vector<SpeechData> lines);
    InteractionParam(MainCharacterAnimation a);

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    // Empty unless the value is a text.
    const std::string& asString() const;
    // A frame number or a frame label; frame 1 for anything else.
    FramePos asFrame() const;
    bool isFrame() const { return kind() == Kind::Int || kind() == Kind::String; }
    const CounterParam* asCounter() const;
    const SoundInfo* asSound() const;
    const Animation* asAnimation() const;
    const SpeechData* asSpeech() const;
    const std::vector<SpeechData>* asConversation() const;
    const MainCharacterAnimation* asCharacterAnimation() const;

  private:
    // The order of the alternatives is the order of Kind.
    std::variant<std::monostate, bool, int, std::string, CounterParam, SoundInfo,
                 std::shared_ptr<const Animation>, std::shared_ptr<const SpeechData>,
                 std::shared_ptr<const std::vector<SpeechData>>,
                 std::shared_ptr<const MainCharacterAnimation>>
        value_;
};

// One effect. The constructor takes `param` second, before `itemName`.
class InteractionResult {
  public:
    InteractionResult(std::string resultType, InteractionParam param = {}, std::string itemName = "",
                      std::string displayName = "", std::string description = "", bool preAction = false)
        : resultType(std::move(resultType)),
          param(std::move(param)),
          itemName(std::move(itemName)),
          displayName(std::move(displayName)),
          description(std::move(description)),
          preAction(preAction) {}

    std::string resultType;
    InteractionParam param;
    std::string itemName;
    std::string displayName;
    std::string description;
    bool preAction;
};

// One test. The constructor takes `param` before `itemName` and has no defaults.
class Condition {
  public:
    Condition(std::string conditionType, InteractionParam param, std::string itemName)
        : conditionType(std::move(conditionType)), param(std::move(param)), itemName(std::move(itemName)) {}

    std::string conditionType;
    InteractionParam param;
    std::string itemName;
};

using ConditionalInteractionResultsPtr = std::shared_ptr<const ConditionalInteractionResults>;

// Results guarded by conditions: all must hold; none (or an empty list) always holds.
class ConditionalInteractionResults {
  public:
    ConditionalInteractionResults(std::vector<InteractionResult> interactionResults,
                                  std::vector<Condition> conditions = {})
        : interactionResults(std::move(interactionResults)), conditions(std::move(conditions)) {}
    ConditionalInteractionResults(std::vector<InteractionResult> interactionResults, std::nullptr_t)
        : interactionResults(std::move(interactionResults)) {}

    bool isUnconditional() const { return conditions.empty(); }

    std::vector<InteractionResult> interactionResults;
    std::vector<Condition> conditions;
};

// One element of a list of conditional entries as the tables write it: a new entry, or a shared
// one that stands in several lists.
struct ConditionalEntry {
    ConditionalEntry(ConditionalInteractionResults entry)
        : ptr(std::make_shared<const ConditionalInteractionResults>(std::move(entry))) {}
    ConditionalEntry(ConditionalInteractionResultsPtr shared) : ptr(std::move(shared)) {}
    ConditionalInteractionResultsPtr ptr;
};

// A list of conditional entries, tried in order, the first that holds wins. The list itself may be
// absent (null), which is not the same as empty: an animation or a line without results sends no
// results at all. Copies share one immutable list.
class ConditionalResultsList {
  public:
    using Entries = std::vector<ConditionalInteractionResultsPtr>;

    ConditionalResultsList() = default;
    ConditionalResultsList(std::nullptr_t) {}
    ConditionalResultsList(std::initializer_list<ConditionalEntry> entries);
    ConditionalResultsList(Entries entries) : list_(std::make_shared<const Entries>(std::move(entries))) {}
    static ConditionalResultsList empty() { return ConditionalResultsList(Entries{}); }

    bool isNull() const { return !list_; }
    explicit operator bool() const { return static_cast<bool>(list_); }
    std::size_t size() const { return list_ ? list_->size() : 0; }
    bool isEmpty() const { return size() == 0; }
    const ConditionalInteractionResultsPtr& operator[](std::size_t i) const { return (*list_)[i]; }
    Entries::const_iterator begin() const { return list_ ? list_->begin() : noEntries().begin(); }
    Entries::const_iterator end() const { return list_ ? list_->end() : noEntries().end(); }
    const Entries& entries() const { return list_ ? *list_ : noEntries(); }

    // This list's entries (none when null) followed by one more.
    ConditionalResultsList followedBy(ConditionalInteractionResultsPtr last) const;
    // The same list object (not merely equal entries).
    bool sameListAs(const ConditionalResultsList& o) const { return list_ == o.list_; }

  private:
    static const Entries& noEntries();
    std::shared_ptr<const Entries> list_;
};

// A sound tied to a frame of an animation: it starts when the animated clip stands on `frameOn`.
class AnimationSound {
  public:
    AnimationSound(SoundInfo soundInfo, FramePos frameOn)
        : soundInfo(std::move(soundInfo)), frameOn(std::move(frameOn)) {}
    SoundInfo soundInfo;
    FramePos frameOn;
};

// A stretch of an object's clip timeline, played by the object.
class Animation {
  public:
    Animation(FramePos startFrame, FramePos endFrame, ConditionalResultsList results, bool loop = false,
              std::vector<AnimationSound> sounds = {})
        : startFrame(std::move(startFrame)),
          endFrame(std::move(endFrame)),
          results(std::move(results)),
          loop(loop),
          sounds(std::move(sounds)) {}

    FramePos startFrame;
    FramePos endFrame;
    ConditionalResultsList results;  // null: nothing is evaluated at the end
    bool loop;
    std::vector<AnimationSound> sounds;
};

// A special animation of the player character; `results` fire at `applyResultsLabel`.
class MainCharacterAnimation {
  public:
    MainCharacterAnimation(std::string label, std::string applyResultsLabel, ConditionalResultsList results)
        : label(std::move(label)),
          applyResultsLabel(std::move(applyResultsLabel)),
          results(std::move(results)) {}

    std::string label;
    std::string applyResultsLabel;
    ConditionalResultsList results;
};

// One line of speech by the object whose item name is `characterName`.
class SpeechData {
  public:
    SpeechData(std::string characterName, std::string speech,
               ConditionalResultsList interactionResults = nullptr)
        : characterName(std::move(characterName)),
          speech(std::move(speech)),
          interactionResults(std::move(interactionResults)) {}

    std::string characterName;
    std::string speech;
    ConditionalResultsList interactionResults;
};

}  // namespace engine
