#pragma once
// The two failure codes a handler of the program catches in its one place: a singular matrix, and a
// stream that failed or a file that is not what it claims to be.

#include <exception>

namespace algselect {

inline constexpr int kSingularMatrix = 111;
inline constexpr int kStreamFailed = 112;

class Failure : public std::exception {
  public:
    explicit Failure(int code) : code_(code) {}
    int code() const { return code_; }
    const char* what() const noexcept override {
        return code_ == kSingularMatrix ? "singular matrix" : "stream failure";
    }

  private:
    int code_;
};

}  // namespace algselect
