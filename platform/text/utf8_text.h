#pragma once
// The one conversion of the programs' UTF-8 texts to Qt strings.

#include <QString>
#include <string_view>

namespace platform {

inline QString to_qstring(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace platform
