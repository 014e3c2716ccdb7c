/*
 * Copies an award's values out of a loose record at construction and formats them as text.
 */
#include "portal_sdk/contract/AwardData.h"

namespace portal_sdk {

AwardData::AwardData(const Value& record)
    : id_(convert::toUint32(field(record, "id"))),
      title_(convert::toText(field(record, "title"))),
      description_(convert::toText(field(record, "description"))) {}

std::string AwardData::toString(bool withDescription) const {
    std::string s = "[AwardData (" + std::to_string(id_) + ") " + title_ + "]";
    // Gives, for example, [AwardData (7) Star]\rdescription:\r"Won".
    if (withDescription) s += "\rdescription:\r\"" + description_ + "\"";
    return s;
}

}  // namespace portal_sdk
