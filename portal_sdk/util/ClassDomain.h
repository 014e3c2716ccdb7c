#pragma once

#include <memory>
#include <string>

#include "platform/assets/ClassRegistry.h"

namespace portal_sdk {

// The definitions of the running program, looked up by their full names ("package.Class"), over
// the platform's class registry. The portal's host application, when it hosts the game, makes its
// definitions known there, and the SDK probes for them. A look-up that finds nothing (or a
// definition of another kind) answers null.
class ClassDomain {
  public:
    static ClassDomain& current();

    template <class T>
    void define(const std::string& fullName, std::shared_ptr<T> definition) {
        if (!definition) {
            undefine(fullName);
            return;
        }
        registry_.add<T>(fullName, [definition] { return definition; });
    }
    void undefine(const std::string& fullName) { registry_.remove(fullName); }
    bool hasDefinition(const std::string& fullName) const { return registry_.has(fullName); }
    template <class T>
    std::shared_ptr<T> getDefinition(const std::string& fullName) const {
        return registry_.create<T>(fullName);
    }

  private:
    explicit ClassDomain(platform::ClassRegistry& registry) : registry_(registry) {}
    platform::ClassRegistry& registry_;
};

}  // namespace portal_sdk
