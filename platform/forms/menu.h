#pragma once
// Main menus built item by item: every item named, with its caption, shortcut, enabled state and
// the handler its click runs.

#include <QKeySequence>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

QMenu* AddMenu(QMenuBar* bar, const QString& name, const QString& caption);

// A menu with its items but not yet on a bar, for a window that shows its bar later; `owner`
// holds it until the bar takes it (QMenuBar::addMenu).
QMenu* MakeMenu(QWidget* owner, const QString& name, const QString& caption);

QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut, bool enabled, std::function<void()> on_click);

// An item standing in the menu bar itself, run by a click on the bar.
QAction* AddMenuBarItem(QMenuBar* bar, const QString& name, const QString& caption, bool enabled,
                        std::function<void()> on_click);

// A separator line, named like any item.
QAction* AddMenuSeparator(QMenu* menu, const QString& name);

}  // namespace platform
