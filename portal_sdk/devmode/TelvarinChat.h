#pragma once

#include "portal_sdk/contract/GameChat.h"

namespace portal_sdk {

// Development-mode chat: every phrase is acceptable and every word list is the text itself.
class TelvarinChat : public SdkDispatcher, public GameChat {
  public:
    void init() override;
    std::vector<Text> getWordsBeginning(const Text& text) override { return {text}; }
    Text getFirstWordBeginning(const Text& text) override { return text; }
    bool checkPhraseAcceptable(const Text&) override { return true; }
    void submitBadPhrase(std::int32_t, const Value&) override;
};

}  // namespace portal_sdk
