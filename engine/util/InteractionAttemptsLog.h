#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Counts how often the player has tried a pair of things that do not go together. A pair is
// unordered and names are compared exactly; the log lives for one game and is never saved.
class InteractionAttemptsLog {
  public:
    // Adds 1 to the pair's count; a new pair is appended with the names in the order given.
    void logAttempt(const std::string& name1, const std::string& name2);
    // The pair's count in either order of the names; 0 for a pair never logged.
    int getAttempts(const std::string& name1, const std::string& name2) const;

  private:
    struct Entry {
        std::string itemName1;
        std::string itemName2;
        int attempts;
    };
    // The first entry of the pair in list order, or entries_.size().
    std::size_t indexOf(const std::string& name1, const std::string& name2) const;

    // In the order in which pairs were first logged.
    std::vector<Entry> entries_;
};

}  // namespace engine
