#include "algselect/core/import.h"

#include <charconv>
#include <cmath>
#include <string>

#include "algselect/core/number_text.h"
#include "common/cp1251.h"

namespace algselect {

const std::array<ImportLabel, 11> ImportFieldMap{{
    {"Коэффициент связности элементов", 5, 0},
    {"Шаг размещения элементов по оси X", kStepX, 0},
    {"Шаг размещения элементов по оси Y", kStepY, 0},
    {"Среднее количество активных выводов элемента", 21, 0},
    {"Шаг сетки трассировки сигнальных соединений", 13, 0},
    {"Средний размер цепи активных выводов элементов", 4, 0},
    {"Средняя длина межэлементных связей по оси X", kMeanLengthX, 0},
    {"Средняя длина межэлементных связей по оси Y", kMeanLengthY, 0},
    {"Количество межслойных переходов, образующихся при трассировке сигнальных соединений", 8, 1},
    {"Количество элементов по оси X", kCountX, 0},
    {"Количество элементов по оси Y", kCountY, 0},
}};

namespace {

// Longer lines are examined in pieces of this many characters.
constexpr std::size_t kLineLimit = 251;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSeparator(char c) {
    return c == '.' || c == ',';
}

// A number as the entry fields take it: blanks around, an optional sign, digits with at most one
// separator, an optional exponent. An exponent letter must be followed by digits: a value cut
// inside its exponent is not a number, whatever its mantissa says.
std::optional<double> ReadNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    std::string ascii;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') {
            ascii += '-';
        }
        ++i;
    }
    bool mantissa = false;
    bool separator = false;
    std::string digits;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digits += text[i];
            mantissa = true;
        } else if (IsSeparator(text[i]) && !separator) {
            digits += '.';
            separator = true;
            mantissa = true;
        } else {
            break;
        }
    }
    if (!mantissa) {
        return std::nullopt;
    }
    // A lone separator stands for zero.
    if (digits == ".") {
        digits = "0";
    }
    if (digits.front() == '.') {
        digits.insert(digits.begin(), '0');
    }
    ascii += digits;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ascii += 'e';
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ascii += text[i];
            ++i;
        }
        bool exponent = false;
        while (i < text.size() && IsDigit(text[i])) {
            ascii += text[i];
            exponent = true;
            ++i;
        }
        if (!exponent) {
            return std::nullopt;
        }
    }
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The value text after a label: from the first digit or separator on, with a minus sign just
// before it kept. nullopt when the line holds no number there.
std::optional<std::string_view> ValueText(std::string_view rest) {
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (IsDigit(rest[i]) || IsSeparator(rest[i])) {
            const std::size_t from = i > 0 && rest[i - 1] == '-' ? i - 1 : i;
            return rest.substr(from);
        }
    }
    return std::nullopt;
}

// The forecasting program heads every solution after the best one with this word.
bool IsLaterSolutionHeader(std::string_view line, std::string_view word) {
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) {
        ++i;
    }
    return line.substr(i).starts_with(word);
}

// The lines as a text-mode reader sees them: CR LF read as LF, a line ended by LF or cut after
// the line limit.
std::vector<std::string_view> ExaminedLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        const std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        std::size_t cut = end;
        if (lf != std::string_view::npos && cut > start && text[cut - 1] == '\r') {
            --cut;
        }
        std::string_view line = text.substr(start, cut - start);
        while (line.size() > kLineLimit) {
            lines.push_back(line.substr(0, kLineLimit));
            line.remove_prefix(kLineLimit);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

ImportResult ImportResultFile(std::string_view bytes) {
    struct Label {
        std::string text;
        const ImportLabel* entry;
    };
    // The labels in the file's code page, converted once.
    static const std::vector<Label> labels = [] {
        std::vector<Label> all;
        for (const auto& entry : ImportFieldMap) {
            all.push_back({common::to_cp1251(entry.label), &entry});
        }
        return all;
    }();
    static const std::string later_header = common::to_cp1251("Решение");

    ImportResult result;
    // Indexed by -target - 1; unset until read.
    std::array<std::optional<double>, 6> kept{};
    for (std::string_view line : ExaminedLines(bytes)) {
        if (IsLaterSolutionHeader(line, later_header)) {
            break;
        }
        for (const auto& label : labels) {
            if (!line.starts_with(label.text)) {
                continue;
            }
            const auto text = ValueText(line.substr(label.text.size()));
            if (!text) {
                continue;
            }
            const auto value = ReadNumber(*text);
            if (!value) {
                result.read_error = true;
                return result;
            }
            const double stored = *value + label.entry->added;
            if (label.entry->target >= 0) {
                result.fields[label.entry->target] = stored;
            } else {
                kept[-label.entry->target - 1] = stored;
            }
        }
    }

    auto get = [&](int target) { return kept[-target - 1]; };
    // A value is formed only from two that were read and are not negative: two negative counts
    // would otherwise multiply into a plausible positive one.
    auto usable = [](const std::optional<double>& a, const std::optional<double>& b) {
        return a && b && *a >= 0 && *b >= 0;
    };
    // Two huge values can form one beyond the range of a double, which no field could show.
    auto form = [&](int field, double value) {
        if (std::isfinite(value)) {
            result.fields[static_cast<std::size_t>(field)] = value;
        }
    };
    const auto sx = get(kStepX), sy = get(kStepY);
    if (usable(sx, sy)) {
        // The pitch is in tenths of a millimetre, the element size in centimetres.
        form(18, *sx * *sy * 0.5 * 0.01);
    }
    const auto lx = get(kMeanLengthX), ly = get(kMeanLengthY);
    if (usable(lx, ly)) {
        form(12, *lx + *ly);
    }
    const auto cx = get(kCountX), cy = get(kCountY);
    if (usable(cx, cy)) {
        form(0, *cx * *cy);
    }
    return result;
}

void ApplyImport(const ImportResult& result, char dec_sep, FieldTexts& texts) {
    for (int i = 0; i < kFieldCount; ++i) {
        const auto& value = result.fields[static_cast<std::size_t>(i)];
        if (!value) {
            continue;
        }
        const std::string text = NumberToFieldText(*value, dec_sep);
        texts[static_cast<std::size_t>(i)] = text;
        for (int member : EqualFieldsOf(i)) {
            texts[static_cast<std::size_t>(member)] = text;
        }
    }
}

SourceChoice SourceDialogItems(bool forecast_present, bool uncertainty_present) {
    SourceChoice choice;
    if (forecast_present) {
        choice.items.push_back("Считать файл модуля определенности (znach1.txt)");
    }
    if (uncertainty_present) {
        choice.items.push_back("Считать файл модуля неопределенности (znach2.txt)");
    }
    choice.items.push_back("Не считывать никакой");
    choice.preset = static_cast<int>(choice.items.size()) - 1;
    return choice;
}

ImportSource ChosenSource(bool forecast_present, bool uncertainty_present, int chosen_item) {
    if (chosen_item == 0 && (forecast_present || uncertainty_present)) {
        return forecast_present ? ImportSource::Forecast : ImportSource::Uncertainty;
    }
    if (chosen_item == 1 && forecast_present && uncertainty_present) {
        return ImportSource::Uncertainty;
    }
    return ImportSource::None;
}

}  // namespace algselect
