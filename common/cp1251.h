#pragma once
// Conversion between UTF-8 (the source and Qt side) and code page 1251 (every file the suite writes).

#include <optional>
#include <string>
#include <string_view>

namespace common {

// nullopt when the text is not valid UTF-8 or holds a character code page 1251 cannot carry.
std::optional<std::string> utf8_to_cp1251(std::string_view utf8);

// nullopt when the bytes hold 0x98, the one byte code page 1251 leaves undefined.
std::optional<std::string> cp1251_to_utf8(std::string_view cp1251);

// For texts that are the program's own and known to be representable; throws std::invalid_argument
// otherwise, which is a programming error.
std::string to_cp1251(std::string_view utf8);
std::string to_utf8(std::string_view cp1251);

}  // namespace common
