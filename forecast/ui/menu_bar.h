#pragma once
// The menu bar of the forecasting program as the table it is built from.

#include <array>
#include <string_view>

#include "platform/frame/menu_table.h"

namespace forecast::ui {

// What a click on an entry runs: one of the program's routines or one of the layer's own.
enum class LibraryRoutine { Empty, Exit, Tile, Program };

struct MenuRow {
    int menu;
    int item;
    std::string_view text;
    platform::MenuItemKind kind;
    LibraryRoutine library;
    void (*routine)();  // for LibraryRoutine::Program
};

extern const std::array<MenuRow, 17> kMenuRows;

}  // namespace forecast::ui
