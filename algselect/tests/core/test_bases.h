#pragma once
// Case bases built so that their learned parameters are known by hand.

#include <string>

#include "algselect/core/case_base.h"
#include "common/cp1251.h"

namespace algselect::testing {

// Centre of class c in the bases below: element k is 10 * (c + 1) + k.
inline double CentreValue(int c, int k) {
    return 10.0 * (c + 1) + k;
}

// Ten cases m + 3 e_k (k = 0..8) and m - 3 (1, ..., 1): the mean is m and the scatter 9 I + 9 J, so
// the sample covariance is I + J exactly: determinant 10, inverse 0.9 on the diagonal, -0.1 off it.
inline std::vector<ParamVector> IdentityPlusOnesCases(int c) {
    std::vector<ParamVector> cases;
    for (int k = 0; k <= 9; ++k) {
        ParamVector v(1, 9);
        for (int j = 0; j < 9; ++j) {
            v.data[static_cast<std::size_t>(j)] =
                CentreValue(c, j) + (k == 9 ? -3 : (j == k ? 3 : 0));
        }
        cases.push_back(v);
    }
    return cases;
}

// Eighteen cases +s_k e_k and -s_k e_k: the mean is 0 and S = diag(2 s_k^2 / 17). With s_0 =
// 9.22e-155 and every other s_k = 1e18, S_00 is about 1e-309 and the rest about 1.18e35, so the
// determinant (about 3.7e-29) is not 0, yet the inverse's first element 1 / S_00 is beyond the
// double range.
inline std::vector<ParamVector> UninvertibleCases() {
    std::vector<ParamVector> cases;
    for (int k = 0; k < 9; ++k) {
        for (double sign : {1.0, -1.0}) {
            ParamVector v(1, 9);
            v.data[static_cast<std::size_t>(k)] = sign * (k == 0 ? 9.22e-155 : 1e18);
            cases.push_back(v);
        }
    }
    return cases;
}

inline CaseBase IdentityPlusOnesBase() {
    CaseBase base;
    for (int c = 0; c < kClassCount; ++c) {
        base.lists[static_cast<std::size_t>(c)] = IdentityPlusOnesCases(c);
    }
    return base;
}

inline ParamVector Vector(std::initializer_list<double> values) {
    ParamVector v(1, 9);
    std::size_t i = 0;
    for (double x : values) {
        v.data[i++] = x;
    }
    return v;
}

// The header line of a parameter file as the program writes it.
inline std::string ParamFileHeaderLine() {
    return common::to_cp1251("База параметров САПР ZOK версия 1.1") + "\r\n";
}

// The parameters learned from IdentityPlusOnesBase as the file carries them, derived by hand: for
// each class determinant 10, the centre, and the inverse with 0.9 on its diagonal and -0.1 off it.
inline std::string IdentityPlusOnesParameterText() {
    std::string text = ParamFileHeaderLine();
    for (int c = 0; c < kClassCount; ++c) {
        text += "10 1 9 ";
        for (int k = 0; k < 9; ++k) {
            text += std::to_string(10 * (c + 1) + k) + " ";
        }
        text += "9 9 ";
        for (int r = 0; r < 81; ++r) {
            text += r % 10 == 0 ? "0.9 " : "-0.1 ";
        }
    }
    return text;
}

}  // namespace algselect::testing
