#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace game {

// Fields of a dynamic record (a save, a store's answer), read by kind: a field that is missing or
// of another kind counts as missing, so damaged data never stops the game.
inline const nlohmann::json& field(const nlohmann::json& record, const char* key) {
    static const nlohmann::json none;
    auto it = record.find(key);  // no field at all in a record that is not an object
    return it != record.end() ? *it : none;
}

inline const std::string& text(const nlohmann::json& record, const char* key) {
    static const std::string none;
    const auto& v = field(record, key);
    return v.is_string() ? v.get_ref<const std::string&>() : none;
}

}  // namespace game
