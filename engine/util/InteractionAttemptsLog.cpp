/*
 * Keeps the pair counts in a flat list that both logging and reading search through indexOf, so
 * the two agree on what counts as the same pair.
 */
#include "engine/util/InteractionAttemptsLog.h"

namespace engine {

std::size_t InteractionAttemptsLog::indexOf(const std::string& name1, const std::string& name2) const {
    std::size_t i = 0;
    for (; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // Both orders are tested, so ("key", "door") finds an entry stored as ("door", "key").
        if ((e.itemName1 == name1 && e.itemName2 == name2) || (e.itemName1 == name2 && e.itemName2 == name1))
            break;
    }
    return i;
}

void InteractionAttemptsLog::logAttempt(const std::string& name1, const std::string& name2) {
    std::size_t i = indexOf(name1, name2);
    if (i < entries_.size()) {
        ++entries_[i].attempts;
    } else {
        entries_.push_back({name1, name2, 1});
    }
}

int InteractionAttemptsLog::getAttempts(const std::string& name1, const std::string& name2) const {
    std::size_t i = indexOf(name1, name2);
    return i < entries_.size() ? entries_[i].attempts : 0;
}

}  // namespace engine
