#pragma once
// 80-bit extended arithmetic in which a division by zero, an invalid operation or an overflow is a
// Failure at the operation that meets it, never an infinity or a NaN carried further. Formulas
// written with this type read like their textbook form and keep its left-to-right order.

#include <cfloat>
#include <cmath>

#include "uncertainty/core/failure.h"

namespace uncertainty {

// The program's arithmetic relies on the x87 extended format: 64-bit mantissa, rounding to nearest.
static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended format");

class Real {
  public:
    constexpr Real() = default;
    constexpr Real(long double value) : value_(value) {}  // NOLINT: widening is the point
    constexpr long double value() const { return value_; }

    friend Real operator+(Real a, Real b) { return checked(a.value_ + b.value_); }
    friend Real operator-(Real a, Real b) { return checked(a.value_ - b.value_); }
    friend Real operator*(Real a, Real b) { return checked(a.value_ * b.value_); }
    friend Real operator/(Real a, Real b) {
        if (b.value_ == 0) {
            if (a.value_ == 0 || std::isnan(a.value_)) {
                fail_invalid_operation();
            }
            fail_division_by_zero();
        }
        return checked(a.value_ / b.value_);
    }
    friend Real operator-(Real a) { return Real(-a.value_); }

    friend bool operator==(Real a, Real b) { return a.value_ == b.value_; }
    friend bool operator<(Real a, Real b) { return a.value_ < b.value_; }
    friend bool operator>(Real a, Real b) { return a.value_ > b.value_; }
    friend bool operator<=(Real a, Real b) { return a.value_ <= b.value_; }
    friend bool operator>=(Real a, Real b) { return a.value_ >= b.value_; }

  private:
    static Real checked(long double result) {
        if (std::isnan(result)) {
            fail_invalid_operation();
        }
        if (std::isinf(result)) {
            fail_overflow();
        }
        return Real(result);
    }

    long double value_ = 0.0L;
};

inline Real Sqrt(Real x) {
    if (x.value() < 0) {
        fail_invalid_operation();
    }
    return Real(std::sqrt(x.value()));
}

inline Real Abs(Real x) {
    return Real(std::fabs(x.value()));
}

}  // namespace uncertainty
