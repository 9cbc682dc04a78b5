#pragma once
// Number texts of the program's own files: six significant digits in general notation with a point,
// whatever the process locale, and a reader of the same texts that never consults the locale
// either.

#include <cstddef>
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

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace algselect
