#pragma once
// Test aid: finds the places where a window cannot be read. A label, button or memo line whose
// text needs more room than the control has (by the font's metrics), a control that lies under
// another one, crosses the line of a frame it stands in or leaves its parent, a window narrower
// than its caption in the title bar: each is one fault. With TARVO_LAYOUT_SHOTS naming a
// folder, every checked window is also saved there as a PNG.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTextBlock>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/window/caption_room.h"

namespace platform::testing {

namespace layout_detail {

inline QString describe(const QWidget* w) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        text = button->text();
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
        text = frame->title();
    }
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) {
        name += QLatin1Char(' ') + w->objectName();
    }
    if (!text.isEmpty()) {
        name += QStringLiteral(" \"") + text.simplified() + QLatin1Char('"');
    }
    return name;
}

inline QRect place_in(const QWidget* window, const QWidget* w, const QRect& local) {
    return local.translated(w->mapTo(window, QPoint(0, 0)));
}

inline int widest_line(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The rectangle a label's text covers inside the label, by its alignment: a wrapped text as the
// label breaks it, a single-line one by the advance of its widest line.
inline QRect label_text_rect(const QLabel* label) {
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const QFontMetrics metrics(label->font());
    const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
    QSize needed =
        metrics.boundingRect(QRect(0, 0, room.width(), 100000), flags, label->text()).size();
    if (!label->wordWrap()) {
        needed.setWidth(widest_line(metrics, label->text()));
    }
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), needed, room);
}

inline bool is_frame(const QWidget* w) {
    if (qobject_cast<const QGroupBox*>(w) != nullptr) {
        return true;
    }
    const auto* frame = qobject_cast<const QFrame*>(w);
    return frame != nullptr && qobject_cast<const QLabel*>(w) == nullptr &&
           qobject_cast<const QAbstractScrollArea*>(w) == nullptr &&
           frame->frameShape() != QFrame::NoFrame && frame->frameWidth() > 0;
}

// Controls that belong to a compound control (a list's rows, a combo's or a scroll area's parts).
inline bool part_of_compound(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p) != nullptr ||
            qobject_cast<const QComboBox*>(p) != nullptr) {
            return true;
        }
    }
    return false;
}

inline bool shows_text_or_input(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) != nullptr ||
           qobject_cast<const QAbstractButton*>(w) != nullptr ||
           qobject_cast<const QLineEdit*>(w) != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(w) != nullptr ||
           qobject_cast<const QComboBox*>(w) != nullptr;
}

inline int line_count(const QString& text) {
    return static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
}

// The room a button has for its text, by the style's own contents rectangle.
inline QRect button_room(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    QStyle* style = button->style();
    if (qobject_cast<const QCheckBox*>(button) != nullptr) {
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    }
    if (qobject_cast<const QRadioButton*>(button) != nullptr) {
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    }
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    return button->rect().adjusted(margin / 2 + frame, frame, -margin / 2 - frame, -frame);
}

inline void text_faults(const QWidget* w, std::vector<std::string>& faults) {
    const auto fault = [&](const QString& what) {
        faults.push_back((describe(w) + QLatin1Char(' ') + what).toStdString());
    };
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) {
            return;
        }
        const QRect room = label->contentsRect();
        const QRect text = label_text_rect(label);
        if (text.width() > room.width() || text.height() > room.height()) {
            fault(QStringLiteral("needs %1x%2, has %3x%4")
                      .arg(text.width())
                      .arg(text.height())
                      .arg(room.width())
                      .arg(room.height()));
        }
        return;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty()) {
            return;
        }
        const QFontMetrics metrics(button->font());
        const QRect room = button_room(button);
        const int width = widest_line(metrics, button->text());
        const int height = line_count(button->text()) * metrics.height();
        if (width > room.width() || height > room.height()) {
            fault(QStringLiteral("needs %1x%2, has %3x%4")
                      .arg(width)
                      .arg(height)
                      .arg(room.width())
                      .arg(room.height()));
        }
        return;
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) {
        // Laid out at the memo's own width: a word broken in the middle did not fit its line.
        const int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
        const QFontMetrics metrics(memo->font());
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            // Unwrapped, a line wider than the box runs out of sight instead.
            if (memo->lineWrapMode() == QPlainTextEdit::NoWrap &&
                metrics.horizontalAdvance(block.text()) > room) {
                fault(QStringLiteral("hides the end of the line \"%1\" (%2 wide, room %3)")
                          .arg(block.text())
                          .arg(metrics.horizontalAdvance(block.text()))
                          .arg(room));
                continue;
            }
            for (const QString& word : block.text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (metrics.horizontalAdvance(word) > room) {
                    fault(QStringLiteral("breaks the line \"%1\" (%2 wide, room %3)")
                              .arg(block.text())
                              .arg(metrics.horizontalAdvance(word))
                              .arg(room));
                    break;
                }
            }
        }
        int lines = 0;
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            const int height =
                metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, block.text())
                    .height();
            lines += std::max(1, (height + metrics.lineSpacing() / 2) / metrics.lineSpacing());
        }
        // The box draws the next line into its bottom margin: only the top margin is no text.
        const int text_height =
            memo->viewport()->height() - int(memo->document()->documentMargin());
        const int spacing = metrics.lineSpacing();
        if (memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            if (lines * spacing > text_height) {
                fault(QStringLiteral("shows %1 of %2 lines").arg(text_height / spacing).arg(lines));
            }
        } else if (lines * spacing > text_height && text_height % spacing > 0) {
            // Even two or three pixels of a further line show the tops of its capitals.
            fault(QStringLiteral("cuts its last visible line (%1 of %2 pixels)")
                      .arg(text_height % spacing)
                      .arg(spacing));
        }
    }
}

}  // namespace layout_detail

