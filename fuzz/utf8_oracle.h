#pragma once
// A strict UTF-8 decoder written apart from the suite's own, to judge it: the shortest form only,
// no surrogates, nothing above U+10FFFF, no sequence cut short. Code page 1251 as the C library
// converts it.

#include <iconv.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"

namespace fuzz {

inline std::optional<std::u32string> DecodeStrictUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        char32_t least = 0;  // the smallest code point of this length
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1F;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0F;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
            least = 0x10000;
        } else {
            return std::nullopt;
        }
        if (text.size() - i < static_cast<std::size_t>(length)) {
            return std::nullopt;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        out += cp;
        i += static_cast<std::size_t>(length);
    }
    return out;
}

inline bool IsStrictUtf8(std::string_view text) {
    return DecodeStrictUtf8(text).has_value();
}

// The character of each code page 1251 byte as the C library's own converter gives it; nullopt
// for a byte it leaves undefined. The suite's table is judged by this one, never by itself.
inline const std::array<std::optional<char32_t>, 256>& LibcCp1251Table() {
    static const std::array<std::optional<char32_t>, 256> table = [] {
        std::array<std::optional<char32_t>, 256> t{};
        const iconv_t cd = iconv_open("UTF-8", "CP1251");
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            std::abort();
        }
        for (int b = 0; b < 256; ++b) {
            char in = static_cast<char>(b);
            char out[8];
            char* in_at = &in;
            char* out_at = out;
            std::size_t in_left = 1;
            std::size_t out_left = sizeof out;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &in_at, &in_left, &out_at, &out_left) == static_cast<std::size_t>(-1)) {
                continue;
            }
            const auto text = DecodeStrictUtf8(std::string_view(out, sizeof out - out_left));
            if (!text || text->size() != 1) {
                std::abort();
            }
            t[static_cast<std::size_t>(b)] = (*text)[0];
        }
        iconv_close(cd);
        return t;
    }();
    return table;
}

// The byte of code page 1251 that carries the character, by the C library's table; nullopt for a
// character the code page does not carry.
inline std::optional<unsigned char> Cp1251Byte(char32_t cp) {
    // All of its characters lie below U+10000.
    static const std::vector<int> byte_of = [] {
        std::vector<int> reverse(0x10000, -1);
        const auto& table = LibcCp1251Table();
        for (std::size_t b = 0; b < table.size(); ++b) {
            if (table[b]) {
                if (*table[b] >= reverse.size() || reverse[*table[b]] >= 0) {
                    std::abort();
                }
                reverse[*table[b]] = static_cast<int>(b);
            }
        }
        return reverse;
    }();
    if (cp >= byte_of.size() || byte_of[cp] < 0) {
        return std::nullopt;
    }
    return static_cast<unsigned char>(byte_of[cp]);
}

// The code page 1251 bytes of a strict UTF-8 text of characters the code page carries.
inline std::optional<std::string> ExpectedCp1251(std::string_view utf8) {
    const auto text = DecodeStrictUtf8(utf8);
    if (!text) {
        return std::nullopt;
    }
    std::string out;
    for (char32_t cp : *text) {
        const auto byte = Cp1251Byte(cp);
        if (!byte) {
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

// The code page 1251 bytes of one of the suite's own texts, which the code page carries.
inline std::string Cp1251Of(std::string_view utf8) {
    const std::optional<std::string> text = ExpectedCp1251(utf8);
    FUZZ_CHECK(text);
    return *text;
}

}  // namespace fuzz
