#pragma once
// A status bar of one panel holding one text.

#include <QStatusBar>

class QLabel;

namespace platform {

class StatusBar : public QStatusBar {
    Q_OBJECT
  public:
    explicit StatusBar(const QString& name, QWidget* parent = nullptr);

    void SetPanelText(const QString& text);
    QString PanelText() const;

  private:
    QLabel* panel_;
};

}  // namespace platform
