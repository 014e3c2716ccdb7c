#include "platform/store/PersistentStore.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/host/DebugOutput.h"

namespace platform {
namespace {

using nlohmann::json;

// The saved image: the data wrapped with a mark that says whose it is, so that a foreign file
// at our path is recognised and not taken for a save.
constexpr const char* FORMAT = "vandrosk-store";
constexpr int VERSION = 1;
// Copying, comparing and writing a value recurse once per level: a damaged or hostile image nested
// thousands deep would overflow the stack. No save of ours comes near this.
constexpr int MAX_DEPTH = 256;
// Why neither a save nor a clear touches a store whose saved data could not be read or moved aside.
constexpr const char* KEPT_AS_IT_IS =
    "the saved data there could not be read or moved aside, and is kept as it is";

std::shared_ptr<StoreMedium>& defaultMedium() {
    static std::shared_ptr<StoreMedium> m;
    return m;
}

std::map<std::string, std::unique_ptr<PersistentStore>>& openStores() {
    static std::map<std::string, std::unique_ptr<PersistentStore>> s;
    return s;
}

// The depth of the deepest list or record in the value, without recursing.
int depthOf(const json& value) {
    int deepest = 0;
    std::vector<std::pair<const json*, int>> open{{&value, 0}};
    while (!open.empty()) {
        auto [v, depth] = open.back();
        open.pop_back();
        if (!v->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        if (deepest > MAX_DEPTH) return deepest;  // enough to refuse it
        for (const auto& child : *v) open.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace

PersistentStore::PersistentStore(std::string name, std::shared_ptr<StoreMedium> medium)
    : name_(std::move(name)), medium_(std::move(medium)) {}

PersistentStore& PersistentStore::getLocal(const std::string& name) {
    auto& stores = openStores();
    auto it = stores.find(name);
    if (it != stores.end()) return *it->second;
    auto& m = defaultMedium();
    if (!m) m = std::make_shared<FileStoreMedium>(FileStoreMedium::defaultFolder());
    return *stores.emplace(name, std::make_unique<PersistentStore>(name, m)).first->second;
}

void PersistentStore::setDefaultMedium(std::shared_ptr<StoreMedium> medium) {
    defaultMedium() = std::move(medium);
}

bool PersistentStore::flushAll() {
    bool ok = true;
    for (auto& [name, store] : openStores()) ok = store->flush() && ok;
    return ok;
}

void PersistentStore::closeAll() {
    openStores().clear();
}

json& PersistentStore::data() {
    if (!loaded_) load();
    return data_;
}

void PersistentStore::load() {
    loaded_ = true;
    data_ = json::object();
    if (!medium_) return;
    const StoreMedium::Read r = medium_->read(name_);
    std::string why = r.error;
    if (r.found) {
        // The parser itself does not recurse; it only counts how deep the image goes.
        bool tooDeep = false;
        const json::parser_callback_t depthCheck = [&tooDeep](int depth, json::parse_event_t, json&) {
            if (depth > MAX_DEPTH) tooDeep = true;
            return !tooDeep;
        };
        json image = json::parse(r.bytes, depthCheck, false);
        // Looked at in place: the data is not copied just to check its kind.
        static const json none;
        auto field = [&](const char* key) -> const json& {
            auto it = image.find(key);
            return it != image.end() ? *it : none;
        };
        if (tooDeep) {
            why = "it is nested too deeply to be a save";
        } else if (image.is_discarded()) {
            why = "it is not complete JSON (cut short or damaged)";
        } else if (field("format") != FORMAT || field("store") != name_ || !field("data").is_object() ||
                   !field("version").is_number_integer()) {
            why = "it is not a save of this store";
        } else if (field("version").get<long long>() > VERSION) {
            why = "it was written by a newer version of the game";
        } else {
            data_ = std::move(image["data"]);
            return;
        }
    }
    if (why.empty()) return;  // nothing saved yet
    std::string movedTo, error;
    const std::string where = medium_->where(name_);
    std::string line = "the saved data " + where + " cannot be used: " + why + "; ";
    // A save that is there but cannot be read (no permission, a device error) is moved aside too:
    // writing over it would lose it.
    if (medium_->setAside(name_, movedTo, error)) {
        line += "it was kept as " + movedTo + ", and the game starts without it";
    } else {
        keepOff_ = true;
        line += "it is left as it is and nothing will be saved over it, and the game starts without it" +
                (error.empty() ? std::string() : " (" + error + ")");
    }
    DebugOutput::reportOnce("store-unreadable:" + where, line);
    unusable_ = {true, where, keepOff_ ? std::string() : movedTo};
}

bool PersistentStore::flush() {
    if (!loaded_) load();  // never overwrite a save that was not even read
    std::string error;
    if (!data_.is_object()) {
        error = "its data is not a record";
    } else if (keepOff_) {
        error = KEPT_AS_IT_IS;
    } else if (depthOf(data_) > MAX_DEPTH - 1) {
        error = "its data is nested more than " + std::to_string(MAX_DEPTH - 1) + " deep";
    } else if (medium_) {
        const json image = {{"format", FORMAT}, {"version", VERSION}, {"store", name_}, {"data", data_}};
        // Texts that are not valid UTF-8 are written with replacement characters, not refused.
        if (medium_->write(name_, image.dump(-1, ' ', false, json::error_handler_t::replace) + "\n", error)) {
            flushError_.clear();
            return true;
        }
    } else {
        error = "it has nowhere to go";
    }
    DebugOutput::write("saving " + name_ + " failed: " + error);
    flushError_ = error.empty() ? "no reason given" : error;
    return false;
}

bool PersistentStore::clear() {
    loaded_ = true;
    data_ = json::object();
    std::string error;
    if (keepOff_) {
        error = KEPT_AS_IT_IS;
    } else if (!medium_ || medium_->remove(name_, error)) {
        return true;
    }
    DebugOutput::write("clearing " + name_ + " failed: " + error);
    return false;
}

}  // namespace platform
