// "settings.cad" from outside: a load that fails keeps the designer's setting; a loaded setting
// saves to a file that loads back to the same values and saves to the same bytes, each bound no
// narrower than the one saved.

#include <cstdint>

#include "forecast/core/settings_file.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace forecast;

bool SameValue(const CriterionValue& a, const CriterionValue& b) {
    return a.integer == b.integer && fuzz::SameBits(a.real, b.real) && a.readable == b.readable;
}

bool SameSetting(const CriterionPriority& pa, const CriterionBounds& ba,
                 const CriterionPriority& pb, const CriterionBounds& bb) {
    if (pa != pb) {
        return false;
    }
    for (int c = 0; c < kCriterionCount; ++c) {
        if (!SameValue(ba[c].lower, bb[c].lower) || !SameValue(ba[c].upper, bb[c].upper)) {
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
    const RankingState earlier = EarlierState();
    RankingState state = earlier;
    const SettingOutcome load = LOAD_RANKING_SETTING(bytes, state);
    if (!load.ok) {
        FUZZ_CHECK(!load.message.text.empty());
        FUZZ_CHECK(SameSetting(state.priority, state.bounds, earlier.priority, earlier.bounds));
        FUZZ_CHECK(state.LoadSettingFlag == earlier.LoadSettingFlag);
        return 0;
    }
    const SettingFileText first = setting_file_text(state.priority, state.bounds);
    if (!first.bytes) {
        // A value too wide for its field refuses the file, with a message.
        FUZZ_CHECK(!first.refusal.text.empty());
        return 0;
    }
    const auto read = parse_setting_file(*first.bytes);
    FUZZ_CHECK(read);
    FUZZ_CHECK(read->priority == state.priority);
    FUZZ_CHECK(NoNarrower(state.bounds, read->bounds));
    const SettingFileText second = setting_file_text(read->priority, read->bounds);
    FUZZ_CHECK(second.bytes && *second.bytes == *first.bytes);
    const auto again = parse_setting_file(*second.bytes);
    FUZZ_CHECK(again);
    FUZZ_CHECK(SameSetting(again->priority, again->bounds, read->priority, read->bounds));
    return 0;
}
