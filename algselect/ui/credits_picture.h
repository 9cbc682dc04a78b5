#pragma once
// The picture beside the credits: a board with its parts and routed connections.

#include <QPixmap>

namespace algselect {

inline constexpr int kCreditsPictureWidth = 143;
inline constexpr int kCreditsPictureHeight = 176;

QPixmap CreditsPicture();

}  // namespace algselect
