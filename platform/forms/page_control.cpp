/*
 * Keeps a tab row, a stack of pages and the list `pages_` in step by one shared index, with
 * `shown_` as the record of the active page. Every move of the row arrives in `TabChanged`, which
 * asks `on_changing` and only then moves `shown_` and the stack. The program's own moves hold the
 * `programmatic_` flag, so `TabChanged` ignores them; they call `ShowIndex` themselves.
 */
#include "platform/forms/page_control.h"

#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace platform {

namespace {

// Marks a change as the program's own for as long as it lasts.
class Programmatic {
  public:
    // The old value is restored rather than false, so a guard nested inside another does not end
    // the outer one early.
    explicit Programmatic(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~Programmatic() { flag_ = old_; }

  private:
    bool& flag_;
    bool old_;
};

}  // namespace

PageControl::PageControl(const QString& name, QWidget* parent)
    : QWidget(parent), tabs_(new QTabBar(this)), stack_(new QStackedWidget(this)) {
    setObjectName(name);
    tabs_->setObjectName(name + "_tabs");
    tabs_->setDrawBase(true);
    tabs_->setExpanding(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabs_);
    layout->addWidget(stack_, 1);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { TabChanged(index); });
    // Shift+Tab arrives as Backtab from most keyboards, as Shift with Tab from others.
    const std::pair<QList<QKeySequence>, int> chords[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_Tab)}, +1},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
         -1},
    };
    for (const auto& [keys, step] : chords) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, step = step] { SelectNeighbourAsUser(step); });
    }
}

void PageControl::AddPage(QWidget* page, const QString& caption) {
    // The first tab added becomes current and the row signals it; without the guard that would be
    // taken for a user's change and offered to `on_changing`.
    Programmatic guard(programmatic_);
    pages_.push_back(page);
    stack_->addWidget(page);
    tabs_->addTab(caption);
    ShowIndex(tabs_->currentIndex());
}

int PageControl::IndexOf(QWidget* page) const {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i] == page) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void PageControl::SetPageVisible(QWidget* page, bool visible) {
    const int index = IndexOf(page);
    if (index < 0) {
        return;
    }
    const int shown_before = shown_;
    {
        Programmatic guard(programmatic_);
        tabs_->setTabVisible(index, visible);
        int current = tabs_->currentIndex();
        if (current >= 0 && !tabs_->isTabVisible(current)) {
            current = -1;
        }
        // If no tab is visible, `current` stays -1, `ShowIndex` sets `shown_` to -1 and
        // `ActivePage` returns nullptr.
        if (current < 0) {
            // The row may have been empty: the page that comes back becomes the active one.
            for (int i = 0; i < tabs_->count(); ++i) {
                if (tabs_->isTabVisible(i)) {
                    tabs_->setCurrentIndex(i);
                    current = i;
                    break;
                }
            }
        }
        ShowIndex(current);
    }
    // Called after the guard's block has ended, so the handler runs with the flag restored and may
    // itself select a page as the user would.
    ToldIfMoved(shown_before);
}

bool PageControl::PageVisible(QWidget* page) const {
    const int index = IndexOf(page);
    return index >= 0 && tabs_->isTabVisible(index);
}

QWidget* PageControl::ActivePage() const {
    return shown_ >= 0 ? pages_[static_cast<std::size_t>(shown_)] : nullptr;
}

void PageControl::SetActivePage(QWidget* page) {
    const int index = IndexOf(page);
    if (index < 0 || !tabs_->isTabVisible(index)) {
        return;
    }
    const int shown_before = shown_;
    {
        Programmatic guard(programmatic_);
        tabs_->setCurrentIndex(index);
        ShowIndex(index);
    }
    ToldIfMoved(shown_before);
}

void PageControl::ToldIfMoved(int shown_before) {
    if (shown_ != shown_before && on_program_change) {
        on_program_change();
    }
}

void PageControl::SelectPageAsUser(QWidget* page) {
    const int index = IndexOf(page);
    if (index >= 0 && tabs_->isTabVisible(index)) {
        // No guard here: the row's signal must reach `TabChanged` for the change to be offered and
        // told.
        tabs_->setCurrentIndex(index);
    }
}

void PageControl::SelectNeighbourAsUser(int step) {
    const int count = tabs_->count();
    if (shown_ < 0 || count == 0) {
        return;
    }
    for (int i = 1; i < count; ++i) {
        // The remainder of a negative number is negative in C++, so `count` is added back. With 4
        // tabs, `shown_` 0 and step -1, -1 % 4 is -1, and (-1 + 4) % 4 gives 3, the last tab.
        // Hidden tabs are passed over, and the loop stops before it comes back to the page it
        // started from.
        const int index = ((shown_ + step * i) % count + count) % count;
        if (tabs_->isTabVisible(index)) {
            tabs_->setCurrentIndex(index);
            return;
        }
    }
}

void PageControl::ShowIndex(int index) {
    if (index >= 0 && tabs_->isTabVisible(index)) {
        shown_ = index;
        stack_->setCurrentIndex(index);
    } else {
        shown_ = -1;
    }
}

void PageControl::TabChanged(int index) {
    if (programmatic_) {
        return;
    }
    if (index == shown_) {
        return;
    }
    // During this call `shown_` still names the old page, so `ActivePage` gives the page being
    // left, although the row already stands on the new tab. With no handler set the change goes
    // ahead.
    if (on_changing && !on_changing()) {
        // Refused: the row goes back to the page that stays, before anything is drawn.
        Programmatic guard(programmatic_);
        if (shown_ >= 0) {
            tabs_->setCurrentIndex(shown_);
        }
        return;
    }
    ShowIndex(index);
    if (on_change) {
        on_change();
    }
}

}  // namespace platform
