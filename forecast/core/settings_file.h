#pragma once
// "settings.cad": the designer's ten priorities and ten admissible intervals, twenty fixed-column
// records kept between runs of the program.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "forecast/core/ranking.h"

namespace forecast {

inline constexpr const char* kSettingFileName = "settings.cad";

struct RankingSetting {
    CriterionPriority priority{};
    CriterionBounds bounds{};
};

// The file's bytes, or the message that tells why none can be written.
struct SettingFileText {
    std::optional<std::string> bytes;
    RankingMessage refusal;
};

// Lower bounds are written rounded down and upper bounds rounded up to their field's decimals, so
// the setting read back admits every solution the written one admitted; a value that does not
// fit its field refuses the whole file.
SettingFileText setting_file_text(const CriterionPriority& priority, const CriterionBounds& bounds);

// All twenty records, or nullopt when any is missing or holds a field that is not a number.
std::optional<RankingSetting> parse_setting_file(std::string_view bytes);

struct SettingOutcome {
    bool ok = false;
    RankingMessage message;  // empty when ok
};

// Replaces `file` whole; on any failure the old file stays as it was and the message tells why.
SettingOutcome SAVE_RANKING_SETTING(const RankingState& state, const std::filesystem::path& file);

// Takes all thirty values from the file's bytes, or none of them.
SettingOutcome LOAD_RANKING_SETTING(std::string_view bytes, RankingState& state);

}  // namespace forecast
