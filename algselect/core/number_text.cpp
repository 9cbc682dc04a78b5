#include "algselect/core/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace algselect {

void AppendSixDigitText(std::string& out, double value) {
    char buffer[32];
    // to_chars in general form with precision 6 is printf's %g, and it never looks at the locale.
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    if (ec != std::errc()) {
        return;
    }
    out.append(buffer, end);
}

std::string SixDigitText(double value) {
    std::string text;
    AppendSixDigitText(text, value);
    return text;
}

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

void NumberCursor::SkipSpace() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) {
        ++pos_;
    }
}

bool NumberCursor::AtEnd() {
    SkipSpace();
    return pos_ >= text_.size();
}

bool NumberCursor::ReadInt(int& out) {
    SkipSpace();
    std::size_t start = pos_;
    // A text stream takes a leading plus sign; from_chars does not.
    if (start < text_.size() && text_[start] == '+') {
        ++start;
        if (start < text_.size() && text_[start] == '-') {
            return false;
        }
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + text_.size();
    int value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc()) {
        return false;
    }
    out = value;
    pos_ = static_cast<std::size_t>(end - text_.data());
    return true;
}

bool NumberCursor::ReadDouble(double& out) {
    SkipSpace();
    std::size_t start = pos_;
    if (start < text_.size() && text_[start] == '+') {
        ++start;
        if (start < text_.size() && text_[start] == '-') {
            return false;
        }
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + text_.size();
    double value = 0;
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // A text stream reads neither "inf" nor "nan", and a value beyond the double range fails it.
    if (ec != std::errc() || !std::isfinite(value)) {
        return false;
    }
    out = value;
    pos_ = static_cast<std::size_t>(end - text_.data());
    return true;
}

}  // namespace algselect
