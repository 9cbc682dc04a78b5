#include "platform/app/user_locale.h"

#include <optional>

namespace platform {

namespace {

std::optional<QLocale>& StandIn() {
    static std::optional<QLocale> locale;
    return locale;
}

}  // namespace

QLocale UserLocale() {
    return StandIn().value_or(QLocale::system());
}

void SetUserLocale(const QLocale& locale) {
    StandIn() = locale;
}

void UseRussianQtFormats() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

}  // namespace platform
