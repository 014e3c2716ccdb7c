#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace portal_sdk {

// The SDK's dynamic value: none (null), flags, numbers, texts, lists and records. Records keep
// their keys in insertion order, since some log lines walk a record "in its own order".
// A missing key is not a value: look-ups answer a null pointer for it, distinct from a stored null.
using Value = nlohmann::ordered_json;

// A text that may be none.
using Text = std::optional<std::string>;

// The value under a key of a record, or null when the record has no such key (or is no record).
const Value* field(const Value& record, std::string_view key);
Value* field(Value& record, std::string_view key);

// The one set of conversions the SDK applies to dynamic values. A null pointer stands for a
// missing key.
namespace convert {

// Shortest decimal text that reads back as the same number; whole numbers without a point,
// exponent form outside [1e-6, 1e21), "NaN", "Infinity", "-Infinity".
std::string numberText(double v);

// Text form: missing "undefined", null "null", flags "true"/"false", numbers as numberText,
// texts unchanged, a list its elements' texts joined by ",", a record "[object Object]".
std::string toText(const Value* v);
inline std::string toText(const Value& v) {
    return toText(&v);
}

// The number a text spells: surrounding white space ignored, empty or blank 0, NaN otherwise.
double textToReal(std::string_view text);

// Real: missing NaN, null 0, flags 1/0, numbers unchanged, texts as textToReal, lists and
// records the real value of their text form.
double toReal(const Value* v);
inline double toReal(const Value& v) {
    return toReal(&v);
}

// Cut toward zero and wrapped modulo 2^32 (signed: into [-2^31, 2^31)); NaN and the
// infinities give 0. Never casts an out-of-range double.
std::uint32_t realToUint32(double d);
std::int32_t realToInt32(double d);
inline std::uint32_t toUint32(const Value* v) {
    return realToUint32(toReal(v));
}
inline std::int32_t toInt32(const Value* v) {
    return realToInt32(toReal(v));
}
inline std::uint32_t toUint32(const Value& v) {
    return toUint32(&v);
}
inline std::int32_t toInt32(const Value& v) {
    return toInt32(&v);
}

// Truth test: missing, null, false, 0, NaN and "" are false; everything else is true.
bool truth(const Value* v);
inline bool truth(const Value& v) {
    return truth(&v);
}

// Text form of a text that may be none ("null" for none).
inline std::string textOrNull(const Text& t) {
    return t ? *t : std::string("null");
}
inline std::string flagText(bool b) {
    return b ? "true" : "false";
}

}  // namespace convert

// Compact JSON text of a value (non-finite numbers as null); none when it cannot be written.
std::optional<std::string> writeJson(const Value& v);
// Strict reading: exactly one JSON value and nothing after it; none on any fault.
std::optional<Value> readJson(std::string_view text);

}  // namespace portal_sdk
