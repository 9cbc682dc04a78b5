#pragma once
// A framed group of radio buttons under a caption, one item selected at a time. A choice the user
// makes, by a click or by an arrow key, runs `on_click`; a selection set by the program does not.

#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace platform {

class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString& name, const QString& caption, const QStringList& items,
               QWidget* parent = nullptr);

    // -1 when no item is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
    int ItemCount() const { return static_cast<int>(buttons_.size()); }

    std::function<void()> on_click;

  private:
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
};

}  // namespace platform
