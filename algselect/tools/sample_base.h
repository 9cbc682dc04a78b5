#pragma once
// Synthetic example cases for the shipped case base and for the benchmarks: every class gets its
// own centre inside the field ranges and a spread wide enough that its covariance is well
// conditioned. Reproducible on any machine: its own generator, no library distribution.

#include <cstddef>
#include <cstdint>

#include "algselect/core/case_base.h"

namespace algselect::sample {

inline constexpr std::uint64_t kDefaultSeed = 20240517;
inline constexpr std::size_t kDefaultCasesPerClass = 30;

// `total` cases dealt to the 18 classes in turn (class 1, 2, ..., 18, 1, ...), values rounded to
// what a designer types (whole counts, one or two decimals), so the file holds them exactly.
CaseBase MakeSampleBase(std::uint64_t seed, std::size_t total);

}  // namespace algselect::sample
