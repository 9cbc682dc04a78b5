#pragma once
// The number texts of the uncertainty decision program and its reading of the designer's field
// texts. Texts are UTF-8; cuts and widths count characters, as they do in the code page 1251 file.
// The decimal separator is the user's setting, read once at start and passed in, never the C
// locale's.

#include <cstdint>
#include <string>
#include <string_view>

namespace uncertainty {

// The decimal text of an 80-bit value with at most 15 significant digits, trailing zeros dropped:
// fixed notation for decimal exponents -3..15 of the form 0.d1d2... x 10^E, scientific otherwise
// ("1,5E-5", "2E15"). Zero is "0"; no thousands separator.
std::string GeneralNumberText(long double value, std::string_view separator);

// The text of a value held as a 32-bit float, as typed: the shortest decimal that reads back as
// the same float, laid out like GeneralNumberText (2,30 typed gives "2,3", not "2,29999995231628").
std::string TypedNumberText(float value, std::string_view separator);

// A text padded with blanks to `width` characters; a longer text stays whole.
std::string PaddedTo(std::string text, std::size_t width);

// The number text of a value in `width` characters: its first `width` characters, except that
// no digit of the whole part and no exponent is ever cut away, so the text reads back as its
// value. A whole part wider than `width` stands alone, rounded to a whole number (115105,437 in
// five characters is "115105"); a scientific text keeps its exponent and gives up digits of its
// mantissa, rounding, but keeps at least three (1,2345E-5 in five is "1,23E-5", in seven too).
// Such a text is longer than `width`.
std::string NumberTextIn(long double value, std::size_t width, std::string_view separator);
// The same from TypedNumberText, for a value held as a 32-bit float.
std::string TypedNumberTextIn(float value, std::size_t width, std::string_view separator);

// The value texts of the result form and the report: NumberTextIn five, resp. four, characters.
std::string Num5(long double value, std::string_view separator);
std::string Num4(long double value, std::string_view separator);
// The same two texts of a value held as a 32-bit float, from TypedNumberText.
std::string TypedNum5(float value, std::string_view separator);
std::string TypedNum4(float value, std::string_view separator);

// The text shown for a via count Q that is not defined (see CalcQOrUndefined). It holds no digit,
// point or comma, so that a reader looking for a number after its label finds none.
inline constexpr const char* kUndefinedViaCountText = "не определено";
// Num5 of a via count, or the text above.
std::string ViaCountText(long double Q, std::string_view separator);

// A real in a field text: blanks around it are ignored; an optional sign, digits with at most one
// separator (the one passed in, a comma or a point), and an optional exponent "E" or "e" with an
// optional sign. Anything else is a BadNumberText failure "'<text>' is not a valid floating point
// value".
long double ReadReal(std::string_view text, std::string_view separator);

// The same, rounded to a 32-bit float as the entry forms store it; a value beyond the float range
// is an Overflow failure.
float ReadFloat32(std::string_view text, std::string_view separator);

// A whole number in a field text: blanks around it ignored, an optional sign and digits, within
// 32 bits; anything else is a BadNumberText failure "'<text>' is not a valid integer value".
std::int32_t ReadInteger(std::string_view text);

}  // namespace uncertainty
