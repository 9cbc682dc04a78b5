/*
 * Turns dialog units into pixels from font metrics and keeps dialog resources by number for lookup
 * when a dialog is built.
 */
#include "platform/dialogs/dialog_module.h"

#include <QFontMetrics>

namespace platform {

DialogBaseUnits base_units(const QFont& font) {
    const QFontMetrics metrics(font);
    // The mean width over the Latin letters, rounded, as dialog units have always been measured.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // 52 letters over 26 give twice the mean, so adding 1 and halving rounds it: 340 gives 13,
    // then 7.
    return DialogBaseUnits{(letters / 26 + 1) / 2, metrics.height()};
}

QRect to_pixels(const DialogRect& rect, DialogBaseUnits units) {
    const auto across = [&](int du) { return (du * units.width + 2) / 4; };
    const auto down = [&](int du) { return (du * units.height + 4) / 8; };
    return QRect(across(rect.x), down(rect.y), across(rect.width), down(rect.height));
}

void DialogModule::add(DialogResource resource) {
    const int number = resource.number;
    resources_.insert_or_assign(number, std::move(resource));
}

const DialogResource* DialogModule::find(int number) const {
    const auto it = resources_.find(number);
    // Points into the map: adding other numbers leaves it valid, adding this number again
    // overwrites what it points to.
    return it == resources_.end() ? nullptr : &it->second;
}

}  // namespace platform
