// A result file of the other programs from outside, as the import reads it: the fields it sets
// get number texts that read back as numbers, every other field keeps its text, and a value that
// does not read, or is negative, forms no derived field. Every value it reports stands in the file,
// read apart from the import: a number after its label in the same line, or formed from two such.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "algselect/core/import.h"
#include "algselect/core/number_text.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/utf8_oracle.h"

namespace {

using namespace algselect;

// Fields the import forms from two values; no label fills them directly.
constexpr int kDerivedFields[] = {0, 12, 18};

// The longest line the import examines; a longer one is examined in pieces of this length.
constexpr std::size_t kLinePiece = 251;

// The lines as examined: cut at each line feed (a carriage return just before it dropped), then
// into pieces of at most kLinePiece bytes; a last line without its line feed counts too.
std::vector<std::string> Pieces(std::string_view bytes) {
    std::vector<std::string> pieces;
    std::string line;
    auto flush = [&] {
        for (std::size_t at = 0; at < line.size(); at += kLinePiece) {
            pieces.push_back(line.substr(at, kLinePiece));
        }
        if (line.empty()) {
            pieces.emplace_back();
        }
        line.clear();
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            flush();
        } else {
            line += bytes[i];
        }
    }
    if (!line.empty()) {
        flush();
    }
    return pieces;
}

bool DigitOrSeparator(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

bool NumberChar(char c) {
    return DigitOrSeparator(c) || c == 'e' || c == 'E' || c == '+' || c == '-';
}

// Every number that stands after the label in a piece that begins with it, as the C library reads
// it: a number begins where digits and separators begin, with a minus sign just before them, and
// a comma reads as the point; a lone separator stands for zero, as in the entry fields.
std::vector<double> NumbersAfter(const std::vector<std::string>& pieces, std::string_view label) {
    const std::optional<std::string> cp1251 = fuzz::ExpectedCp1251(label);
    FUZZ_CHECK(cp1251);
    std::vector<double> numbers;
    for (const std::string& piece : pieces) {
        if (!piece.starts_with(*cp1251)) {
            continue;
        }
        for (std::size_t p = cp1251->size(); p < piece.size(); ++p) {
            if (!DigitOrSeparator(piece[p]) || DigitOrSeparator(piece[p - 1])) {
                continue;
            }
            std::string run = piece[p - 1] == '-' ? "-" : "";
            for (std::size_t q = p; q < piece.size() && NumberChar(piece[q]); ++q) {
                run += piece[q] == ',' ? '.' : piece[q];
            }
            char* end = nullptr;
            const double value = std::strtod(run.c_str(), &end);
            if (end != run.c_str()) {
                numbers.push_back(value);
            } else {
                numbers.push_back(0);  // a separator alone
            }
        }
    }
    return numbers;
}

// The field formed from one number after each of the two labels, as `form` forms it.
template <typename Form>
bool FormedFrom(const std::vector<double>& a, const std::vector<double>& b, double value,
                Form form) {
    for (double x : a) {
        for (double y : b) {
            if (x >= 0 && y >= 0 && form(x, y) == value) {
                return true;
            }
        }
    }
    return false;
}

void CheckValuesStandInTheFile(std::string_view bytes, const ImportResult& result) {
    const std::vector<std::string> pieces = Pieces(bytes);
    std::vector<std::vector<double>> numbers;
    bool any_label = false;
    for (const ImportLabel& entry : ImportFieldMap) {
        numbers.push_back(NumbersAfter(pieces, entry.label));
        const auto label = fuzz::ExpectedCp1251(entry.label);
        for (const std::string& piece : pieces) {
            any_label = any_label || piece.starts_with(*label);
        }
    }
    // A file without a single label line sets nothing and reads without error.
    if (!any_label) {
        FUZZ_CHECK(!result.read_error);
    }
    auto after = [&](int target) -> const std::vector<double>& {
        for (std::size_t l = 0; l < ImportFieldMap.size(); ++l) {
            if (ImportFieldMap[l].target == target) {
                return numbers[l];
            }
        }
        std::abort();
    };
    for (int field = 0; field < kFieldCount; ++field) {
        const std::optional<double>& value = result.fields[static_cast<std::size_t>(field)];
        if (!value) {
            continue;
        }
        FUZZ_CHECK(any_label);
        if (field == 18) {
            FUZZ_CHECK(FormedFrom(after(kStepX), after(kStepY), *value,
                                  [](double x, double y) { return x * y * 0.5 * 0.01; }));
        } else if (field == 12) {
            FUZZ_CHECK(FormedFrom(after(kMeanLengthX), after(kMeanLengthY), *value,
                                  [](double x, double y) { return x + y; }));
        } else if (field == 0) {
            FUZZ_CHECK(FormedFrom(after(kCountX), after(kCountY), *value,
                                  [](double x, double y) { return x * y; }));
        } else {
            bool found = false;
            for (std::size_t l = 0; l < ImportFieldMap.size(); ++l) {
                if (ImportFieldMap[l].target != field) {
                    continue;
                }
                for (double n : numbers[l]) {
                    found = found || n + ImportFieldMap[l].added == *value;
                }
            }
            FUZZ_CHECK(found);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ImportResult result = ImportResultFile(fuzz::Bytes(data, size));
    for (int field : kDerivedFields) {
        const std::optional<double>& formed = result.fields[static_cast<std::size_t>(field)];
        FUZZ_CHECK(!result.read_error || !formed);
        // Formed only from two values that are not negative, so never negative itself
        // (regression/import_fuzz/negative-pairs.txt).
        FUZZ_CHECK(!formed || *formed >= 0);
    }
    CheckValuesStandInTheFile(fuzz::Bytes(data, size), result);
    for (const char dec_sep : {',', '.'}) {
        FieldTexts texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = "was " + std::to_string(i);
        }
        ApplyImport(result, dec_sep, texts);
        for (int i = 0; i < kFieldCount; ++i) {
            const std::string& text = texts[static_cast<std::size_t>(i)];
            if (text == "was " + std::to_string(i)) {
                continue;
            }
            // Set by the import, or by an equal field of the same quantity.
            const auto value = FieldTextToNumber(text, dec_sep);
            FUZZ_CHECK(value);
            FUZZ_CHECK(std::isfinite(*value));
        }
    }
    return 0;
}
