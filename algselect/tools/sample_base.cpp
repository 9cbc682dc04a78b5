#include "algselect/tools/sample_base.h"

#include <cmath>

namespace algselect::sample {

namespace {

// splitmix64: small, and the same sequence everywhere.
class Generator {
  public:
    explicit Generator(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1) from the top 53 bits.
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

// One element of a group's vector: its range and the step its values are typed in.
struct Element {
    double min, max, step;
};

// The field ranges of each group, elements 0..6 (and 7 for routing).
constexpr Element kPartitioning[7] = {{1, 300, 1}, {1, 150, 1},  {1, 10, 1},  {1, 120, 1},
                                      {2, 8, 0.1}, {5, 10, 0.1}, {5, 15, 0.1}};
constexpr Element kPlacement[7] = {{1, 300, 1},  {2, 10, 1},  {2, 8, 0.1}, {2, 5, 0.1},
                                   {2, 10, 0.1}, {1, 120, 1}, {7, 64, 1}};
constexpr Element kRouting[8] = {{1, 300, 1}, {2, 10, 1},    {1, 120, 1},       {2, 10, 0.1},
                                 {2, 8, 0.1}, {1, 120, 0.1}, {1.25, 2.5, 0.01}, {0.4, 0.7, 0.01}};

double Snap(double value, const Element& e) {
    double snapped = std::round(value / e.step) * e.step;
    // Two decimals at most: round the binary residue away so the text is what was meant.
    snapped = std::round(snapped * 100) / 100;
    return std::fmin(e.max, std::fmax(e.min, snapped));
}

// Where the centre of class `index` of `count` lies along element k, as a fraction of the range:
// spread over the middle of the range and shifted per element, so classes differ in every element.
double CentreFraction(int index, int count, int k) {
    double f = (index + 0.5) / count;
    f = std::fmod(f + 0.37 * k, 1.0);
    return 0.2 + 0.6 * f;
}

ParamVector MakeCase(Generator& g, int algorithm_class) {
    const TaskGroup group = GroupOfClass(algorithm_class);
    const TaskGroupInfo& info = GroupInfo(group);
    const int index = algorithm_class - info.first_class;
    const Element* elements = group == TaskGroup::Partitioning ? kPartitioning
                              : group == TaskGroup::Placement  ? kPlacement
                                                               : kRouting;
    ParamVector v(1, 9);
    for (int k = 0; k < info.field_count; ++k) {
        const Element& e = elements[k];
        const double range = e.max - e.min;
        const double centre = e.min + range * CentreFraction(index, info.class_count, k);
        // A spread of a fifth of the range on either side keeps every class's covariance full.
        const double value = centre + range * 0.2 * (2 * g.Unit() - 1);
        v.data[static_cast<std::size_t>(k)] = Snap(value, e);
    }
    if (info.homogeneity_combo != nullptr) {
        // Each class leans to one homogeneity item but shows all three.
        const int item = g.Below(4) == 0 ? g.Below(3) : index % 3;
        v.data[7] = item * 7.0 + 7;
    }
    const int criterion = g.Below(3) == 0 ? g.Below(3) : (index + 1) % 3;
    v.data[8] = criterion * 5.0 + 5;
    return v;
}

}  // namespace

CaseBase MakeSampleBase(std::uint64_t seed, std::size_t total) {
    Generator g(seed);
    CaseBase base;
    for (std::size_t i = 0; i < total; ++i) {
        const int c = static_cast<int>(i % kClassCount);
        base.lists[static_cast<std::size_t>(c)].push_back(MakeCase(g, c));
    }
    return base;
}

}  // namespace algselect::sample
