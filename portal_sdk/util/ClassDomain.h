#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace portal_sdk {

// A set of definitions looked up by their full names ("package.Class"). The running program has one,
// `current()`; the portal's host application, when it hosts the game, makes its definitions known
// there, and the SDK probes for them. A look-up that finds nothing (or a definition of another kind)
// answers null.
class ClassDomain {
  public:
    static ClassDomain& current();

    template <class T>
    void define(const std::string& fullName, std::shared_ptr<T> definition) {
        if (!definition) {
            undefine(fullName);
            return;
        }
        defs_[fullName] = Entry{std::shared_ptr<void>(std::move(definition)), &typeid(T)};
    }
    void undefine(const std::string& fullName) { defs_.erase(fullName); }
    bool hasDefinition(const std::string& fullName) const { return defs_.count(fullName) != 0; }

    template <class T>
    std::shared_ptr<T> getDefinition(const std::string& fullName) const {
        auto it = defs_.find(fullName);
        if (it == defs_.end() || *it->second.type != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(it->second.object);
    }

  private:
    struct Entry {
        std::shared_ptr<void> object;
        const std::type_info* type;
    };
    std::map<std::string, Entry> defs_;
};

}  // namespace portal_sdk
