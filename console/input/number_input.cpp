// The number a line input accepts for a single-precision variable, checked
// on the whole line after every keystroke, and the value of such a line.
//
// Readings this file commits to:
// - An exponent letter needs a mantissa digit other than a lone leading 0
//   before it, and may not follow the decimal point directly ("1.E5" and
//   "0E5" are refused; ".5E3" and "0.0E3" are not).
// - Incomplete lines are valid while typing can still go on: "", "-", ".",
//   "-.", "1E", "1E-", "1E+", "&", "&H", "&O". Such a line is worth what
//   its complete part is worth: "1E-" is 1, "&H" and "." are 0.
// - The magnitude bounds compare the significant digits as a decimal
//   fraction: at 10^38 they may not exceed 3.402823 (so 3402823E32 passes
//   and 34028231E31 does not), at 10^-45 they may not fall below 1.401298.
//   Zero has no significant digit and is bounded by neither.
// - A line is valid only when every line typed on the way to it was, so a
//   long mantissa that alone lies beyond 10^38 cannot be brought back by a
//   negative exponent typed after it.
// - &H and &O digits are an unsigned 64-bit integer; a leading minus
//   negates it. Zero is always +0.
#include "console/input/number_input.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace zc {

namespace {

// The parts of a line, as far as they are in the right order.
struct Parts {
    bool negative = false;
    // &H / &O form
    bool radix = false;
    int base = 0;  // 0 while only "&" has been typed
    std::string radix_digits;
    // decimal form
    std::string int_digits;
    bool point = false;
    std::string frac_digits;
    bool exp_letter = false;
    bool exp_negative = false;
    std::string exp_digits;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// Splits the line into its parts; nullopt when a character stands where
// none of its kind may.
std::optional<Parts> split(const std::string& s) {
    Parts p;
    size_t i = 0;
    const size_t n = s.size();
    if (i < n && s[i] == '-') {
        p.negative = true;
        ++i;
    }
    if (i < n && s[i] == '&') {
        p.radix = true;
        ++i;
        if (i == n) return p;
        char letter = s[i++];
        if (letter == 'H' || letter == 'h')
            p.base = 16;
        else if (letter == 'O' || letter == 'o')
            p.base = 8;
        else
            return std::nullopt;
        for (; i < n; ++i) {
            if (digit_value(s[i]) >= p.base) return std::nullopt;
            p.radix_digits += s[i];
        }
        return p;
    }
    while (i < n && is_digit(s[i])) p.int_digits += s[i++];
    if (i < n && s[i] == '.') {
        p.point = true;
        ++i;
        while (i < n && is_digit(s[i])) p.frac_digits += s[i++];
    }
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        p.exp_letter = true;
        ++i;
        if (i < n && (s[i] == '-' || s[i] == '+')) p.exp_negative = s[i++] == '-';
        while (i < n && is_digit(s[i])) p.exp_digits += s[i++];
    }
    if (i != n) return std::nullopt;
    return p;
}

size_t leading_zeros(const std::string& digits) {
    size_t z = 0;
    while (z < digits.size() && digits[z] == '0') ++z;
    return z;
}

// The significant digits of a decimal mantissa and the power of ten of the
// first of them; empty digits for zero.
struct Significand {
    std::string digits;
    long power = 0;
};

Significand significand(const Parts& p) {
    Significand sig;
    if (!p.int_digits.empty() && p.int_digits != "0") {
        sig.digits = p.int_digits + p.frac_digits;
        sig.power = static_cast<long>(p.int_digits.size()) - 1;
    } else {
        size_t z = leading_zeros(p.frac_digits);
        sig.digits = p.frac_digits.substr(z);
        sig.power = -static_cast<long>(z) - 1;
    }
    // Trailing zeros change neither the value nor the bounds.
    while (!sig.digits.empty() && sig.digits.back() == '0') sig.digits.pop_back();
    return sig;
}

// The exponent's value; far beyond any reachable bound it is held at a
// million so the arithmetic stays small.
long exponent(const Parts& p) {
    long e = 0;
    for (char c : p.exp_digits) {
        e = e * 10 + (c - '0');
        if (e > 1000000) break;
    }
    return p.exp_negative ? -e : e;
}

// The first seven significant digits as a number, zeros filling the rest.
long leading_seven(const std::string& digits) {
    long v = 0;
    for (size_t k = 0; k < 7; ++k) v = v * 10 + (k < digits.size() ? digits[k] - '0' : 0);
    return v;
}

bool within_bounds(const std::string& digits, long power) {
    if (digits.empty()) return true;
    if (power > 38 || power < -45) return false;
    const long lead = leading_seven(digits);
    if (power == 38) {
        if (lead > 3402823) return false;
        if (lead == 3402823 && digits.size() > 7) return false;  // trailing zeros are gone
    }
    if (power == -45 && lead < 1401298) return false;
    return true;
}

bool valid_radix(const Parts& p) {
    if (p.base == 16) return p.radix_digits.size() <= 16;
    if (p.base == 8) {
        if (p.radix_digits.size() < 22) return true;
        return p.radix_digits.size() == 22 && p.radix_digits[0] <= '1';
    }
    return p.radix_digits.empty();  // only "&" so far
}

bool valid_decimal(const Parts& p) {
    // A leading 0 may be followed only by the decimal point.
    if (p.int_digits.size() > 1 && p.int_digits[0] == '0') return false;

    if (p.exp_letter) {
        const bool mantissa_digit = p.point ? !p.frac_digits.empty() : !p.int_digits.empty() && p.int_digits != "0";
        if (!mantissa_digit) return false;
        if (p.exp_digits.size() > 1 && p.exp_digits[0] == '0') return false;
    }

    const size_t frac_zeros = leading_zeros(p.frac_digits);
    if (p.point && !p.frac_digits.empty()) {
        size_t count = p.int_digits.size() + p.frac_digits.size();
        if (p.int_digits.empty()) count -= frac_zeros;
        if (count > 8) return false;
    }
    if (p.point && p.int_digits.empty() && frac_zeros > 43) return false;

    const Significand sig = significand(p);
    return within_bounds(sig.digits, sig.power) && within_bounds(sig.digits, sig.power + exponent(p));
}

}  // namespace

bool valid_single_line(const std::string& line) {
    const std::optional<Parts> p = split(line);
    if (!p) return false;
    return p->radix ? valid_radix(*p) : valid_decimal(*p);
}

float single_value(const std::string& line) {
    if (!valid_single_line(line)) return 0.0f;
    const Parts p = *split(line);
    float magnitude = 0.0f;
    if (p.radix) {
        uint64_t v = 0;
        for (char c : p.radix_digits) v = v * static_cast<uint64_t>(p.base) + digit_value(c);
        magnitude = static_cast<float>(v);
    } else {
        const Significand sig = significand(p);
        if (sig.digits.empty()) return 0.0f;
        // Digits and exponent only: no decimal point, so no locale.
        const long e = sig.power + exponent(p) - static_cast<long>(sig.digits.size() - 1);
        const std::string normal = sig.digits + "e" + std::to_string(e);
        magnitude = std::strtof(normal.c_str(), nullptr);
    }
    if (magnitude == 0.0f) return 0.0f;
    return p.negative ? -magnitude : magnitude;
}

}  // namespace zc
