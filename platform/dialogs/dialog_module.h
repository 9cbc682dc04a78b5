#pragma once
// The dialog module: the program's dialog resources, the owner window the dialogs open over, and
// the conversion of dialog units to pixels by the dialog font's metrics.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <map>

#include "platform/dialogs/dialog_resource.h"

class QWidget;

namespace platform {

// Pixels per dialog-unit base: the font's mean character width and its height.
struct DialogBaseUnits {
    int width = 0;
    int height = 0;
};

DialogBaseUnits base_units(const QFont& font);
QRect to_pixels(const DialogRect& rect, DialogBaseUnits units);

class DialogModule {
  public:
    explicit DialogModule(QWidget* owner = nullptr) : owner_(owner) {}

    // A second resource under one number replaces the first.
    void add(DialogResource resource);
    const DialogResource* find(int number) const;

    QWidget* owner() const { return owner_; }
    void set_owner(QWidget* owner) { owner_ = owner; }

  private:
    QWidget* owner_;
    std::map<int, DialogResource> resources_;
};

}  // namespace platform
