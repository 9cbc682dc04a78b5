#pragma once
// The dialog resources of the input steps: module settings (102), base values (101), their
// confirmation (103), further values (104) and the choice of the varied input (105).

#include <array>
#include <string_view>

#include "forecast/ui/dialog_controls.h"
#include "platform/dialogs/dialog_module.h"

namespace forecast::ui {

inline constexpr int kBaseValuesDialog = 101;
inline constexpr int kSettingsDialog = 102;
inline constexpr int kConfirmDialog = 103;
inline constexpr int kVariationsDialog = 104;
inline constexpr int kVariedInputDialog = 105;

inline constexpr int kInputCount = 12;
inline constexpr int kValuesPerInput = 8;

// Dialog 102: the radio buttons of the three settings.
inline constexpr int kKindMicrocircuit = 1165;
inline constexpr int kKindBoard = 1166;
inline constexpr int kPinsOneSide = 1167;
inline constexpr int kPinsTwoSides = 1168;
inline constexpr int kPinsPerimeter = 1169;
inline constexpr int kPlacementMinLength = 1170;
inline constexpr int kPlacementRandom = 1171;

// The captions dialog 102 gets at run time, by radio id 1165..1171.
extern const std::array<std::string_view, 7> kSettingsCaptions;

// Dialog 101: the edit of each input, in input order B, tx, ty, nx, ny, C, Hx, Hy, Bz, Bp, t, n.
inline constexpr std::array<int, kInputCount> kBaseEditIds{1000, 1001, 1002, 1003, 1006, 1007,
                                                           1008, 1009, 1010, 1011, 1012, 1013};

// Dialog 103: the value labels of the twelve inputs (1006..1017) and nine outputs (1018..1026).
inline constexpr int kConfirmFirstInputId = 1006;
inline constexpr int kConfirmFirstOutputId = 1018;

// Dialog 104: the label of value 1 of input i is 1100 + i - 1; the edits of values 2..8 by input.
inline constexpr int kVariationBaseLabelId = 1100;
extern const std::array<std::array<int, kValuesPerInput - 1>, kInputCount> kVariationEditIds;

// Dialog 105: the label over the radio buttons, and the texts set at run time (1001..1012).
inline constexpr int kVariedHeadingId = 1112;
inline constexpr int kVariedFirstRadioId = 1001;
extern const std::string_view kVariedHeading;
extern const std::array<std::string_view, kInputCount> kVariedCaptions;

// Registers dialogs 101 to 105.
void register_input_dialogs(platform::DialogModule& module);

}  // namespace forecast::ui
