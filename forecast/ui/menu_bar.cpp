/*
 * Builds the menu bar from a single table. Each row gives a position, a title and what a click
 * runs, and INITIALSETTINGS removes the existing menus and then inserts the rows from first to
 * last. Adding or moving an entry means changing the table, whose array size has to follow.
 */
#include "forecast/ui/menu_bar.h"

#include <string>

#include "forecast/ui/app_context.h"
#include "forecast/ui/routines.h"

namespace forecast::ui {

namespace {

using platform::MenuItemKind;
constexpr MenuItemKind kCommand = MenuItemKind::Command;
constexpr MenuItemKind kSeparator = MenuItemKind::Separator;
// Titles that only open a menu, and separators, use the empty routine; their function pointer is
// null and is not read.
constexpr LibraryRoutine kEmpty = LibraryRoutine::Empty;
constexpr LibraryRoutine kProgram = LibraryRoutine::Program;

}  // namespace

// In the order of insertion; the titles of menus 2, 3, 5 and 6 are commands themselves.
const std::array<MenuRow, 17> kMenuRows{{
    {1, 0, "&Файл", kCommand, kEmpty, nullptr},
    {1, 1, "О &программе", kCommand, kProgram, SHOW_ABOUT},
    {1, 2, "", kSeparator, kEmpty, nullptr},
    {1, 3, "Вы&ход", kCommand, LibraryRoutine::Exit, nullptr},
    {2, 0, "&Ввод данных", kCommand, kProgram, ENTER_MODULE_SETTINGS},
    {3, 0, "&Оценка взаимосвязи", kCommand, kProgram, ENTER_VARIATIONS},
    {4, 0, "&Графики", kCommand, kEmpty, nullptr},
    {4, 1, "Подробны&й вид", kCommand, kProgram, SHOW_DETAILED_VIEW},
    {4, 2, "О&бщий вид", kCommand, kProgram, SHOW_GENERAL_VIEW},
    {4, 3, "    Ра&сположить рядом", kCommand, LibraryRoutine::Tile, nullptr},
    {4, 4, "", kSeparator, kEmpty, nullptr},
    {4, 5, "&Другие зависимости", kCommand, kProgram, CHOOSE_VARIED_INPUT},
    {5, 0, "Доб&авить решение", kCommand, kProgram, ADD_SOLUTIONS},
    {6, 0, "&Расчет", kCommand, kProgram, RUN_RANKING},
    {7, 0, "Ре&зультаты", kCommand, kEmpty, nullptr},
    {7, 1, "&Начальные значения", kCommand, kProgram, SHOW_INITIAL_VALUES},
    {7, 2, "Приемлемые ре&шения", kCommand, kProgram, VIEW_RANKED_SOLUTIONS},
}};

bool INITIALSETTINGS() {
    platform::Frame& frame = app().frame;
    frame.request_maximised(true, true);
    // Deleting from the highest number down leaves the positions of the menus still to be deleted
    // untouched, even if later menus close up.
    for (int menu = 6; menu >= 1; --menu) {
        frame.delete_menu(menu, 0);
    }
    bool inserted = false;
    for (const MenuRow& row : kMenuRows) {
        platform::MenuRoutine routine;
        switch (row.library) {
            case LibraryRoutine::Empty:
                routine = platform::Frame::empty_routine();
                break;
            case LibraryRoutine::Exit:
                routine = frame.exit_routine();
                break;
            case LibraryRoutine::Tile:
                routine = frame.tile_routine();
                break;
            case LibraryRoutine::Program:
                // Captures the function pointer by value and drops the bool the layer passes in. A
                // row marked Program must therefore carry a non-null routine, as the pointer is
                // called without a test.
                routine = [run = row.routine](bool) { run(); };
                break;
        }
        inserted = frame.insert_menu(row.menu, row.item, row.kind, std::string(row.text),
                                     std::move(routine));
    }
    return inserted;
}

}  // namespace forecast::ui
