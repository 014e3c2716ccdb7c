/*
 * Stores and reads back the values that rule records carry, and builds the lists of conditional
 * entries. Larger values sit behind shared pointers to const, so copies of a parameter share one
 * payload. Readers test which kind is held and convert nothing, except that a frame may come from
 * a number or a text. Building a list copies pointers, not entries.
 */
#include "engine/rules/InteractionResult.h"

namespace engine {

InteractionParam::InteractionParam(Animation a) : value_(std::make_shared<const Animation>(std::move(a))) {}
InteractionParam::InteractionParam(SpeechData s) : value_(std::make_shared<const SpeechData>(std::move(s))) {}
InteractionParam::InteractionParam(std::initializer_list<SpeechData> lines)
    : value_(std::make_shared<const std::vector<SpeechData>>(lines)) {}
InteractionParam::InteractionParam(std::vector<SpeechData> lines)
    : value_(std::make_shared<const std::vector<SpeechData>>(std::move(lines))) {}
InteractionParam::InteractionParam(MainCharacterAnimation a)
    : value_(std::make_shared<const MainCharacterAnimation>(std::move(a))) {}

bool InteractionParam::asBool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&value_)) return *b;
    return fallback;
}

int InteractionParam::asInt(int fallback) const {
    if (auto* n = std::get_if<int>(&value_)) return *n;
    return fallback;
}

// The static text outlives the call, so the returned reference stays valid when another kind is
// held.
const std::string& InteractionParam::asString() const {
    static const std::string none;
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    return none;
}

// A text is not parsed: "12" gives the label "12", while the number 12 gives frame 12.
FramePos InteractionParam::asFrame() const {
    if (auto* n = std::get_if<int>(&value_)) return FramePos(*n);
    if (auto* s = std::get_if<std::string>(&value_)) return FramePos(*s);
    return FramePos();
}

const CounterParam* InteractionParam::asCounter() const {
    return std::get_if<CounterParam>(&value_);
}
const SoundInfo* InteractionParam::asSound() const {
    return std::get_if<SoundInfo>(&value_);
}

// The pointer is borrowed and lasts only while some copy of the parameter keeps the payload alive.
const Animation* InteractionParam::asAnimation() const {
    auto* p = std::get_if<std::shared_ptr<const Animation>>(&value_);
    return p ? p->get() : nullptr;
}

const SpeechData* InteractionParam::asSpeech() const {
    auto* p = std::get_if<std::shared_ptr<const SpeechData>>(&value_);
    return p ? p->get() : nullptr;
}

const std::vector<SpeechData>* InteractionParam::asConversation() const {
    auto* p = std::get_if<std::shared_ptr<const std::vector<SpeechData>>>(&value_);
    return p ? p->get() : nullptr;
}

const MainCharacterAnimation* InteractionParam::asCharacterAnimation() const {
    auto* p = std::get_if<std::shared_ptr<const MainCharacterAnimation>>(&value_);
    return p ? p->get() : nullptr;
}

ConditionalResultsList::ConditionalResultsList(std::initializer_list<ConditionalEntry> entries) {
    Entries list;
    list.reserve(entries.size());
    for (const auto& e : entries) list.push_back(e.ptr);
    list_ = std::make_shared<const Entries>(std::move(list));
}

// Appends to a copy, since others may share this list: two entries give a new list of three, a
// null list gives one.
ConditionalResultsList ConditionalResultsList::followedBy(ConditionalInteractionResultsPtr last) const {
    Entries list = entries();
    list.push_back(std::move(last));
    return ConditionalResultsList(std::move(list));
}

// One static vector serves null lists, so begin() and end() come from the same container and a
// loop over them ends at once.
const ConditionalResultsList::Entries& ConditionalResultsList::noEntries() {
    static const Entries none;
    return none;
}

}  // namespace engine
