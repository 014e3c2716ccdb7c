#pragma once

#include <cstdint>
#include <string>

#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// An award, built from a record with the keys "id", "title" and "description".
class AwardData {
  public:
    explicit AwardData(const Value& record);

    std::uint32_t id() const { return id_; }
    const std::string& title() const { return title_; }
    const std::string& description() const { return description_; }

    // "[AwardData (<id>) <title>]", with the description on further lines when asked for.
    std::string toString(bool withDescription = false) const;

  private:
    std::uint32_t id_;
    std::string title_;
    std::string description_;
};

}  // namespace portal_sdk
