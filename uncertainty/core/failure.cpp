/*
 * Raises the three arithmetic failures with their fixed messages and turns a message into error
 * box text. ErrorBoxText compares whole code points, so a Cyrillic ending sorts by its character
 * rather than by its last byte.
 */
#include "uncertainty/core/failure.h"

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

// The code point the UTF-8 text ends with.
char32_t last_code_point(std::string_view text) {
    // The text must not be empty, or size() - 1 wraps; ErrorBoxText checks that first.
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    const auto lead = static_cast<unsigned char>(text[start]);
    if (lead < 0x80) {
        return lead;
    }
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // For the lead byte 0xD0 one byte follows and the mask is 0x1F, so 0xD0 0x9E gives 0x41E.
    char32_t code = lead & (0x3F >> extra);
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    return code;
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
