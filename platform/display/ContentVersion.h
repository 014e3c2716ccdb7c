#pragma once

#include <cstdint>

namespace platform {

// A number that stands for one state of a drawing or of pixels, for caches of rendered pictures.
// Numbers are unique for the whole run: a drawing made later at the address of one that was freed
// (or a copy of one) never takes a number that another has had, so a cache keyed by address and
// version cannot mistake it for the old one.
class ContentVersion {
  public:
    ContentVersion() : value_(next()) {}
    ContentVersion(const ContentVersion&) : value_(next()) {}
    ContentVersion& operator=(const ContentVersion&) {
        value_ = next();
        return *this;
    }

    std::uint64_t value() const { return value_; }
    // The content changed.
    void bump() { value_ = next(); }

  private:
    static std::uint64_t next() {
        static std::uint64_t last = 0;
        return ++last;
    }
    std::uint64_t value_;
};

}  // namespace platform
