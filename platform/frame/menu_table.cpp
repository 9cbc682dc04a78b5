/*
 * Edits and looks up a two-level vector of menus by positions counted from 1, with item 0 standing
 * for a menu's title. All three methods share this numbering, so an insertion or removal renumbers
 * whatever stands after it.
 */
#include "platform/frame/menu_table.h"

namespace platform {

bool MenuTable::remove(int menu, int item) {
    if (menu < 1 || menu > static_cast<int>(menus_.size()) || item < 0) {
        return false;
    }
    auto& items = menus_[static_cast<std::size_t>(menu - 1)].items;
    if (item == 0) {
        // Takes the title and all its items together.
        menus_.erase(menus_.begin() + (menu - 1));
        return true;
    }
    if (item > static_cast<int>(items.size())) {
        return false;
    }
    items.erase(items.begin() + (item - 1));
    return true;
}

bool MenuTable::insert(int menu, int item, MenuItemKind kind, std::string text,
                       MenuRoutine routine) {
    MenuEntry entry{std::move(text), kind, std::move(routine)};
    if (item == 0) {
        if (kind == MenuItemKind::Separator || menu < 1 ||
            menu > static_cast<int>(menus_.size()) + 1) {
            return false;
        }
        // The position may be one past the end: with three menus, menu 4 gives begin() + 3, which
        // appends.
        menus_.insert(menus_.begin() + (menu - 1), Menu{std::move(entry), {}});
        return true;
    }
    if (menu < 1 || menu > static_cast<int>(menus_.size()) || item < 0) {
        return false;
    }
    auto& items = menus_[static_cast<std::size_t>(menu - 1)].items;
    if (item > static_cast<int>(items.size()) + 1) {
        return false;
    }
    items.insert(items.begin() + (item - 1), std::move(entry));
    return true;
}

// The pointer leads into the vectors themselves, so use it before the next insert or remove, which
// may invalidate it.
const MenuEntry* MenuTable::find(int menu, int item) const {
    if (menu < 1 || menu > static_cast<int>(menus_.size()) || item < 0) {
        return nullptr;
    }
    const Menu& m = menus_[static_cast<std::size_t>(menu - 1)];
    if (item == 0) {
        return &m.title;
    }
    if (item > static_cast<int>(m.items.size())) {
        return nullptr;
    }
    return &m.items[static_cast<std::size_t>(item - 1)];
}

}  // namespace platform
