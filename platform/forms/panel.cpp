/*
 * Names a frame and gives it a raised border in the widget style's look.
 */
#include "platform/forms/panel.h"

namespace platform {

Panel::Panel(const QString& name, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
}

}  // namespace platform
