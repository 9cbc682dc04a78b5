#include "forecast/core/model.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace forecast {

// The digits of every result depend on these: IEEE single storage, IEEE double evaluation, and no
// wider intermediate precision.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<float>::digits == 24);
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53);
static_assert(FLT_EVAL_METHOD == 0, "double expressions must be evaluated in double precision");

namespace {

// The two constants of the model are 32-bit reals, widened exactly.
constexpr double K07 = static_cast<double>(0.7f);
constexpr double K19 = static_cast<double>(1.9f);
static_assert(K07 == 0.699999988079071044921875);
static_assert(K19 == 1.89999997615814208984375);

// An integer step of the model. Exact in 64 bits, so every module that fits 32 bits gets the same
// digits as 32-bit arithmetic would give; a module too large even for 64 bits goes on as a real
// instead of wrapping around.
class WideInt {
  public:
    WideInt(std::int64_t v) : exact_(true), int_(v) {}  // NOLINT: integers enter implicitly

    double real() const { return exact_ ? static_cast<double>(int_) : real_; }

    friend WideInt operator*(WideInt a, WideInt b) {
        std::int64_t r = 0;
        if (a.exact_ && b.exact_ && !__builtin_mul_overflow(a.int_, b.int_, &r)) {
            return r;
        }
        return inexact(a.real() * b.real());
    }
    friend WideInt operator+(WideInt a, WideInt b) {
        std::int64_t r = 0;
        if (a.exact_ && b.exact_ && !__builtin_add_overflow(a.int_, b.int_, &r)) {
            return r;
        }
        return inexact(a.real() + b.real());
    }
    friend WideInt operator-(WideInt a, WideInt b) {
        std::int64_t r = 0;
        if (a.exact_ && b.exact_ && !__builtin_sub_overflow(a.int_, b.int_, &r)) {
            return r;
        }
        return inexact(a.real() - b.real());
    }

  private:
    static WideInt inexact(double d) {
        WideInt w(0);
        w.exact_ = false;
        w.real_ = d;
        return w;
    }
    bool exact_;
    std::int64_t int_;
    double real_ = 0.0;
};

double d(std::int32_t v) {
    return static_cast<double>(v);
}
double d(float v) {
    return static_cast<double>(v);
}

}  // namespace

float BASE_LEN_OPT(std::int32_t B, std::int32_t nx, std::int32_t ny) {
    const WideInt N = WideInt(nx) * ny;
    const WideInt numerator = WideInt(B) * (N + 1) + WideInt(B) * B - WideInt(2) * N;
    const double denominator = 2.0 * d(B) - 2.0;
    return static_cast<float>(numerator.real() / denominator);
}

float BASE_LEN_RAND(std::int32_t B, std::int32_t nx, std::int32_t ny) {
    const WideInt sum = WideInt(nx) * ny + B + 1;
    return static_cast<float>(sum.real() / 2.0);
}

std::int32_t round_up_count(double x) {
    constexpr double lowest = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (std::isnan(x)) {
        return std::numeric_limits<std::int32_t>::max();
    }
    const double k = std::trunc(x);
    const double result = (k != d(static_cast<float>(x))) ? k + 1.0 : k;
    if (result >= highest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (result <= lowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(result);
}

std::int32_t via_count(double numerator, double denominator) {
    if (denominator == 0.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return round_up_count(numerator / denominator);
}

ModuleOutputs forecast_outputs(const ModuleInputs& in, const ModuleSettings& settings,
                               bool with_probability) {
    ModuleOutputs out;

    // 1. Mean connection length in element pitches.
    const float l = settings.PlacementCriterion == 1 ? BASE_LEN_OPT(in.B, in.nx, in.ny)
                                                     : BASE_LEN_RAND(in.B, in.nx, in.ny);

    // 2. Mean lengths along X and Y.
    const double root_x = std::sqrt(d(in.nx) * d(l) / d(in.ny));
    const double root_y = std::sqrt(d(in.ny) * d(l) / d(in.nx));
    out.Lsrx = static_cast<float>(root_x * d(in.tx) / 3.0);
    out.Lsry = static_cast<float>(root_y * d(in.ty) / 3.0);

    // 3. External pins by Rent's rule; the element count is a real product here.
    const double h = std::pow(d(in.nx) * d(in.ny), K07) * d(in.C);
    out.V = round_up_count(h);

    // 4. Sums over the nets.
    const WideInt CN = WideInt(in.C) * in.nx * in.ny;
    const double S = d(out.Lsry) + d(out.Lsrx);
    out.Lsum = static_cast<float>(S * (CN + out.V - 1).real());
    out.Psum = static_cast<float>(S * (CN + out.V).real() * 3.0 / d(in.n));
    out.Ssum = static_cast<float>((CN + out.V).real() * d(in.ty) * d(in.tx) * d(l) / d(in.n));

    // 5. Field dimensions; each power is evaluated once and used twice, as the same value.
    const double nx_n = std::pow(d(in.nx), d(in.n));
    const double a_x = 1.0 - 1.0 / nx_n - std::pow(d(in.nx) - 1.0, d(in.n)) / nx_n;
    const double b_x = ((CN - out.V) * in.nx * in.nx).real();
    out.Qx =
        static_cast<float>((a_x * b_x / (std::sqrt(d(in.nx) * d(l) / d(in.ny)) * d(in.n) * 4.0) +
                            d(in.Hx) * d(in.nx) * 48.0 + d(in.Bp) + d(in.Bz)) *
                           d(in.t));
    const double ny_n = std::pow(d(in.ny), d(in.n));
    const double a_y = 1.0 - 1.0 / ny_n - std::pow(d(in.ny) - 1.0, d(in.n)) / ny_n;
    const double b_y = ((CN - out.V) * in.ny * in.ny).real();
    out.Qy =
        static_cast<float>((a_y * b_y / (std::sqrt(d(in.ny) * d(l) / d(in.nx)) * d(in.n) * 4.0) +
                            d(in.Hy) * d(in.ny) * 48.0 + d(in.Bp) + d(in.Bz)) *
                           d(in.t));

    // 6. Inter-layer vias, printed boards only.
    out.Q = 0;
    if (settings.ModuleKind == 2) {
        const double denominator = d(out.Qx) * d(out.Qy) / d(in.t) - d(out.Lsum) / 2.0;
        out.Q = via_count((CN + out.V - 1).real() * d(out.Lsum), denominator);
    }

    // 7. Probability of successful routing.
    out.RoutingProbability = 0.0f;
    if (with_probability) {
        const float T = static_cast<float>(d(out.Qx) * d(out.Qy) * 2.0 / (S * 0.25));
        const double D = (CN - out.V).real() * K19;
        out.RoutingProbability =
            D > d(T) ? static_cast<float>(d(T) / d(static_cast<float>(D))) : 1.0f;
    }
    return out;
}

void COMPUTE_FORECAST(ForecastState& state) {
    state.ModuleOutputs = forecast_outputs(state.ModuleInputs, state.ModuleSettings);
}

}  // namespace forecast
