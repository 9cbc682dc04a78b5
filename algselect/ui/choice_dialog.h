#pragma once
// What the decision command's two choice dialogs share: their controls in a column over a panel
// with one centred default "OK", which closes the dialog.

#include <QDialog>
#include <QString>

#include "platform/forms/panel.h"

class QPushButton;
class QVBoxLayout;

namespace algselect {

class ChoiceDialog : public QDialog {
    Q_OBJECT
  public:
    void Button1Click();

    platform::Panel* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;

  protected:
    ChoiceDialog(const QString& name, const QString& title, QWidget* parent);

    // The column the dialog's own controls go into.
    QVBoxLayout* Column() const { return column_; }
    // The OK panel under them; made last, so it also comes last in the focus order.
    void AddOkPanel();

  private:
    QVBoxLayout* column_ = nullptr;
};

}  // namespace algselect
