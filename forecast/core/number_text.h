#pragma once
// How the forecasting program writes numbers as text and reads the numbers the designer types:
// Fw.d and Iw fields, free-form records, trimmed value texts and free-form reading. Texts are
// UTF-8 here; widths count characters, as they do in the code page 1251 files.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forecast {

// A real as w characters with d digits after the point, right-justified; at most seven
// significant digits, further ones written as 0. A text wider than w is given whole, so every
// number reads back as its value; a value that is not finite, having none, is w asterisks.
std::string f_field(float x, int w, int d);

// An integer as w characters, right-justified; a wider one is given whole.
std::string i_field(std::int64_t value, int w);

// The record an output statement without a format makes from its items: one leading blank, texts
// as they stand, integers right-justified in 11 characters (12 after another number).
class FreeFormRecord {
  public:
    FreeFormRecord& text(std::string_view item);
    FreeFormRecord& integer(std::int64_t item);
    // As written to a window or a file: it ends after its last item.
    const std::string& str() const { return text_; }
    // As written into a text variable of `length` characters: filled up with blanks (or cut).
    std::string padded(std::size_t length) const;

  private:
    std::string text_ = " ";
    bool last_was_number_ = false;
};

// The first `length` characters of a UTF-8 text, filled up with blanks when shorter.
std::string fit_to_length(std::string_view utf8, std::size_t length);
// Without leading and trailing blanks.
std::string trim_blanks(std::string_view text);

// Trimmed value texts: an integer's digits with its sign; a real in an Fw.d field without the
// blanks around it (".84", "453."; a value that is not finite stays asterisks).
std::string trimmed_int_text(std::int64_t value);
std::string trimmed_real_text(float value, int w, int d);

// Free-form reading of a field text: leading blanks skipped, the value is the run of characters
// up to the next blank; a text of blanks reads as 0. nullopt when the run is no number of the
// variable's type: an integer with anything but digits or above 2147483647, a real with other
// characters, more than one point or no digit. Reals are rounded to the nearest 32-bit real.
std::optional<std::int32_t> parse_free_form_int(std::string_view text);
std::optional<float> parse_free_form_real(std::string_view text);

// The value an edit field's variable takes. A text that is no number stores 0, which the range
// check refuses for every input, so the designer is told and sees the field again.
std::int32_t read_free_form_int(std::string_view text);
float read_free_form_real(std::string_view text);

// One line of a result or setting file: the record as it stands, blanks kept, then CR LF.
std::string file_record(std::string_view record);

}  // namespace forecast
