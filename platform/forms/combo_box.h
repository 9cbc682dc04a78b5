#pragma once
// A list-only combo box: typed characters reach its key filter and never the box, so its item
// changes only by a choice from the list or by the keys a closed list answers (the arrows, Home
// and End); every other key, a chord of the window among them, passes to the window. Item index
// -1 shows no item.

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

    // Whether the key is one that a closed list answers, F4 and Alt with an arrow opening it.
    static bool ListKey(const QKeyEvent& event);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace platform
