// Numbers typed key by key into a single-precision variable: which keys are
// refused, what the line is worth, and how a value becomes a colour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/input/number_input.h"

namespace zc {
namespace {

// Types `keys` one at a time the way line input checks them; returns the
// line and the keys that were refused, in order.
struct Typed {
    std::string line;
    std::string refused;
};

Typed type_keys(const std::string& keys) {
    Typed t;
    for (char k : keys) {
        if (valid_single_line(t.line + k))
            t.line += k;
        else
            t.refused += k;
    }
    return t;
}

uint32_t colour_of(float value) { return static_cast<uint32_t>(static_cast<uint64_t>(func_round(value))); }

std::string zeros(int n) { return std::string(static_cast<size_t>(n), '0'); }

struct NumberCase {
    std::string keys;
    std::string line;     // what stays typed
    std::string refused;  // the keys refused, in order
    float value;
};

const NumberCase kNumbers[] = {
    // Empty and incomplete lines.
    {"", "", "", 0.0f},
    {"-", "-", "", 0.0f},
    {".", ".", "", 0.0f},
    {"-.", "-.", "", 0.0f},
    {"1E", "1E", "", 1.0f},
    {"1E-", "1E-", "", 1.0f},
    {"1e+", "1e+", "", 1.0f},
    {"&", "&", "", 0.0f},
    {"&H", "&H", "", 0.0f},
    {"&o", "&o", "", 0.0f},
    // Plain numbers and signs.
    {"2.5", "2.5", "", 2.5f},
    {"-0.6", "-0.6", "", -0.6f},
    {"-1.5E3", "-1.5E3", "", -1500.0f},
    {"+5", "5", "+", 5.0f},
    {"--1", "-1", "-", -1.0f},
    {"1-", "1", "-", 1.0f},
    {"x", "", "x", 0.0f},
    {" ", "", " ", 0.0f},
    {",", "", ",", 0.0f},
    {"1 2", "12", " ", 12.0f},
    {"1.2.3", "1.23", ".", 1.23f},
    // A leading 0 is followed only by the decimal point.
    {"00", "0", "0", 0.0f},
    {"05", "0", "5", 0.0f},
    {"-0", "-0", "", 0.0f},
    {"0.5", "0.5", "", 0.5f},
    // Exponents.
    {"1E5", "1E5", "", 1e5f},
    {"1e-5", "1e-5", "", 1e-5f},
    {"1E+38", "1E+38", "", 1e38f},
    {"1D5", "15", "D", 15.0f},
    {"1d5", "15", "d", 15.0f},
    {"0E5", "0", "E5", 0.0f},
    {"1.E5", "1.5", "E", 1.5f},
    {".E5", ".5", "E", 0.5f},
    {"E5", "5", "E", 5.0f},
    {".5E1", ".5E1", "", 5.0f},
    {"0.0E5", "0.0E5", "", 0.0f},
    {"1E05", "1E0", "5", 1.0f},
    {"1E-05", "1E-0", "5", 1.0f},
    {"1E0", "1E0", "", 1.0f},
    {"1E5E", "1E5", "E", 1e5f},
    {"1E5.", "1E5", ".", 1e5f},
    {"1E+-5", "1E+5", "-", 1e5f},
    // At most 8 digits once the point is followed by digits.
    {"1.2345678", "1.2345678", "", 1.2345678f},
    {"1.23456789", "1.2345678", "9", 1.2345678f},
    {"12345678.9", "12345678.", "9", 12345678.0f},
    {"0.12345678", "0.1234567", "8", 0.1234567f},
    {".12345678", ".12345678", "", 0.12345678f},
    {".000123456789", ".00012345678", "9", 0.00012345678f},
    {"0.00000001", "0.0000000", "1", 0.0f},
    {"123456789012", "123456789012", "", 123456789012.0f},
    {"123456789012.", "123456789012.", "", 123456789012.0f},
    // No more than 43 zeros right after a point with no digit before it.
    {"." + zeros(43) + "1", "." + zeros(43) + "1", "", 1e-44f},
    {"." + zeros(44), "." + zeros(43), "0", 0.0f},
    // The upper bound: the first significant digit at 10^38, leading
    // digits up to 3402823.
    {"3402823E32", "3402823E32", "", 3.402823e38f},
    {"3402824E32", "3402824E3", "2", 3402824e3f},
    {"34028230E31", "34028230E31", "", 3.402823e38f},
    {"34028231E31", "34028231E3", "1", 34028231e3f},
    {"3.4028235E38", "3.4028235E3", "8", 3402.8235f},
    {"4E38", "4E3", "8", 4000.0f},
    {"1E39", "1E3", "9", 1000.0f},
    {"3402823" + zeros(32), "3402823" + zeros(32), "", 3.402823e38f},
    {"3402824" + zeros(32), "3402824" + zeros(31), "0", 3.402824e37f},
    // The lower bound: at 10^-45, leading digits from 1401298 up.
    {"1401298E-51", "1401298E-51", "", 1.401298e-45f},
    {"1401297E-51", "1401297E-5", "1", 14.01297f},
    {"1.5E-45", "1.5E-45", "", 1.5e-45f},
    {"1E-45", "1E-4", "5", 1e-4f},
    {"2E-46", "2E-4", "6", 2e-4f},
    {"1E-44", "1E-44", "", 1e-44f},
    // &H and &O.
    {"&h1f", "&h1f", "", 31.0f},
    {"&O777", "&O777", "", 511.0f},
    {"-&H10", "-&H10", "", -16.0f},
    {"&HFFFFFFFFFFFFFFFF", "&HFFFFFFFFFFFFFFFF", "", 18446744073709551615.0f},
    {"&H" + zeros(16) + "1", "&H" + zeros(16), "1", 0.0f},
    {"&O1" + std::string(21, '7'), "&O1" + std::string(21, '7'), "", 18446744073709551615.0f},
    {"&O2" + std::string(21, '7'), "&O2" + std::string(20, '7'), "7", 3458764513820540928.0f},
    {"&O08", "&O0", "8", 0.0f},
    {"&HG", "&H", "G", 0.0f},
    {"&X1", "&", "X1", 0.0f},
    {"&H1.", "&H1", ".", 1.0f},
    {"1&H", "1", "&H", 1.0f},
};

TEST(NumberInput, KeysAreRefusedAndLinesValuedByTheRules) {
    for (const NumberCase& c : kNumbers) {
        SCOPED_TRACE("keys \"" + c.keys + "\"");
        const Typed t = type_keys(c.keys);
        EXPECT_EQ(t.line, c.line);
        EXPECT_EQ(t.refused, c.refused);
        EXPECT_EQ(single_value(t.line), c.value);
    }
}

TEST(NumberInput, RefusedLinesAreWorthNothing) {
    // The last one could not be typed: its digits alone reach 10^39 before
    // the exponent that would bring it back could follow.
    const std::vector<std::string> refused = {"1E39", "x", "00", "1,5", "&H12345678901234567", "1" + zeros(39) + "E-5"};
    for (const std::string& line : refused) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(valid_single_line(line));
        EXPECT_EQ(single_value(line), 0.0f);
    }
}

TEST(NumberInput, ZeroIsNeverNegative) {
    for (const char* line : {"-", "-0", "-0.0", "-.0E5", "-&H0"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(std::signbit(single_value(line)));
    }
}

struct RoundCase {
    float value;
    int64_t rounded;
};

TEST(RoundToEven, NearestIntegerWithTiesToEven) {
    const float big = 9223371487098961920.0f;  // the largest float below 2^63
    const RoundCase cases[] = {
        {2.5f, 2},
        {3.5f, 4},
        {14.5f, 14},
        {0.5f, 0},
        {1.5f, 2},
        {-0.5f, 0},
        {-0.6f, -1},
        {-1.5f, -2},
        {-2.5f, -2},
        {0.49999997f, 0},
        {2.4f, 2},
        {-2.6f, -3},
        {8388607.5f, 8388608},
        {16777216.0f, 16777216},
        {big, 9223371487098961920LL},
        {-big, -9223371487098961920LL},
        {9223372036854775808.0f, INT64_MIN},
        {-9223372036854775808.0f, INT64_MIN},
        {1e19f, INT64_MIN},
        {std::numeric_limits<float>::infinity(), INT64_MIN},
        {-std::numeric_limits<float>::infinity(), INT64_MIN},
        {std::numeric_limits<float>::quiet_NaN(), INT64_MIN},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(func_round(c.value), c.rounded);
    }
}

TEST(RoundToEven, ColourTakesTheLowThirtyTwoBitsOfTheTypedNumber) {
    const struct {
        const char* typed;
        uint32_t colour;
    } cases[] = {
        {"2.5", 2},         {"3.5", 4},  {"-0.5", 0}, {"-0.6", 4294967295u}, {"-1", 4294967295u}, {"", 0}, {"-", 0},
        {"4.2949673E9", 0}, {"1E19", 0}, {"15", 15},  {"4294967297", 0},     {"-3", 4294967293u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(valid_single_line(c.typed));
        EXPECT_EQ(colour_of(single_value(c.typed)), c.colour);
    }
}

// Every valid line can be typed key by key: the line without its last key
// is valid too. Checked on every line of up to five keys of a small
// alphabet, and on random longer ones.
TEST(NumberInput, EveryValidLineCanBeTypedKeyByKey) {
    const std::string alphabet = "019.-+eE&Ho";
    const size_t n = alphabet.size();
    size_t valid_seen = 0;
    for (int len = 1; len <= 5; ++len) {
        size_t total = 1;
        for (int k = 0; k < len; ++k) total *= n;
        for (size_t code = 0; code < total; ++code) {
            std::string line;
            for (size_t c = code, k = 0; k < static_cast<size_t>(len); ++k, c /= n) line += alphabet[c % n];
            if (!valid_single_line(line)) continue;
            ++valid_seen;
            ASSERT_TRUE(valid_single_line(line.substr(0, line.size() - 1))) << line;
        }
    }
    EXPECT_GT(valid_seen, 1000u);

    std::mt19937 rng(7);
    const std::string digits_heavy = "0123456789000.-E";
    for (int i = 0; i < 200000; ++i) {
        std::string line;
        const int len = 6 + static_cast<int>(rng() % 50);
        for (int k = 0; k < len; ++k) line += digits_heavy[rng() % digits_heavy.size()];
        if (valid_single_line(line)) { ASSERT_TRUE(valid_single_line(line.substr(0, line.size() - 1))) << line; }
    }
}

bool decimal_form(const std::string& line) { return line.find('&') == std::string::npos; }

bool has_nonzero_digit(const std::string& line) {
    const size_t amp = line.find('&');
    const size_t from = amp == std::string::npos ? 0 : amp + 2;
    if (from > line.size()) return false;
    const size_t e = amp == std::string::npos ? line.find_first_of("eE") : std::string::npos;
    const std::string mantissa = line.substr(from, e == std::string::npos ? std::string::npos : e - from);
    return mantissa.find_first_of("123456789abcdefABCDEF") != std::string::npos;
}

// Random typing, Backspace included: whatever stays typed is worth a finite
// number, never rounds away to 0 or to infinity, and agrees with the C
// library's reading of the same text.
TEST(NumberInput, RandomTypingAlwaysLeavesAFiniteNumberTheLibraryAgreesWith) {
    const std::string alphabet = "0123456789.-+eEdD&hHoOabcf \b";
    std::mt19937 rng(20240611);
    int decimal_checked = 0, radix_checked = 0;
    for (int run = 0; run < 20000; ++run) {
        std::string line;
        const int keys = 1 + static_cast<int>(rng() % 80);
        for (int k = 0; k < keys; ++k) {
            // Digits most of the time, so long numbers come up too.
            const char key = rng() % 3 == 0 ? alphabet[rng() % alphabet.size()] : static_cast<char>('0' + rng() % 10);
            if (key == '\b') {
                if (!line.empty()) line.pop_back();
            } else if (valid_single_line(line + key)) {
                line += key;
            }
        }
        SCOPED_TRACE("line \"" + line + "\"");
        ASSERT_TRUE(valid_single_line(line));
        const float v = single_value(line);
        ASSERT_TRUE(std::isfinite(v));
        if (has_nonzero_digit(line)) { ASSERT_NE(v, 0.0f); }
        if (decimal_form(line)) {
            ASSERT_EQ(v, std::strtof(line.c_str(), nullptr));
            ++decimal_checked;
        } else {
            const size_t amp = line.find('&');
            const bool negative = amp == 1;
            float expected = 0.0f;
            if (line.size() > amp + 2) {
                const int base = (line[amp + 1] == 'H' || line[amp + 1] == 'h') ? 16 : 8;
                expected = static_cast<float>(std::strtoull(line.c_str() + amp + 2, nullptr, base));
            }
            ASSERT_EQ(v, negative ? -expected : expected);
            ++radix_checked;
        }
    }
    EXPECT_GT(decimal_checked, 1000);
    EXPECT_GT(radix_checked, 100);
}

}  // namespace
}  // namespace zc
