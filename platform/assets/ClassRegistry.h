#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace platform {

// Classes found by name: the top-level driver made by its class name, the host definitions that
// the portal SDK probes by full name. A class is registered under a name together with the type
// it is asked for (usually a base class: add<DisplayObject>("Main", ...)); looking it up as
// another type, or looking up a name nobody registered, finds nothing.
class ClassRegistry {
  public:
    static ClassRegistry& global();

    template <class T>
    void add(const std::string& name, std::function<std::shared_ptr<T>()> factory) {
        entries_.insert_or_assign(name,
                                  Entry{std::type_index(typeid(T)),
                                        [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); }});
    }
    template <class T>
    std::shared_ptr<T> create(const std::string& name) const {
        auto it = entries_.find(name);
        if (it == entries_.end() || it->second.type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(it->second.make());
    }
    bool has(const std::string& name) const { return entries_.count(name) != 0; }
    void remove(const std::string& name) { entries_.erase(name); }

  private:
    struct Entry {
        std::type_index type;
        std::function<std::shared_ptr<void>()> make;
    };
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform
