/*
 * Looks at UTF-8 in two ways. utf8_length and utf8_first merely tell starting bytes from
 * continuation bytes, so they accept broken text, while utf8_char_at decodes one character
 * strictly and is_utf8 steps through a text with it.
 */
#include "common/utf8.h"

namespace common {
namespace {

bool is_continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::size_t utf8_length(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += is_continuation(c) ? 0 : 1;
    }
    return count;
}

std::string_view utf8_first(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!is_continuation(text[i])) {
            // Cuts where character count + 1 starts, so the last kept character has its
            // continuation bytes with it.
            if (seen == count) {
                return text.substr(0, i);
            }
            ++seen;
        }
    }
    return text;
}

std::optional<Utf8Char> utf8_char_at(std::string_view text, std::size_t pos) {
    // The index is not checked, so `pos` must be below the size; this also keeps the subtraction
    // below from wrapping.
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        return Utf8Char{lead, 1};
    }
    char32_t code = 0;
    std::size_t extra = 0;
    if ((lead & 0xE0) == 0xC0) {
        code = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        code = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        code = lead & 0x07;
        extra = 3;
    } else {
        return std::nullopt;
    }
    if (text.size() - pos <= extra) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        if (!is_continuation(text[pos + k])) {
            return std::nullopt;
        }
        // Each continuation byte adds six bits: D0 92 gives 0x10, then 0x10 << 6 | 0x12 = 0x412.
        code = (code << 6) | (static_cast<unsigned char>(text[pos + k]) & 0x3F);
    }
    // Only the shortest form of a scalar value is UTF-8: an overlong form (C1 B7 for "w") or an
    // encoded surrogate is not text, whatever it would decode to.
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (code < kShortest[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        return std::nullopt;
    }
    return Utf8Char{code, extra + 1};
}

bool is_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = utf8_char_at(text, i);
        if (!c) {
            return false;
        }
        // At least 1, so the loop always advances.
        i += c->bytes;
    }
    return true;
}

}  // namespace common
