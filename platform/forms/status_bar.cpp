/*
 * Puts one stretching label into a status bar; the label itself stores the text, so setting and
 * reading go straight to it.
 */
#include "platform/forms/status_bar.h"

#include <QLabel>

namespace platform {

StatusBar::StatusBar(const QString& name, QWidget* parent)
    : QStatusBar(parent), panel_(new QLabel(this)) {
    setObjectName(name);
    panel_->setObjectName(name + "_panel");
    addWidget(panel_, 1);
}

void StatusBar::SetPanelText(const QString& text) {
    panel_->setText(text);
}

QString StatusBar::PanelText() const {
    return panel_->text();
}

}  // namespace platform
