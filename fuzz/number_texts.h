#pragma once
// Number texts read and written apart from the suite's own code, to judge it: decimal texts valued
// by the C library, and numbers read one after another as a text stream reads them.

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"

namespace fuzz {

// The value of a decimal text (an optional minus, digits with at most one point, an optional
// exponent), correctly rounded by the C library; nullopt beyond the range of a double, that is too
// large, or not zero and yet nearer to zero than the smallest double.
inline std::optional<double> DecimalValue(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    FUZZ_CHECK(end == text.c_str() + text.size());
    const std::size_t exponent = text.find_first_of("eE");
    const bool zero_digits = text.substr(0, exponent).find_first_of("123456789") == text.npos;
    if (!std::isfinite(value) || (value == 0 && !zero_digits)) {
        return std::nullopt;
    }
    return value;
}

// The text of a value as a text stream writes a double by default: printf's %g, six significant
// digits.
inline std::string StreamText(double value) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%g", value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

// Numbers one after another, each after any white space, with the classic point: an integer, or a
// real of digits with at most one point and an exponent that counts only with its digits. A plus
// sign may stand before any number but a negative one. A number that does not fit ends the reading.
class StreamReader {
  public:
    explicit StreamReader(std::string_view text) : text_(text) {}

    bool AtEnd() {
        SkipSpace();
        return at_ == text_.size();
    }

    std::optional<int> Int() {
        std::string number;
        if (!Start(number) || !Digits(number)) {
            return std::nullopt;
        }
        errno = 0;
        const long long value = std::strtoll(number.c_str(), nullptr, 10);
        if (errno == ERANGE || value < INT_MIN || value > INT_MAX) {
            return std::nullopt;
        }
        return static_cast<int>(value);
    }

    std::optional<double> Real() {
        std::string number;
        if (!Start(number)) {
            return std::nullopt;
        }
        bool digits = Digits(number);
        if (Next('.')) {
            number += '.';
            digits = Digits(number) || digits;
        }
        if (!digits) {
            return std::nullopt;
        }
        const std::size_t before_exponent = at_;
        if (Next('e') || Next('E')) {
            std::string exponent = "e";
            if (Next('+')) {
                exponent += '+';
            } else if (Next('-')) {
                exponent += '-';
            }
            if (Digits(exponent)) {
                number += exponent;
            } else {
                at_ = before_exponent;
            }
        }
        return DecimalValue(number);
    }

  private:
    void SkipSpace() {
        while (at_ < text_.size() &&
               std::string_view(" \t\n\v\f\r").find(text_[at_]) != std::string_view::npos) {
            ++at_;
        }
    }

    bool Next(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // White space, then the sign; false for a plus before a minus.
    bool Start(std::string& number) {
        SkipSpace();
        const bool plus = Next('+');
        if (Next('-')) {
            number += '-';
            return !plus;
        }
        return true;
    }

    bool Digits(std::string& number) {
        const std::size_t from = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            number += text_[at_++];
        }
        return at_ > from;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace fuzz
