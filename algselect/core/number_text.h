#pragma once
// Number texts of the program's own files: six significant digits in general notation with a point,
// whatever the process locale, and a reader of the same texts that never consults the locale
// either.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace algselect {

// General notation with at most six significant digits, trailing zeros dropped: 150, 1.25,
// 0.0357143, 1.23457e+06.
std::string SixDigitText(double value);
void AppendSixDigitText(std::string& out, double value);

// Reads numbers separated by white space from a text, the way a text stream does, but with the
// classic point and without ever accepting infinities or NaN.
class NumberCursor {
  public:
    explicit NumberCursor(std::string_view text) : text_(text) {}

    // Skips white space; true when nothing is left.
    bool AtEnd();
    // Each skips white space first; false (and the cursor where the number began) when no number
    // of that kind starts there or it does not fit.
    bool ReadInt(int& out);
    bool ReadDouble(double& out);

    std::size_t position() const { return pos_; }

  private:
    void SkipSpace();
    // Skips white space and a plus sign; where the number's text starts, nullopt for "+-".
    std::optional<std::size_t> NumberStart();

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Number texts of the entry fields, with the user's decimal separator `dec_sep`.

// Reads a field text: blanks around the number, an optional sign, digits with at most one
// separator (at least one digit or the separator), an optional exponent of E or e with an optional
// sign and digits, where an exponent without digits counts as 0. nullopt for anything else and for
// a value beyond the range of a double.
std::optional<double> FieldTextToNumber(std::string_view text, char dec_sep);

// Up to 15 significant digits without trailing zeros; fixed notation from 0.0001 up to below
// 1e15, otherwise a mantissa, "E", a minus sign when negative, and the exponent's digits.
std::string NumberToFieldText(double value, char dec_sep);

}  // namespace algselect
