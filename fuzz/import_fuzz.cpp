// A result file of the other programs from outside, judged by its own lines read apart from the
// import: every label of the import's table that begins an examined line with a number after it
// reports that number (plus the label's addend) in its field, the last such line winning, and no
// field is reported without one; the three formed fields come from two values that are not
// negative; a number that does not read ends the import there. The fields then get number texts
// that read back as numbers, and every other field keeps its text.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "algselect/core/import.h"
#include "algselect/core/number_text.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/number_texts.h"
#include "fuzz/utf8_oracle.h"

namespace {

using namespace algselect;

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

// The number text after a label as the entry fields read it, a point or a comma as the separator:
// an optional minus, digits with at most one separator (a lone one stands for zero), an exponent
// only with its digits, blanks after.
std::optional<double> FieldNumber(std::string_view text) {
    text = text.substr(0, text.find_last_not_of(" \t") + 1);
    std::string number;
    if (text.starts_with('-')) {
        number += '-';
        text.remove_prefix(1);
    }
    const std::size_t mantissa = std::min(text.find_first_not_of("0123456789.,"), text.size());
    std::string digits(text.substr(0, mantissa));
    if (std::count_if(digits.begin(), digits.end(), [](char c) { return c == '.' || c == ','; }) >
        1) {
        return std::nullopt;
    }
    std::replace(digits.begin(), digits.end(), ',', '.');
    number += digits == "." ? "0" : digits;
    std::string_view exponent = text.substr(mantissa);
    if (!exponent.empty()) {
        const std::size_t sign = exponent.size() > 1 && (exponent[1] == '+' || exponent[1] == '-');
        if ((exponent[0] != 'e' && exponent[0] != 'E') || exponent.size() == 1 + sign ||
            exponent.find_first_not_of("0123456789", 1 + sign) != exponent.npos) {
            return std::nullopt;
        }
        number += 'e';
        number += exponent.substr(1);
    }
    return digits.empty() ? std::nullopt : fuzz::DecimalValue(number);
}

// What the import must report. Lines are examined up to the head of the forecasting program's
// second solution, "Решение" after blanks: only the best-ranked solution is taken.
ImportResult Expected(std::string_view bytes) {
    static const std::string later_solution = fuzz::Cp1251Of("Решение");
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> all;
        for (const ImportLabel& entry : ImportFieldMap) {
            all.push_back(fuzz::Cp1251Of(entry.label));
        }
        return all;
    }();
    ImportResult expected;
    std::array<std::optional<double>, 6> kept{};  // indexed by -target - 1
    for (const std::string& piece : Pieces(bytes)) {
        const std::size_t words = piece.find_first_not_of(" \t");
        if (words != piece.npos && piece.substr(words).starts_with(later_solution)) {
            break;
        }
        for (std::size_t l = 0; l < labels.size(); ++l) {
            if (!piece.starts_with(labels[l])) {
                continue;
            }
            std::size_t at = piece.find_first_of("0123456789.,", labels[l].size());
            if (at == piece.npos) {
                continue;
            }
            if (at > labels[l].size() && piece[at - 1] == '-') {
                --at;
            }
            const std::optional<double> value = FieldNumber(std::string_view(piece).substr(at));
            if (!value) {
                expected.read_error = true;
                return expected;
            }
            const ImportLabel& entry = ImportFieldMap[l];
            std::optional<double>& slot =
                entry.target >= 0 ? expected.fields[static_cast<std::size_t>(entry.target)]
                                  : kept[static_cast<std::size_t>(-entry.target - 1)];
            slot = *value + entry.added;
        }
    }
    auto form = [&](int field, int a, int b, double (*formed)(double, double)) {
        const std::optional<double> x = kept[static_cast<std::size_t>(-a - 1)];
        const std::optional<double> y = kept[static_cast<std::size_t>(-b - 1)];
        if (x && y && *x >= 0 && *y >= 0 && std::isfinite(formed(*x, *y))) {
            expected.fields[static_cast<std::size_t>(field)] = formed(*x, *y);
        }
    };
    form(18, kStepX, kStepY, [](double x, double y) { return x * y * 0.5 * 0.01; });
    form(12, kMeanLengthX, kMeanLengthY, [](double x, double y) { return x + y; });
    form(0, kCountX, kCountY, [](double x, double y) { return x * y; });
    return expected;
}

bool SameImport(const ImportResult& a, const ImportResult& b) {
    for (std::size_t i = 0; i < a.fields.size(); ++i) {
        if (a.fields[i].has_value() != b.fields[i].has_value() ||
            (a.fields[i] && !fuzz::SameBits(*a.fields[i], *b.fields[i]))) {
            return false;
        }
    }
    return a.read_error == b.read_error;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const ImportResult result = ImportResultFile(bytes);
    FUZZ_CHECK(SameImport(result, Expected(bytes)));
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
