#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/store/StoreMedium.h"

namespace platform {

// One named store of dynamic values (a JSON object: Booleans, numbers, texts, lists with gaps,
// nested records), held in memory and written to its medium only when asked.
//
// - The saved image is read when the data is first used.
// - A saved image that is corrupt, truncated or not ours is set aside (renamed, never deleted),
//   reported once, and the store starts empty.
// - flush() writes atomically and answers whether it worked; a failure is also written to the
//   debug output, and kept until the next flush (flushError). clear() empties memory and device,
//   and the store stays usable.
class PersistentStore {
  public:
    PersistentStore(std::string name, std::shared_ptr<StoreMedium> medium);

    // The store of this name, opened on first use and kept for the run, on the default medium.
    static PersistentStore& getLocal(const std::string& name);
    // The medium for stores opened from now on (hosts and tests); by default a FileStoreMedium
    // in FileStoreMedium::defaultFolder().
    static void setDefaultMedium(std::shared_ptr<StoreMedium> medium);
    // Writes every open store (orderly shutdown, suspend, a hidden page); true when all worked.
    static bool flushAll();
    // Forgets every open store without writing (a host that starts over, tests).
    static void closeAll();

    const std::string& name() const { return name_; }
    nlohmann::json& data();
    bool flush();
    bool clear();
    // Why the last flush failed; empty when it worked or none was asked for.
    const std::string& flushError() const { return flushError_; }

    // A saved image found unusable when the store was read, for telling the player: where it was
    // kept (`movedTo`, or `where` when it could not be moved and was left as it is).
    struct Unusable {
        bool found = false;
        std::string where;
        std::string movedTo;
    };
    const Unusable& unusable() const { return unusable_; }

  private:
    void load();
    std::string name_;
    std::shared_ptr<StoreMedium> medium_;
    nlohmann::json data_ = nlohmann::json::object();
    bool loaded_ = false;
    // The device holds a save that could neither be read nor moved aside: it is never written over.
    bool keepOff_ = false;
    Unusable unusable_;
    std::string flushError_;
};

}  // namespace platform
