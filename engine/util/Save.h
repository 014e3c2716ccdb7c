#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {
class PersistentStore;
}

namespace engine {

// The handle of the local persistent store that holds the whole game, its progress flags and its
// settings. The store is opened by its name on first use and stays open for the run; writes change
// the memory image only, until flush().
class Save {
  public:
    Save() = delete;

    static constexpr const char* STORE_NAME = "ivbiOqkpGGYGO";

    // The store itself.
    static platform::PersistentStore& userData();
    // Every saved key.
    static nlohmann::json& data();
    // A key that was never written (or holds no Boolean) reads as false.
    static bool flag(const std::string& key);
    // Writes the memory image to the device now; false when that failed.
    static bool flush();
    // Removes every key from memory and from the device; the store stays usable.
    static void clear();
};

}  // namespace engine
