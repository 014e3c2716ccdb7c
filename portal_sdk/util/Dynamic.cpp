/*
 * Converts dynamic JSON values to text, numbers, integers and booleans by ECMAScript-like rules,
 * and reads and writes JSON. A null pointer stands for a missing value and a null Value for an
 * explicit null, and the conversions keep the two apart. The field look-up produces such pointers,
 * which can go straight into toText, toReal or truth. Arrays and objects become numbers by way of
 * their text form.
 */
#include "portal_sdk/util/Dynamic.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace portal_sdk {

// Gives null for a missing key or a non-object, but a pointer to a null Value for a key that holds
// null. The pointer refers into the record, so don't keep it after the record changes.
const Value* field(const Value& record, std::string_view key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}
// Casting const away is valid because the caller's record is itself non-const.
Value* field(Value& record, std::string_view key) {
    return const_cast<Value*>(field(static_cast<const Value&>(record), key));
}

namespace convert {
namespace {

constexpr double TWO_32 = 4294967296.0;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Is the text a decimal number: [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?
bool isDecimal(std::string_view s) {
    size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t intDigits = 0, fracDigits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++intDigits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++fracDigits;
    }
    // Needs a digit on at least one side of the point: "5." and ".5" pass, "." fails.
    if (intDigits + fracDigits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    // The whole text must be used up, so "12px" is refused.
    return i == n;
}

}  // namespace

std::string numberText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which loses its sign.
    if (v == 0) return "0";
    // The fewest significant digits that read back as the same number, in exponent form. (The web
    // build's standard library has no floating-point to_chars.)
    char buf[64];
    // 17 significant digits identify any double, so the loop ends with a form that reads back
    // exactly. For 0.1, one digit is already enough.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    std::string sci(buf);
    // sci is "[-]d[.ddd]e[+-]xx": collect the digits and the decimal exponent.
    bool negative = sci[0] == '-';
    size_t ePos = sci.find('e');
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (sci[i] != '.') digits += sci[i];
    int exp10 = std::atoi(sci.c_str() + ePos + 1);
    int k = static_cast<int>(digits.size());
    int n = exp10 + 1;  // position of the decimal point after the first n digits
    std::string out = negative ? "-" : "";
    // Picks the layout by where the point falls. 1500 has digits "15" and n = 4, so two zeros are
    // added; 12.5 has "125" and n = 2, giving "12.5"; 0.00015 has "15" and n = -3, giving three
    // zeros after the point.
    if (k <= n && n <= 21) {
        out += digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, n) + "." + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        out += "0." + std::string(-n, '0') + digits;
    } else {
        // Very large or small numbers keep an exponent: 1e21 has n = 22 and gives "1e+21", 1e-7
        // has n = -6 and gives "1e-7".
        out += digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += "e";
        out += (n - 1 >= 0) ? "+" : "-";
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

std::string toText(const Value* v) {
    if (!v) return "undefined";
    switch (v->type()) {
        case Value::value_t::null:
        case Value::value_t::discarded:
            return "null";
        case Value::value_t::boolean:
            return v->get<bool>() ? "true" : "false";
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
        case Value::value_t::number_float:
            // Integers pass through double too, so those beyond 2^53 can change: 9007199254740993
            // prints as 9007199254740992.
            return numberText(v->get<double>());
        case Value::value_t::string:
            return v->get<std::string>();
        case Value::value_t::array: {
            std::string out;
            bool first = true;
            for (const auto& e : *v) {
                if (!first) out += ",";
                first = false;
                // Null elements leave an empty place and nested arrays flatten: [1,null,[2,3]]
                // gives "1,,2,3".
                if (!e.is_null()) out += toText(&e);
            }
            return out;
        }
        default:
            return "[object Object]";
    }
}

double textToReal(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    // Empty or all-blank text counts as zero, not as NaN.
    if (s.empty()) return 0;
    if (s == "Infinity" || s == "+Infinity") return INFINITY;
    if (s == "-Infinity") return -INFINITY;
    // "0x1F" gives 1 * 16 + 15 = 31. A bare "0x" or a signed "-0x10" misses this branch and ends
    // as NaN.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double r = 0;
        for (size_t i = 2; i < s.size(); ++i) {
            char c = s[i];
            int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                    : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                : -1;
            if (d < 0) return NAN;
            r = r * 16 + d;
        }
        return r;
    }
    // Without this check strtod would accept a numeric prefix, or words such as "inf".
    if (!isDecimal(s)) return NAN;
    // Validated above, so strtod reads exactly this decimal number (too large: infinity).
    return std::strtod(std::string(s).c_str(), nullptr);
}

// A missing value gives NaN, while an explicit null gives 0.
double toReal(const Value* v) {
    if (!v) return NAN;
    switch (v->type()) {
        case Value::value_t::null:
        case Value::value_t::discarded:
            return 0;
        case Value::value_t::boolean:
            return v->get<bool>() ? 1 : 0;
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
        case Value::value_t::number_float:
            return v->get<double>();
        case Value::value_t::string:
            return textToReal(v->get_ref<const std::string&>());
        default:
            // Goes through text, so [] gives 0, [7] gives 7, and [1,2] and objects give NaN.
            return textToReal(toText(v));
    }
}

// Drops the fraction and wraps modulo 2^32: -1 becomes 4294967295 and 4294967301 becomes 5. NaN
// and infinities give 0, which also keeps the final cast in range.
std::uint32_t realToUint32(double d) {
    if (!std::isfinite(d)) return 0;
    double m = std::fmod(std::trunc(d), TWO_32);
    if (m < 0) m += TWO_32;
    return static_cast<std::uint32_t>(m);
}

// Reads the upper half of the unsigned range as negative: 3000000000 becomes -1294967296.
std::int32_t realToInt32(double d) {
    std::int64_t u = realToUint32(d);
    if (u >= 2147483648LL) u -= 4294967296LL;
    return static_cast<std::int32_t>(u);
}

// Only emptiness matters for strings, so "0" and "false" are true. Empty arrays and objects are
// true as well.
bool truth(const Value* v) {
    if (!v) return false;
    switch (v->type()) {
        case Value::value_t::null:
        case Value::value_t::discarded:
            return false;
        case Value::value_t::boolean:
            return v->get<bool>();
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
        case Value::value_t::number_float: {
            double d = v->get<double>();
            return !(d == 0 || std::isnan(d));
        }
        case Value::value_t::string:
            return !v->get_ref<const std::string&>().empty();
        default:
            return true;
    }
}

}  // namespace convert

std::optional<std::string> writeJson(const Value& v) {
    try {
        // The strict handler throws on invalid UTF-8, which the catch turns into none.
        return v.dump(-1, ' ', false, Value::error_handler_t::strict);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Parsing runs with exceptions off, so bad input comes back as a discarded value and then none.
// The text "null" is valid and gives a null Value.
std::optional<Value> readJson(std::string_view text) {
    Value v = Value::parse(text.begin(), text.end(), nullptr, false);
    if (v.is_discarded()) return std::nullopt;
    return v;
}

}  // namespace portal_sdk
