#pragma once
// Characters of the programs' UTF-8 texts: counting them, cutting a text after a number of them,
// and telling whether bytes are UTF-8 at all.
//
// Counting and cutting take a character to start at every byte that is not a continuation byte
// (10xxxxxx), so they never split a sequence and give a stray byte a character of its own; bytes
// that continue nothing at the very start are counted as no character, yet every cut keeps them.

#include <cstddef>
#include <optional>
#include <string_view>

namespace common {

// Number of characters of a UTF-8 text.
std::size_t utf8_length(std::string_view text);

// The first `count` characters of a text, all of it when it is shorter.
std::string_view utf8_first(std::string_view text, std::size_t count);

// One character read strictly: the shortest form only, no surrogate, nothing above U+10FFFF, no
// sequence cut short.
struct Utf8Char {
    char32_t code = 0;
    std::size_t bytes = 0;
};
// The character that starts at byte `pos` (below the text's size); nullopt when the bytes there
// are no UTF-8 character.
std::optional<Utf8Char> utf8_char_at(std::string_view text, std::size_t pos);

// True when the whole text is strict UTF-8.
bool is_utf8(std::string_view text);

}  // namespace common
