/*
 * Estimates the title bar's width in pixels from font and style metrics, caps it at the screen's
 * room and applies it in two ways. A message box sizes itself from its layout, so it gets a spacer
 * in its grid; other windows are resized directly, at once or from a Show event hook. The width
 * comes from the title at the time of the call, so the title must be set first.
 */
#include "platform/window/caption_room.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "platform/window/event_hook.h"
#include "platform/window/screen_room.h"

namespace platform {

int CaptionRoom(const QString& caption, const QWidget* window) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    // A font sized in pixels reports -1 points and keeps its size.
    if (font.pointSizeF() > 0 && font.pointSizeF() < 10) {
        font.setPointSizeF(10);
    }
    const QFontMetrics metrics(font);
    const QStyle* style = window != nullptr ? window->style() : QApplication::style();
    const int bar = std::max(style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window),
                             metrics.height() + 8);
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    // With a 200 px caption, bar 30, frame 4 and average character 7: 200 + 120 + 22 = 342.
    return metrics.horizontalAdvance(caption) + 4 * bar + 2 * (frame + metrics.averageCharWidth());
}

int CaptionWidth(const QWidget& window) {
    return std::min(CaptionRoom(window.windowTitle(), &window), ScreenRoom(&window).width());
}

void FitCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const QMargins margins = grid->contentsMargins();
    const int room = CaptionWidth(box) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void WidenForCaption(QWidget& window) {
    if (window.isMaximized() || window.isFullScreen()) {
        return;
    }
    const int width = CaptionWidth(window);
    if (window.width() >= width) {
        return;
    }
    // Equal limits mean a fixed width, which resize() alone could not change.
    if (window.minimumWidth() == window.maximumWidth()) {
        window.setFixedWidth(width);
        return;
    }
    // resize() is clamped to the maximum width, so that is raised first.
    window.setMaximumWidth(std::max(window.maximumWidth(), width));
    window.resize(width, window.height());
}

void KeepCaptionWhole(QWidget& window) {
    // The hook runs before the window's own show handler places the window.
    OnEvent(window, QEvent::Show, [&window](QEvent&) {
        WidenForCaption(window);
        return false;
    });
}

}  // namespace platform
