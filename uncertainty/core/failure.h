#pragma once
// How the program's computations and readings fail: a typed exception carrying the message the
// designer sees in the program's error box.

#include <stdexcept>
#include <string>
#include <string_view>

namespace uncertainty {

enum class FailureKind {
    DivisionByZero,    // a non-zero value divided by zero
    InvalidOperation,  // zero divided by zero, the square root of a negative value
    Overflow,          // a result beyond the range of its type
    BadNumberText,     // a field text that is not a number
    UndefinedCost,     // a payoff cell whose formula gives no meaningful cost
};

inline constexpr const char* kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char* kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr const char* kOverflowMessage = "Floating point overflow";

class Failure : public std::runtime_error {
  public:
    Failure(FailureKind kind, const std::string& message)
        : std::runtime_error(message), kind_(kind) {}
    FailureKind kind() const { return kind_; }

  private:
    FailureKind kind_;
};

[[noreturn]] void fail_division_by_zero();
[[noreturn]] void fail_invalid_operation();
[[noreturn]] void fail_overflow();

// The caption of every error box of the program.
inline constexpr const char* kErrorBoxCaption = "TARVO2_CAD";

// The text of the error box for a failure's message: a full stop is added when the message's last
// character sorts above ".", so a message already ending in a stop is not given a second one.
std::string ErrorBoxText(std::string_view message);

}  // namespace uncertainty
