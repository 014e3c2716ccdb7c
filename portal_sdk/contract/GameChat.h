/*
 * Abstract interface for looking up and checking chat words: the three queries answer through
 * their return values, while submitting a bad phrase hands nothing back to the caller.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// The chat word service.
class GameChat : public virtual IEventDispatcher {
  public:
    virtual void init() = 0;
    virtual std::vector<Text> getWordsBeginning(const Text& text) = 0;
    virtual Text getFirstWordBeginning(const Text& text) = 0;
    virtual bool checkPhraseAcceptable(const Text& phrase) = 0;
    virtual void submitBadPhrase(std::int32_t number, const Value& list) = 0;
};

}  // namespace portal_sdk
