#pragma once
// A list of text rows, filled by the program and read by the user.

#include <QListWidget>
#include <QStringList>

namespace platform {

class ListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit ListBox(const QString& name, QWidget* parent = nullptr);

    void Clear() { clear(); }
    void AddItem(const QString& text) { addItem(text); }
    QStringList Items() const;
};

}  // namespace platform
