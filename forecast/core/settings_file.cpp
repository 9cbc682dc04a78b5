/*
 * Turns the ranking's priorities and interval bounds into fixed-column text records and back. One
 * layout table drives both directions, which keeps writer and reader agreed on field order and
 * widths. Saving renders the whole text in memory, so a value that does not fit ends the save
 * before the disk is touched. Loading parses into a separate setting and copies it to the ranking
 * state once every record has been read.
 */
#include "forecast/core/settings_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/save_failure_text.h"
#include "common/text_file.h"

namespace forecast {

namespace {

// One field of a bound record: the criterion (1..10), its width and decimals (-1: integer).
struct BoundField {
    int criterion;
    int width;
    int decimals;
};

// Two characters, sign included, limit a priority to -9..99; field_of_units refuses anything
// outside that, and the save with it.
constexpr int kPriorityWidth = 2;

// Records 11-15 hold the lower bounds, 16-20 the upper bounds in the same layout.
const std::vector<std::vector<BoundField>> kBoundRecords = {
    {{1, 10, 2}, {2, 10, 2}},
    {{3, 8, -1}},
    {{4, 10, 2}, {5, 10, 0}, {6, 10, 0}},
    {{7, 10, 2}, {8, 10, 2}},
    {{9, 8, -1}, {10, 5, 2}},
};

constexpr const char* kSaveCaption = "Сохранение настройки";
constexpr const char* kLoadCaption = "Загрузка настройки";

const char* criterion_name(int criterion) {
    static constexpr std::array<const char*, kCriterionCount> kNames = {
        "Lsrx", "Lsry", "V", "Lsum", "Psum", "Ssum", "Qx", "Qy", "Q", "P"};
    return kNames[criterion - 1];
}

// Strips blanks and no other white space, so a tab stays in the text and makes the number readers
// reject the field. Blank or empty text gives an empty string.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// A decimal of `units` steps of 10^-decimals laid out as the program's fixed fields do: no zero
// before the point, a lone zero only when there is no digit at all; nullopt when wider than
// `width`.
std::optional<std::string> field_of_units(std::int64_t units, int width, int decimals) {
    const bool negative = units < 0;
    std::string digits = std::to_string(negative ? -units : units);
    std::string text;
    if (decimals < 0) {
        text = digits;
    } else {
        // Padding provides enough digits to cut the fraction from: with two decimals, 5 units
        // become "05" and then ".05", and 0 units become ".00".
        if (static_cast<int>(digits.size()) < decimals) {
            digits.insert(0, decimals - digits.size(), '0');
        }
        std::string whole = digits.substr(0, digits.size() - decimals);
        const std::string fraction = digits.substr(digits.size() - decimals);
        while (!whole.empty() && whole.front() == '0') {
            whole.erase(0, 1);
        }
        // Without decimals the fraction is empty, so zero would shrink to a bare point; it is
        // written as "0." instead, which read_real accepts.
        if (whole.empty() && decimals == 0) {
            whole = "0";
        }
        text = whole + "." + fraction;
    }
    if (negative) {
        text.insert(0, "-");
    }
    if (static_cast<int>(text.size()) > width) {
        return std::nullopt;
    }
    return std::string(width - text.size(), ' ') + text;
}

// Accepts digits, at most one point and a leading minus. The scan comes before std::from_chars
// because that function would also take exponents, "inf" and "nan". Texts such as ".84" and "12.",
// as field_of_units writes them, pass.
std::optional<float> read_real(std::string_view field) {
    const std::string text = trimmed(field);
    if (text.empty()) {
        return std::nullopt;
    }
    int points = 0;
    int digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            ++digits;
        } else if (ch == '.') {
            ++points;
        } else if (!(ch == '-' && i == 0)) {
            return std::nullopt;
        }
    }
    if (digits == 0 || points > 1) {
        return std::nullopt;
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A value beyond 32 bits, a plus sign, a point or a blank between digits gives nullopt:
// std::from_chars either reports an error or stops before the end of the text.
std::optional<std::int32_t> read_integer(std::string_view field) {
    const std::string text = trimmed(field);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Fixed field of a real bound rounded outward: the written text, read back as a 32-bit real,
// never falls inside the interval's side of `x`. A text that reads back as exactly `x` is taken
// when there is one, so 0.84 stays .84 rather than dropping to .83.
std::optional<std::string> outward_real_field(float x, int width, int decimals, bool down) {
    if (!std::isfinite(x)) {
        return std::nullopt;
    }
    const double scaled = static_cast<double>(x) * std::pow(10.0, decimals);  // exact for d <= 2
    // The limit keeps the conversion to a 64-bit integer defined; a number this large has thirteen
    // digits and would not fit the ten-character fields anyway.
    if (std::fabs(scaled) >= 1e12) {
        return std::nullopt;
    }
    std::int64_t units = static_cast<std::int64_t>(down ? std::floor(scaled) : std::ceil(scaled));
    // The fields carry at most seven significant digits; further digits are written as zeros.
    std::int64_t step = 1;
    for (std::int64_t magnitude = units < 0 ? -units : units; magnitude >= 10000000;
         magnitude /= 10) {
        step *= 10;
    }
    if (step > 1) {
        // Integer division cuts towards zero, so a remainder on the outward side moves the result
        // one step further out. With a step of 100, 123456792 units become 123456700 for a lower
        // bound and 123456800 for an upper one, while -123456792 becomes -123456800 for a lower
        // bound.
        const std::int64_t q = units / step;
        const std::int64_t r = units % step;
        units = q * step;
        if (down && r < 0) {
            units -= step;
        } else if (!down && r > 0) {
            units += step;
        }
    }
    // Many decimals have no exact float, so outward rounding can overshoot by one step. 0.84 is
    // stored slightly below 0.84: floor gives 83 units, but the nearer candidate 84 prints as
    // ".84" and reads back as the same float, so it wins. A lower bound of 0.845 finds no such
    // match and stays at ".84".
    const std::int64_t nearer = down ? units + step : units - step;
    if (const auto text = field_of_units(nearer, width, decimals)) {
        if (read_real(*text) == x) {
            return text;
        }
    }
    return field_of_units(units, width, decimals);
}

std::optional<std::string> bound_field(const BoundField& field, const CriterionValue& value,
                                       bool lower) {
    if (field.decimals < 0) {
        return field_of_units(value.integer, field.width, -1);
    }
    return outward_real_field(value.real, field.width, field.decimals, lower);
}

RankingMessage too_wide_message(int criterion) {
    return {std::string("Настройка не сохранена: граница интервала критерия ") +
                criterion_name(criterion) +
                " не помещается в поле файла settings.cad.\rПрежний файл оставлен без изменений.",
            kSaveCaption};
}

}  // namespace

// Writes ten priorities in criterion order, then the lower bounds, then the upper ones. The first
// value without a field text ends the work, and the refusal names its criterion.
SettingFileText setting_file_text(const CriterionPriority& priority,
                                  const CriterionBounds& bounds) {
    std::vector<std::string> records;
    for (int c = 1; c <= kCriterionCount; ++c) {
        const auto text = field_of_units(priority[c - 1], kPriorityWidth, -1);
        if (!text) {
            return {std::nullopt, too_wide_message(c)};
        }
        records.push_back(*text);
    }
    for (const bool lower : {true, false}) {
        for (const auto& layout : kBoundRecords) {
            std::string record;
            for (const BoundField& field : layout) {
                const CriterionInterval& interval = bounds[field.criterion - 1];
                const auto text =
                    bound_field(field, lower ? interval.lower : interval.upper, lower);
                if (!text) {
                    return {std::nullopt, too_wide_message(field.criterion)};
                }
                record += *text;
            }
            records.push_back(record);
        }
    }
    return {common::join_crlf_lines(records), {}};
}

std::optional<RankingSetting> parse_setting_file(std::string_view bytes) {
    const std::vector<std::string> lines = common::split_lines(bytes);
    // The fixed indexing below needs twenty lines; further ones are not looked at.
    if (lines.size() < 20) {
        return std::nullopt;
    }
    RankingSetting setting;
    // A record takes its fields from their columns; a shorter record reads as padded with blanks,
    // and anything but blanks behind the last field makes it unreadable.
    auto take = [](const std::string& line, std::size_t& column, int width) {
        // Fields are cut by column because a full-width number leaves no blank before its
        // neighbour. The size test matters, since substr throws when the start lies past the end;
        // a field missing from a short line becomes empty text, which both readers refuse.
        const std::string field = column < line.size() ? line.substr(column, width) : "";
        column += width;
        return field;
    };
    auto rest_is_blank = [](const std::string& line, std::size_t column) {
        return column >= line.size() || trimmed(line.substr(column)).empty();
    };
    for (int c = 1; c <= kCriterionCount; ++c) {
        const std::string& line = lines[c - 1];
        std::size_t column = 0;
        const auto value = read_integer(take(line, column, kPriorityWidth));
        if (!value || !rest_is_blank(line, column)) {
            return std::nullopt;
        }
        setting.priority[c - 1] = *value;
    }
    std::size_t record = kCriterionCount;
    for (const bool lower : {true, false}) {
        for (const auto& layout : kBoundRecords) {
            // The index runs on through both passes: 10..14 are the lower bounds and 15..19 the
            // upper ones, matching the order in which setting_file_text writes them.
            const std::string& line = lines[record++];
            std::size_t column = 0;
            for (const BoundField& field : layout) {
                CriterionInterval& interval = setting.bounds[field.criterion - 1];
                CriterionValue& target = lower ? interval.lower : interval.upper;
                const std::string text = take(line, column, field.width);
                if (field.decimals < 0) {
                    const auto value = read_integer(text);
                    if (!value) {
                        return std::nullopt;
                    }
                    target.integer = *value;
                } else {
                    const auto value = read_real(text);
                    if (!value) {
                        return std::nullopt;
                    }
                    target.real = *value;
                }
            }
            if (!rest_is_blank(line, column)) {
                return std::nullopt;
            }
        }
    }
    return setting;
}

SettingOutcome SAVE_RANKING_SETTING(const RankingState& state, const std::filesystem::path& file) {
    const SettingFileText text = setting_file_text(state.priority, state.bounds);
    if (!text.bytes) {
        return {false, text.refusal};
    }
    const common::WriteOutcome written = common::write_file_atomic(file, *text.bytes);
    if (!written.ok()) {
        return {
            false,
            {"Настройка не сохранена.\r" + common::save_failure_text(written, "\r"), kSaveCaption}};
    }
    return {true, {}};
}

// A failed parse returns before the state is assigned, so priorities and bounds keep what they
// held. The message's remark that the intervals come from the solution list therefore relies on
// the caller having put them there beforehand.
SettingOutcome LOAD_RANKING_SETTING(std::string_view bytes, RankingState& state) {
    const auto setting = parse_setting_file(bytes);
    if (!setting) {
        return {false,
                {"Файл settings.cad поврежден или неполон, настройка не загружена.\rИнтервалы "
                 "взяты из списка решений, приоритеты оставлены прежними.",
                 kLoadCaption}};
    }
    state.priority = setting->priority;
    state.bounds = setting->bounds;
    return {true, {}};
}

}  // namespace forecast
