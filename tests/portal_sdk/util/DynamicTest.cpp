/*
 * Pins down the loose conversions of dynamic values and their JSON form. The first test sends each
 * table row through toText, toReal, toUint32, toInt32 and truth, which take a pointer so that a
 * missing key can be told from a stored null. The others check that number text reads back to the
 * same double, that field lookup and key order hold, and that the JSON reader and writer answer
 * with an empty optional when they refuse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "portal_sdk/util/Dynamic.h"

using namespace portal_sdk;
using namespace portal_sdk::convert;

namespace {
struct Conversion {
    const char* what;
    std::optional<Value> value;  // none: a missing key
    std::string text;
    double real;  // NaN compared as NaN
    std::uint32_t u32;
    std::int32_t i32;
    bool truth;
};

// NaN is unequal even to itself, so a plain comparison would fail the rows that expect it.
bool sameReal(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}
}  // namespace

// The one conversion set, over every kind of value, including the wrapping of out-of-range numbers.
TEST(Dynamic, ConversionTable) {
    const double nan = std::nan("");
    // Integers drop the fraction towards zero and then wrap modulo 2^32: -3.5 becomes -3, which is
    // 4294967293 unsigned. The signed column reads the same 32 bits, so 2^31 turns into the lowest
    // int. Text is true unless it is empty, so "0" and blanks are true although they convert to 0.
    const Conversion cases[] = {
        {"missing", std::nullopt, "undefined", nan, 0, 0, false},
        {"null", Value(), "null", 0, 0, 0, false},
        {"true", Value(true), "true", 1, 1, 1, true},
        {"false", Value(false), "false", 0, 0, 0, false},
        {"zero", Value(0), "0", 0, 0, 0, false},
        {"minus one", Value(-1), "-1", -1, 4294967295u, -1, true},
        {"fraction", Value(3.9), "3.9", 3.9, 3, 3, true},
        {"negative fraction", Value(-3.5), "-3.5", -3.5, 4294967293u, -3, true},
        {"NaN", Value(nan), "NaN", nan, 0, 0, false},
        {"infinity", Value(INFINITY), "Infinity", INFINITY, 0, 0, true},
        {"2^32 + 5", Value(4294967301.0), "4294967301", 4294967301.0, 5, 5, true},
        {"2^31", Value(2147483648.0), "2147483648", 2147483648.0, 2147483648u, -2147483647 - 1, true},
        {"huge", Value(1e300), "1e+300", 1e300, 0, 0, true},
        {"text 12", Value("12"), "12", 12, 12, 12, true},
        {"padded text", Value(" \t12.5\n"), " \t12.5\n", 12.5, 12, 12, true},
        {"empty text", Value(""), "", 0, 0, 0, false},
        {"blank text", Value("   "), "   ", 0, 0, 0, true},
        {"text 0", Value("0"), "0", 0, 0, 0, true},
        {"letters", Value("abc"), "abc", nan, 0, 0, true},
        {"half a number", Value("12abc"), "12abc", nan, 0, 0, true},
        {"exponent text", Value("1e3"), "1e3", 1000, 1000, 1000, true},
        {"hex text", Value("0x1F"), "0x1F", 31, 31, 31, true},
        {"record", Value::object(), "[object Object]", nan, 0, 0, true},
        {"list", Value::array({5}), "5", 5, 5, 5, true},
        {"list of two", Value::array({1, Value(), "a"}), "1,,a", nan, 0, 0, true},
    };
    for (const auto& c : cases) {
        // The pointer looks into the row's own optional, so it stays valid while the row is
        // checked.
        const Value* v = c.value ? &*c.value : nullptr;
        EXPECT_EQ(toText(v), c.text) << c.what;
        EXPECT_TRUE(sameReal(toReal(v), c.real)) << c.what << ": " << toReal(v);
        EXPECT_EQ(toUint32(v), c.u32) << c.what;
        EXPECT_EQ(toInt32(v), c.i32) << c.what;
        EXPECT_EQ(truth(v), c.truth) << c.what;
    }
}

TEST(Dynamic, NumberTextIsShortestAndReadsBack) {
    // The notation changes at both ends: 1e20 is still written out in full and 1e21 is not,
    // 0.000001 is still plain and 1.5e-7 is not. The last two rows are the smallest and largest
    // positive doubles.
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"},
        {100, "100"},
        {-0.0, "0"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"},
        {123.456, "123.456"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    for (const auto& [v, text] : cases) {
        EXPECT_EQ(numberText(v), text);
        // Negative zero loses its sign in the text, so plain zero is what comes back.
        EXPECT_EQ(textToReal(numberText(v)), v == 0 ? 0 : v);
    }
}

TEST(Dynamic, FieldTellsMissingFromNullAndRecordsKeepTheirOrder) {
    Value r = Value::object();
    r["zeta"] = nullptr;
    r["alpha"] = 1;
    // Must stop the test on failure, because the next line dereferences the result.
    ASSERT_NE(field(r, "zeta"), nullptr);
    EXPECT_TRUE(field(r, "zeta")->is_null());
    EXPECT_EQ(field(r, "nothing"), nullptr);
    EXPECT_EQ(field(Value("not a record"), "zeta"), nullptr);
    // "zeta" was added first; a record sorted by key would begin with "alpha".
    EXPECT_EQ(r.begin().key(), "zeta");
}

TEST(Dynamic, JsonIsCompactAndReadStrictly) {
    // JSON has no NaN, so it is expected to come out as null, just like the real null before it.
    Value r = {{"b", 1}, {"a", Value::array({true, nullptr, std::nan("")})}, {"s", "x\"y"}};
    EXPECT_EQ(writeJson(r), std::optional<std::string>(R"({"b":1,"a":[true,null,null],"s":"x\"y"})"));
    EXPECT_EQ(writeJson(Value("\xff")), std::nullopt);  // not UTF-8
    EXPECT_EQ(readJson("[1, 2]"), std::optional<Value>(Value::array({1, 2})));
    EXPECT_EQ(readJson("\"q\""), std::optional<Value>(Value("q")));
    // Refused are empty input, anything after a complete value, single quotes, bare words and a
    // list that breaks off.
    for (const char* bad : {"", "[1] 2", "{'a':1}", "plain text", "[1,"})
        EXPECT_EQ(readJson(bad), std::nullopt) << bad;
}
