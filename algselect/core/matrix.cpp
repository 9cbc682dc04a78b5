#include "algselect/core/matrix.h"

#include <cmath>
#include <stdexcept>

namespace algselect {

namespace {

constexpr double kZeroThreshold = 1e-50;

// Copies the (n-1) × (n-1) minor of a without row `skip_row` and column `skip_col`.
void FillMinor(double* minor, const double* a, int n, int skip_row, int skip_col) {
    int k = 0;
    for (int r = 0; r < n; ++r) {
        if (r == skip_row) {
            continue;
        }
        for (int c = 0; c < n; ++c) {
            if (c != skip_col) {
                minor[k++] = a[r * n + c];
            }
        }
    }
}

}  // namespace

Matrix::Matrix(int r, int c) : rows(r), cols(c) {
    if (r < 0 || c < 0) {
        throw std::invalid_argument("negative matrix size");
    }
    data.assign(static_cast<std::size_t>(r) * static_cast<std::size_t>(c), 0.0);
}

void AppendMatrixText(std::string& out, const Matrix& m) {
    out += std::to_string(m.rows);
    out += ' ';
    out += std::to_string(m.cols);
    out += ' ';
    for (double v : m.data) {
        AppendSixDigitText(out, v);
        out += ' ';
    }
}

Matrix ReadMatrix(NumberCursor& cursor, int rows, int cols) {
    int r = 0;
    int c = 0;
    if (!cursor.ReadInt(r) || !cursor.ReadInt(c) || r != rows || c != cols) {
        throw Failure(kStreamFailed);
    }
    Matrix m(rows, cols);
    for (double& v : m.data) {
        if (!cursor.ReadDouble(v)) {
            throw Failure(kStreamFailed);
        }
    }
    return m;
}

void OuterProduct9(double* out, const double* a, const double* b) {
    for (int j = 0; j < 9; ++j) {
        for (int k = 0; k < 9; ++k) {
            out[9 * j + k] = a[j] * b[k];
        }
    }
}

void TransposeCopy9(double* dst, const double* src) {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            dst[9 * c + r] = src[9 * r + c];
        }
    }
}

double Determinant(const double* a, int n) {
    if (n < 2 || n > 9) {
        throw std::invalid_argument("determinant size out of 2..9");
    }
    // The running sum of one size is local to its call: deeper levels have their own, so the
    // arithmetic is that of one shared slot per size, and the routine stays re-entrant.
    double sum = 0;
    if (n == 2) {
        sum = a[0] * a[3] - a[1] * a[2];
        if (std::fabs(sum) < kZeroThreshold) {
            sum = 0;
        }
        return sum;
    }
    double minor[64];
    for (int i = 0; i < n; ++i) {
        if (a[i] == 0) {
            continue;  // the whole sub-expansion would be multiplied by zero
        }
        FillMinor(minor, a, n, 0, i);
        double d = Determinant(minor, n - 1);
        if (i % 2 == 0) {
            sum += d * a[i];
        } else {
            sum -= d * a[i];
        }
        if (sum != 0 && std::fabs(sum) < kZeroThreshold) {
            sum = 0;
        }
    }
    return sum;
}

void Inverse9(double* dst, const double* src, const ProgressStep& step) {
    double cof[81];
    double minor[64];
    for (int r = 0; r < 81; ++r) {
        FillMinor(minor, src, 9, r / 9, r % 9);
        double d = Determinant(minor, 8);
        cof[r] = (r % 2 == 1) ? -d : d;
        if (step) {
            step();
        }
    }
    double det = 0;
    for (int i = 0; i < 9; ++i) {
        det += cof[i] * src[i];
    }
    // A determinant or an inverse that is not finite is of no more use than a zero determinant.
    if (det == 0 || !std::isfinite(det)) {
        throw Failure(kSingularMatrix);
    }
    for (double& c : cof) {
        c /= det;
        if (!std::isfinite(c)) {
            throw Failure(kSingularMatrix);
        }
    }
    TransposeCopy9(dst, cof);
}

}  // namespace algselect
