#pragma once
// Matrices of TARVO3_CAD's files compared as the fuzz targets compare memory: sizes, then every
// value bit for bit.

#include "algselect/core/matrix.h"
#include "fuzz/fuzz_check.h"

namespace fuzz {

inline bool SameMatrix(const algselect::Matrix& a, const algselect::Matrix& b) {
    if (a.rows != b.rows || a.cols != b.cols || a.data.size() != b.data.size()) {
        return false;
    }
    for (std::size_t k = 0; k < a.data.size(); ++k) {
        if (!SameBits(a.data[k], b.data[k])) {
            return false;
        }
    }
    return true;
}

}  // namespace fuzz
