#pragma once
// The width a window needs for its whole caption as a window manager draws it, and message boxes
// made that wide: a box is otherwise only as wide as its text, and a short text under a long
// caption leaves the caption cut ("Ошиб… нных") by the title bar.

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>

namespace platform {

// The caption in the title font, bold and at least 10 points as window managers draw titles, and
// the title bar's four buttons (window menu, minimise, maximise, close), each a square as high as
// the bar, with the frame and a margin on either side.
inline int CaptionRoom(const QString& caption, const QWidget* window) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    if (font.pointSizeF() > 0 && font.pointSizeF() < 10) {
        font.setPointSizeF(10);
    }
    const QFontMetrics metrics(font);
    const QStyle* style = window != nullptr ? window->style() : QApplication::style();
    const int bar = std::max(style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window),
                             metrics.height() + 8);
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    return metrics.horizontalAdvance(caption) + 4 * bar + 2 * (frame + metrics.averageCharWidth());
}

// Widens the box's layout so that the box is at least as wide as its caption needs.
inline void FitCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const QMargins margins = grid->contentsMargins();
    const int room = CaptionRoom(box.windowTitle(), &box) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace platform
