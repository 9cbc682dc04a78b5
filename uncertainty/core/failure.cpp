#include "uncertainty/core/failure.h"

#include "common/utf8.h"

namespace uncertainty {

void fail_division_by_zero() {
    throw Failure(FailureKind::DivisionByZero, kDivisionByZeroMessage);
}

void fail_invalid_operation() {
    throw Failure(FailureKind::InvalidOperation, kInvalidOperationMessage);
}

void fail_overflow() {
    throw Failure(FailureKind::Overflow, kOverflowMessage);
}

namespace {

// The code point the UTF-8 text ends with; a text that does not end in a whole character ends
// with none.
char32_t last_code_point(std::string_view text) {
    const std::size_t length = common::utf8_length(text);
    if (length == 0) {
        return 0;
    }
    const std::size_t start = common::utf8_first(text, length - 1).size();
    const auto last = common::utf8_char_at(text, start);
    return last && start + last->bytes == text.size() ? last->code : 0;
}

}  // namespace

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    if (!message.empty() && last_code_point(message) > U'.') {
        text += '.';
    }
    return text;
}

}  // namespace uncertainty
