/*
 * Builds `QMenu` and `QAction` objects and hands back the pointers, which the Qt parent passed in
 * owns. Each is named through `setObjectName`, so code that holds only the window can find an item
 * by name.
 */
#include "platform/forms/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform {

QMenu* AddMenu(QMenuBar* bar, const QString& name, const QString& caption) {
    QMenu* menu = MakeMenu(bar, name, caption);
    bar->addMenu(menu);
    return menu;
}

QMenu* MakeMenu(QWidget* owner, const QString& name, const QString& caption) {
    auto* menu = new QMenu(caption, owner);
    menu->setObjectName(name);
    // The bar shows a menu through its action, so the action carries the same name as the menu
    // itself.
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut, bool enabled, std::function<void()> on_click) {
    auto* action = new QAction(caption, menu);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // The shortcut works wherever the focus is in the window, as a main menu's does.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(enabled);
    // With `menu` as the context object, the connection ends when the menu is destroyed. An empty
    // handler is allowed: calling an empty `std::function` would throw, hence the test at each
    // click.
    QObject::connect(action, &QAction::triggered, menu, [on_click = std::move(on_click)] {
        if (on_click) {
            on_click();
        }
    });
    menu->addAction(action);
    return action;
}

QAction* AddMenuBarItem(QMenuBar* bar, const QString& name, const QString& caption, bool enabled,
                        std::function<void()> on_click) {
    auto* action = new QAction(caption, bar);
    action->setObjectName(name);
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, bar, [on_click = std::move(on_click)] {
        if (on_click) {
            on_click();
        }
    });
    bar->addAction(action);
    return action;
}

QAction* AddMenuSeparator(QMenu* menu, const QString& name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

}  // namespace platform
