/*
 * Wraps one named local store and makes sure that its root is a JSON object before keys are looked
 * up.
 */
#include "engine/util/Save.h"

#include "platform/store/PersistentStore.h"

namespace engine {

platform::PersistentStore& Save::userData() {
    return platform::PersistentStore::getLocal(STORE_NAME);
}

nlohmann::json& Save::data() {
    auto& d = userData().data();
    // Replaces a root of any other kind, null included, and drops what it held.
    if (!d.is_object()) d = nlohmann::json::object();
    return d;
}

bool Save::flag(const std::string& key) {
    const auto& d = data();
    auto it = d.find(key);
    // The type test comes first because get<bool>() throws on a value of another type.
    return it != d.end() && it->is_boolean() && it->get<bool>();
}

bool Save::flush() {
    return userData().flush();
}

void Save::clear() {
    userData().clear();
}

}  // namespace engine