// A top-level window takes the width of its whole caption in the window manager's title bar, as far
// as its screen allows; the fault, or "" for a window that shows it whole or is none.
inline std::string caption_fault(const QWidget* window) {
    if (!window->isWindow() || window->isMaximized() || window->isFullScreen()) {
        return {};
    }
    const int room = CaptionWidth(*window);
    if (window->width() >= room) {
        return {};
    }
    return (QStringLiteral("window \"") + window->windowTitle() +
            QStringLiteral("\" cuts its caption: needs %1 wide, is %2")
                .arg(room)
                .arg(window->width()))
        .toStdString();
}

// Every fault of `window` as it stands now: only what is visible is looked at.
inline std::vector<std::string> layout_faults(const QWidget* window) {
    using namespace layout_detail;
    std::vector<std::string> faults;
    struct Shown {
        const QWidget* widget;
        QRect place;  // in window coordinates: for a label, where its text lies
    };
    std::vector<Shown> shown;
    std::vector<const QWidget*> frames;
    if (const std::string fault = caption_fault(window); !fault.empty()) {
        faults.push_back(fault);
    }
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || part_of_compound(w, window)) {
            continue;
        }
        if (w->parentWidget() != nullptr && w->parentWidget() != window) {
            const QRect parent(w->parentWidget()->mapTo(window, QPoint(0, 0)),
                               w->parentWidget()->size());
            if (!parent.contains(place_in(window, w, w->rect()))) {
                faults.push_back(
                    (describe(w) + " leaves " + describe(w->parentWidget())).toStdString());
            }
        }
        if (is_frame(w)) {
            frames.push_back(w);
            continue;
        }
        if (!shows_text_or_input(w)) {
            continue;
        }
        text_faults(w, faults);
        const auto* label = qobject_cast<const QLabel*>(w);
        if (label != nullptr && label->text().isEmpty() && label->pixmap().isNull()) {
            continue;
        }
        const QRect local = label != nullptr && label->pixmap().isNull()
                                ? label_text_rect(label).intersected(label->rect())
                                : w->rect();
        shown.push_back({w, place_in(window, w, local)});
    }
    const QRect inside(QPoint(0, 0), window->size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Shown& a = shown[i];
        if (!inside.contains(a.place)) {
            faults.push_back((describe(a.widget) + " leaves the window").toStdString());
        }
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Shown& b = shown[j];
            if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget)) {
                continue;
            }
            if (a.place.intersects(b.place)) {
                faults.push_back(
                    (describe(a.widget) + " covers " + describe(b.widget)).toStdString());
            }
        }
        // What stands in a frame stays inside its lines and below its title.
        for (const QWidget* frame : frames) {
            const QRect outer(frame->mapTo(window, QPoint(0, 0)), frame->size());
            const QRect inner = place_in(window, frame, frame->contentsRect());
            if (a.place.intersects(outer) && !inner.contains(a.place)) {
                faults.push_back((describe(a.widget) + " crosses the line of " + describe(frame) +
                                  QStringLiteral(" (%1,%2 %3x%4 outside %5,%6 %7x%8)")
                                      .arg(a.place.x())
                                      .arg(a.place.y())
                                      .arg(a.place.width())
                                      .arg(a.place.height())
                                      .arg(inner.x())
                                      .arg(inner.y())
                                      .arg(inner.width())
                                      .arg(inner.height()))
                                     .toStdString());
            }
        }
    }
    // Group frames stand apart or one inside the other (the bevels of a grid may cross).
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (std::size_t j = i + 1; j < frames.size(); ++j) {
            if (qobject_cast<const QGroupBox*>(frames[i]) == nullptr ||
                qobject_cast<const QGroupBox*>(frames[j]) == nullptr) {
                continue;
            }
            const QRect a(frames[i]->mapTo(window, QPoint(0, 0)), frames[i]->size());
            const QRect b(frames[j]->mapTo(window, QPoint(0, 0)), frames[j]->size());
            if (a.intersects(b) &&
                !place_in(window, frames[i], frames[i]->contentsRect()).contains(b) &&
                !place_in(window, frames[j], frames[j]->contentsRect()).contains(a)) {
                faults.push_back(
                    (describe(frames[i]) + " crosses " + describe(frames[j])).toStdString());
            }
        }
    }
    const QString shots = qEnvironmentVariable("TARVO_LAYOUT_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        QString name = window->objectName().isEmpty()
                           ? QString::fromLatin1(window->metaObject()->className())
                           : window->objectName();
        QString file = shots + QLatin1Char('/') + name + QStringLiteral(".png");
        for (int n = 2; QFile::exists(file); ++n) {
            file = shots + QLatin1Char('/') + name + QStringLiteral("_%1.png").arg(n);
        }
        const_cast<QWidget*>(window)->grab().save(file);
    }
    return faults;
}

// The faults one per line, for a test's message (gtest would escape the Cyrillic of a string).
inline std::string layout_report(const std::vector<std::string>& faults) {
    std::string report;
    for (const std::string& fault : faults) {
        report += fault + '\n';
    }
    return report;
}

// For EXPECT_TRUE: the window has no fault; the message lists them.
inline ::testing::AssertionResult readable(const QWidget* window) {
    const std::vector<std::string> faults = layout_faults(window);
    if (faults.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\n" << layout_report(faults);
}

// A window whose layout is settled as it would be on screen, without showing it.
inline void settle(QWidget* window) {
    window->ensurePolished();
    if (window->layout() != nullptr) {
        window->layout()->activate();
    }
    window->setAttribute(Qt::WA_DontShowOnScreen, true);
    window->show();
    QCoreApplication::processEvents();
}

}  // namespace platform::testing
