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

namespace {

// The expansion of an n × n matrix along its first row, recursively. Every sub-expansion takes the
// bottom rows and a set of columns in increasing order, so its value depends on that set alone;
// each is evaluated once, by the same products in the same order, and reused wherever the
// expansion meets it again. The results are those of the plain recursion, bit for bit.
class Expansion {
  public:
    Expansion(const double* a, int n) : a_(a), n_(n) {}

    double Full() { return Minor((1u << n_) - 1); }

  private:
    double Minor(unsigned mask) {
        if (known_[mask]) {
            return value_[mask];
        }
        int cols[9];
        int size = 0;
        for (int c = 0; c < n_; ++c) {
            if (mask & (1u << c)) {
                cols[size++] = c;
            }
        }
        const double* row = a_ + (n_ - size) * n_;
        // The running sum of one size is local to its call, as deeper levels have their own.
        double sum = 0;
        if (size == 2) {
            const double* next = row + n_;
            sum = row[cols[0]] * next[cols[1]] - row[cols[1]] * next[cols[0]];
            if (std::fabs(sum) < kZeroThreshold) {
                sum = 0;
            }
        } else {
            for (int i = 0; i < size; ++i) {
                const double ai = row[cols[i]];
                if (ai == 0) {
                    continue;  // the whole sub-expansion would be multiplied by zero
                }
                const double d = Minor(mask & ~(1u << cols[i]));
                if (i % 2 == 0) {
                    sum += d * ai;
                } else {
                    sum -= d * ai;
                }
                if (sum != 0 && std::fabs(sum) < kZeroThreshold) {
                    sum = 0;
                }
            }
        }
        known_[mask] = true;
        value_[mask] = sum;
        return sum;
    }

    const double* a_;
    int n_;
    bool known_[512] = {};
    double value_[512];
};

}  // namespace

double Determinant(const double* a, int n) {
    if (n < 2 || n > 9) {
        throw std::invalid_argument("determinant size out of 2..9");
    }
    return Expansion(a, n).Full();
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
