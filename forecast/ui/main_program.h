#pragma once
// Texts of the program's main window.

#include <string_view>

namespace forecast::ui {

inline constexpr std::string_view kProgramTitle =
    "Программа прогнозирования параметров монтажно-коммутационной схемы";

// The grey of the palette that every window of the program is cleared to.
inline constexpr int kBackgroundColour = 8;

}  // namespace forecast::ui
