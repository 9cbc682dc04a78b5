#pragma once
// The dialog that asks which design tasks to decide.

#include <QDialog>

#include "platform/forms/panel.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace algselect {

class TForm3 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm3(QWidget* parent = nullptr);

    void Button1Click();

    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // partitioning
    QCheckBox* CheckBox3 = nullptr;  // placement
    QCheckBox* CheckBox2 = nullptr;  // routing
    platform::Panel* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
};

}  // namespace algselect
