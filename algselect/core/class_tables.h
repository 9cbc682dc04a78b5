#pragma once
// The learned parameters of the 18 algorithm classes, as the learning and the parameter file leave
// them and the decision reads them.

#include <array>

#include "algselect/core/matrix.h"

namespace algselect {

inline constexpr int kClassCount = 18;

struct ClassTables {
    // 1 × 9 each: the learned mean parameter vector of the class.
    std::array<Matrix, kClassCount> ClassCentres;
    // 9 × 9 each: inverse of the class's sample covariance matrix.
    std::array<Matrix, kClassCount> ClassInvCovariances;
    // Determinant of each class's sample covariance matrix.
    std::array<double, kClassCount> ClassDeterminants{};
    // False until a learning run or a parameter file has put parameters here; the tables then hold
    // zeros, never unset values.
    bool filled = false;

    ClassTables();
};

}  // namespace algselect
