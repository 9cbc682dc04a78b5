#pragma once
// The menu bar as a table: menus numbered from 1 at the left, item 0 of a menu is its title on the
// bar, items 1 onward open under it; each entry carries the routine a click runs.

#include <functional>
#include <string>
#include <vector>

namespace platform {

// A menu routine gets the item's check state, which no entry of ours ever sets.
using MenuRoutine = std::function<void(bool checked)>;

enum class MenuItemKind { Command, Separator };

struct MenuEntry {
    std::string text;  // "&" marks the access key
    MenuItemKind kind = MenuItemKind::Command;
    MenuRoutine routine;
};

struct Menu {
    MenuEntry title;
    std::vector<MenuEntry> items;
};

class MenuTable {
  public:
    // Item 0 removes the whole menu; false when there is no such menu or item.
    bool remove(int menu, int item);
    // Item 0 inserts a new menu before menu `menu` (or after the last); a later item inserts into
    // an existing menu before that item (or after its last). A menu title cannot be a separator.
    bool insert(int menu, int item, MenuItemKind kind, std::string text, MenuRoutine routine);

    const std::vector<Menu>& menus() const { return menus_; }
    // nullptr when there is no such entry.
    const MenuEntry* find(int menu, int item) const;

  private:
    std::vector<Menu> menus_;
};

}  // namespace platform
