// "settings.cad" from outside, judged by its own texts read apart from the suite's reader: a load
// that fails keeps the designer's setting, one that succeeds takes every value bit for bit as its
// field reads. A loaded setting saves to a file that reads back the same way and saves to the same
// bytes, each bound no narrower than the one saved.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "forecast/core/settings_file.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace forecast;

bool SameValue(const CriterionValue& a, const CriterionValue& b) {
    return a.integer == b.integer && fuzz::SameBits(a.real, b.real) && a.readable == b.readable;
}

bool SameSetting(const CriterionPriority& priority, const CriterionBounds& bounds,
                 const RankingSetting& setting) {
    if (priority != setting.priority) {
        return false;
    }
    for (int c = 0; c < kCriterionCount; ++c) {
        if (!SameValue(bounds[c].lower, setting.bounds[c].lower) ||
            !SameValue(bounds[c].upper, setting.bounds[c].upper)) {
            return false;
        }
    }
    return true;
}

// The criteria whose bounds are 32-bit reals: all but V and Q.
bool IsReal(int criterion) {
    return criterion != 3 && criterion != 9;
}

// The saved file admits at least what the setting admitted.
bool NoNarrower(const CriterionBounds& saved, const CriterionBounds& read) {
    for (int c = 1; c <= kCriterionCount; ++c) {
        const CriterionInterval& s = saved[c - 1];
        const CriterionInterval& r = read[c - 1];
        if (IsReal(c)
                ? (r.lower.real > s.lower.real || r.upper.real < s.upper.real)
                : (r.lower.integer != s.lower.integer || r.upper.integer != s.upper.integer)) {
            return false;
        }
    }
    return true;
}

// The lines of a file: each ends at a line feed or at the end, a carriage return before that
// dropped.
std::vector<std::string> Lines(std::string_view file) {
    std::vector<std::string> lines;
    while (!file.empty()) {
        const std::size_t end = std::min(file.find('\n'), file.size());
        std::string line(file.substr(0, end));
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        lines.push_back(line);
        file.remove_prefix(std::min(end + 1, file.size()));
    }
    return lines;
}

// A field's text between blanks: an optional minus, then digits, which for a real may hold one
// point.
std::optional<CriterionValue> FieldValue(std::string_view field, bool real) {
    const std::size_t first = field.find_first_not_of(' ');
    if (first == field.npos) {
        return std::nullopt;
    }
    const std::string text(field.substr(first, field.find_last_not_of(' ') - first + 1));
    const std::string number = text.substr(text.starts_with('-') ? 1 : 0);
    const std::size_t points =
        static_cast<std::size_t>(std::count(number.begin(), number.end(), '.'));
    if (number.find_first_not_of("0123456789.") != number.npos || number.size() == points ||
        points > (real ? 1 : 0)) {
        return std::nullopt;
    }
    if (real) {
        return CriterionValue{0, std::strtof(text.c_str(), nullptr), true};
    }
    return CriterionValue{static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 10)), 0,
                          true};
}

// A record cut into fields of the given widths, read as padded with blanks when shorter; nullopt
// when anything but blanks follows its last field.
std::optional<std::vector<std::string>> Fields(std::string record,
                                               const std::vector<std::size_t>& widths) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (const std::size_t width : widths) {
        record.resize(std::max(record.size(), at + width), ' ');
        fields.push_back(record.substr(at, width));
        at += width;
    }
    if (record.find_first_not_of(' ', at) != std::string::npos) {
        return std::nullopt;
    }
    return fields;
}

// The fields of records 11 to 15, and again of 16 to 20: their widths, criteria 1 to 10 in turn.
const std::vector<std::vector<std::size_t>> kBoundWidths = {
    {10, 10}, {8}, {10, 10, 10}, {10, 10}, {8, 5}};

// Twenty records: ten priorities of two columns, then the lower and the upper bounds.
std::optional<RankingSetting> ReadApart(std::string_view file) {
    const std::vector<std::string> lines = Lines(file);
    if (lines.size() < 20) {
        return std::nullopt;
    }
    RankingSetting setting;
    for (int c = 0; c < kCriterionCount; ++c) {
        const auto fields = Fields(lines[c], {2});
        const auto value = fields ? FieldValue((*fields)[0], false) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        setting.priority[c] = value->integer;
    }
    std::size_t record = kCriterionCount;
    for (const bool lower : {true, false}) {
        int criterion = 1;
        for (const auto& widths : kBoundWidths) {
            const auto fields = Fields(lines[record++], widths);
            if (!fields) {
                return std::nullopt;
            }
            for (const std::string& field : *fields) {
                const auto value = FieldValue(field, IsReal(criterion));
                if (!value) {
                    return std::nullopt;
                }
                CriterionInterval& interval = setting.bounds[criterion++ - 1];
                (lower ? interval.lower : interval.upper) = *value;
            }
        }
    }
    return setting;
}

RankingState EarlierState() {
    RankingState state;
    state.priority = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    for (int c = 0; c < kCriterionCount; ++c) {
        state.bounds[c].lower = {c, 0.5f * static_cast<float>(c), true};
        state.bounds[c].upper = {100 + c, 10.25f + static_cast<float>(c), true};
    }
    state.LoadSettingFlag = true;
    return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const std::optional<RankingSetting> apart = ReadApart(bytes);
    const RankingState earlier = EarlierState();
    RankingState state = earlier;
    const SettingOutcome load = LOAD_RANKING_SETTING(bytes, state);
    FUZZ_CHECK(load.ok == apart.has_value());
    if (!load.ok) {
        FUZZ_CHECK(!load.message.text.empty());
        FUZZ_CHECK(SameSetting(state.priority, state.bounds, {earlier.priority, earlier.bounds}));
        FUZZ_CHECK(state.LoadSettingFlag == earlier.LoadSettingFlag);
        return 0;
    }
    FUZZ_CHECK(SameSetting(state.priority, state.bounds, *apart));
    const SettingFileText first = setting_file_text(state.priority, state.bounds);
    if (!first.bytes) {
        // A value too wide for its field refuses the file, with a message.
        FUZZ_CHECK(!first.refusal.text.empty());
        return 0;
    }
    const auto read = parse_setting_file(*first.bytes);
    const auto read_apart = ReadApart(*first.bytes);
    FUZZ_CHECK(read && read_apart && SameSetting(read->priority, read->bounds, *read_apart));
    FUZZ_CHECK(read->priority == state.priority);
    FUZZ_CHECK(NoNarrower(state.bounds, read->bounds));
    const SettingFileText second = setting_file_text(read->priority, read->bounds);
    FUZZ_CHECK(second.bytes && *second.bytes == *first.bytes);
    return 0;
}
