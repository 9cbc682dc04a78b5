#pragma once
// A list-only combo box: typed characters reach its key filter and never the box, so its item
// changes only by a choice from the list (or the arrow keys). Item index -1 shows no item.

#include <QComboBox>
#include <QStringList>

#include "platform/forms/key_char.h"

namespace platform {

class ComboBox : public QComboBox {
    Q_OBJECT
  public:
    ComboBox(const QString& name, const QStringList& items, QWidget* parent = nullptr);

    int ItemIndex() const { return currentIndex(); }
    // Any index outside the items shows no item.
    void SetItemIndex(int index);

    KeyFilter on_key_press;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace platform
