#pragma once
// The one vector and matrix type of the learning and the decision, its text form in the case base
// and parameter files, and the cofactor numerics the learning relies on.

#include <functional>
#include <string>
#include <vector>

#include "algselect/core/failure.h"
#include "algselect/core/number_text.h"

namespace algselect {

// rows × cols doubles, row-major: element (r, c) is data[r * cols + c]. Values start at zero so
// that nothing ever reads unset memory.
struct Matrix {
    int rows = 9;
    int cols = 9;
    std::vector<double> data;

    Matrix() : data(81, 0.0) {}
    // Throws std::invalid_argument for a negative size.
    Matrix(int rows, int cols);
};

// Appends the text form: rows, cols and the values in row-major order, every number followed by one
// blank, no line end.
void AppendMatrixText(std::string& out, const Matrix& m);

// Reads a matrix in text form that must have the given shape; the sizes are checked before any
// storage is taken, so a file cannot make the reader allocate without bound. Throws Failure(112) on
// a short or malformed text or a different shape; the cursor is then past what was read.
Matrix ReadMatrix(NumberCursor& cursor, int rows, int cols);

// out[9j + k] = a[j] * b[k].
void OuterProduct9(double* out, const double* a, const double* b);

// dst[9c + r] = src[9r + c].
void TransposeCopy9(double* dst, const double* src);

// Determinant of the n × n row-major matrix a (2 <= n <= 9) by recursive expansion along the first
// row; a partial sum whose magnitude falls below 1e-50 restarts from exactly 0.
double Determinant(const double* a, int n);

// Called once per cofactor of Inverse9 (81 times), so a progress bar can follow it.
using ProgressStep = std::function<void()>;

// dst = inverse of the 9 × 9 matrix src by cofactors. Throws Failure(111), leaving dst unchanged,
// when src is singular or the inverse is not finite.
void Inverse9(double* dst, const double* src, const ProgressStep& step = {});

}  // namespace algselect
