/*
 * Gathers the window's tab stops with their rectangles, sorts them by top edge, cuts that sequence
 * into lines, sorts each line by left edge and chains the result pairwise with setTabOrder.
 */
#include "platform/forms/tab_order.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/app/radio_keys.h"

namespace platform {

namespace {

// A part of a compound control (a list's viewport, a combo's own field) follows its control.
bool PartOfCompound(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p) != nullptr ||
            qobject_cast<const QComboBox*>(p) != nullptr) {
            return true;
        }
    }
    return false;
}

struct Stop {
    QWidget* widget;
    QRect place;
};

}  // namespace

void OrderTabStopsByPlace(QWidget* window) {
    std::vector<Stop> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool stop = (w->focusPolicy() & Qt::TabFocus) ||
                          IsRadioItem(qobject_cast<const QAbstractButton*>(w));
        // Controls of another top-level window are left out, and so are those that hand their
        // focus to a proxy.
        if (w->window() != window || !stop || w->focusProxy() != nullptr ||
            PartOfCompound(w, window)) {
            continue;
        }
        // Controls may sit in nested containers, so their places are compared in the window's
        // coordinates.
        stops.push_back({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return a.place.top() < b.place.top(); });
    std::vector<Stop> ordered;
    for (std::size_t first = 0; first < stops.size();) {
        const QRect& head = stops[first].place;
        std::size_t end = first + 1;
        // Measured against the line's first control, so a line cannot creep downwards. With a head
        // at rows 10 to 29, a control at 18 to 37 (centre 27) joins, while one at 22 to 41 (centre
        // 31) starts the next line.
        while (end < stops.size() && stops[end].place.center().y() <= head.bottom()) {
            ++end;
        }
        std::stable_sort(
            stops.begin() + static_cast<std::ptrdiff_t>(first),
            stops.begin() + static_cast<std::ptrdiff_t>(end),
            [](const Stop& a, const Stop& b) { return a.place.left() < b.place.left(); });
        ordered.insert(ordered.end(), stops.begin() + static_cast<std::ptrdiff_t>(first),
                       stops.begin() + static_cast<std::ptrdiff_t>(end));
        first = end;
    }
    // Written as `i + 1 <` because `size() - 1` would wrap round when there are no stops.
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        QWidget::setTabOrder(ordered[i].widget, ordered[i + 1].widget);
    }
}

}  // namespace platform
