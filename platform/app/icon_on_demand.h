#pragma once
// Icons made only when something first paints them or asks for their pixmaps, so a window that
// carries icons it does not show at start (a system menu's, say) costs nothing for them then.

#include <QIcon>
#include <QList>
#include <QSize>
#include <functional>

namespace platform {

// The icon MAKE returns, made at its first use; it then answers every question as that icon does.
QIcon IconOnDemand(std::function<QIcon()> make);

// An icon whose answer for a requested size comes from ICON_FOR (which may make what it hands out
// at that moment and keep it); SIZES are its available sizes, told without making anything.
QIcon IconOnDemand(std::function<const QIcon&(const QSize& request)> icon_for, QList<QSize> sizes);

}  // namespace platform
