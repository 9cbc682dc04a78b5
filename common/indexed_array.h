#pragma once
// A fixed array indexed the way the designer counts (from 1, or any first index).

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace common {

// An array whose first element has the index First; an index outside First..Last throws, so a
// slip in a loop bound is a clear error and never a write past the record.
template <typename T, int First, int Last>
class IndexedArray {
  public:
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr int size = Last - First + 1;

    T& operator[](int i) { return items_.at(offset(i)); }
    const T& operator[](int i) const { return items_.at(offset(i)); }
    void fill(const T& value) { items_.fill(value); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool operator==(const IndexedArray&) const = default;

  private:
    static std::size_t offset(int i) {
        if (i < First || i > Last) {
            throw std::out_of_range("index " + std::to_string(i) + " outside " +
                                    std::to_string(First) + ".." + std::to_string(Last));
        }
        return static_cast<std::size_t>(i - First);
    }
    std::array<T, size> items_{};
};

}  // namespace common
