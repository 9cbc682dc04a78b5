#pragma once
// Pages with a row of tabs. A page can be taken out of the row and put back; a change of page the
// user asks for, by a click on a tab or by Ctrl+Tab and Ctrl+Shift+Tab anywhere in the window, is
// first offered to `on_changing`, which may refuse it before anything changes, and is then told
// by `on_change`. Changes made by the program raise neither; they are told by
// `on_program_change`, so a record of the page last left can be kept true whoever turns it.

#include <QWidget>
#include <functional>
#include <vector>

class QStackedWidget;
class QTabBar;

namespace platform {

class PageControl : public QWidget {
    Q_OBJECT
  public:
    explicit PageControl(const QString& name, QWidget* parent = nullptr);

    // Adds a page at the end; the first page added becomes the active one.
    void AddPage(QWidget* page, const QString& caption);

    void SetPageVisible(QWidget* page, bool visible);
    bool PageVisible(QWidget* page) const;

    // The active page, or nullptr when no page is shown.
    QWidget* ActivePage() const;
    void SetActivePage(QWidget* page);

    // What a click on the page's tab does: the change, offered first to `on_changing`.
    void SelectPageAsUser(QWidget* page);
    // What Ctrl+Tab (+1) and Ctrl+Shift+Tab (-1) do: the next or previous shown page, round the
    // row, as a click on its tab.
    void SelectNeighbourAsUser(int step);

    QTabBar* TabBar() const { return tabs_; }
    const std::vector<QWidget*>& Pages() const { return pages_; }

    std::function<bool()> on_changing;
    std::function<void()> on_change;
    // After the program itself made another page active (SetActivePage, a page hidden or shown).
    std::function<void()> on_program_change;

  private:
    int IndexOf(QWidget* page) const;
    void TabChanged(int index);
    void ShowIndex(int index);
    // Tells `on_program_change` when the program's own change left another page shown.
    void ToldIfMoved(int shown_before);

    QTabBar* tabs_;
    QStackedWidget* stack_;
    std::vector<QWidget*> pages_;
    int shown_ = -1;
    bool programmatic_ = false;
};

}  // namespace platform
