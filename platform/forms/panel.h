#pragma once
// A plain bordered panel that groups controls and is shown or hidden as one.

#include <QFrame>

namespace platform {

class Panel : public QFrame {
    Q_OBJECT
  public:
    explicit Panel(const QString& name, QWidget* parent = nullptr);
};

}  // namespace platform
