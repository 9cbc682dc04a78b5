/*
 * Stacks radio buttons in a column and gives each the same number as its id in the button group
 * and as its index in `buttons_`, so the id the group reports is the item index. `on_click` hangs
 * on idClicked, which setChecked does not emit.
 */
#include "platform/forms/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/app/radio_keys.h"

namespace platform {

RadioGroup::RadioGroup(const QString& name, const QString& caption, const QStringList& items,
                       QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(name + "_" + QString::number(i));
        group_->addButton(button, i);
        buttons_.push_back(button);
        column->addWidget(button);
    }
    column->addStretch(1);
    UseRadioKeys(group_);
    connect(group_, &QButtonGroup::idClicked, this, [this](int) {
        if (on_click) {
            on_click();
        }
    });
}

int RadioGroup::ItemIndex() const {
    return group_->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < ItemCount()) {
        buttons_[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    // An index outside the items, not just -1, clears the selection. An exclusive group refuses to
    // uncheck its checked button, so exclusivity is lifted for that one call.
    if (QAbstractButton* checked = group_->checkedButton()) {
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
}

}  // namespace platform
