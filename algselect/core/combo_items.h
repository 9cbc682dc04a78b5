#pragma once
// The item lists of the eight combo boxes of the parameter tabs. The report names the chosen items
// by these texts, so the window and the report must take them from here.

#include <array>
#include <string_view>

namespace algselect {

// ComboBox2 and ComboBox4: element 7 of partitioning and placement, codes 7, 14, 21.
extern const std::array<std::string_view, 3> HomogeneityItems;

// ComboBox3, ComboBox7, ComboBox5: element 8, codes 5, 10, 15.
extern const std::array<std::string_view, 3> PartitioningCriterionItems;
extern const std::array<std::string_view, 3> PlacementCriterionItems;
extern const std::array<std::string_view, 3> RoutingCriterionItems;

// ComboBox1, ComboBox8, ComboBox6: the names of the algorithm classes, 0-3, 4-13 and 14-17 in
// memory numbering.
extern const std::array<std::string_view, 4> PartitioningAlgorithmItems;
extern const std::array<std::string_view, 10> PlacementAlgorithmItems;
extern const std::array<std::string_view, 4> RoutingAlgorithmItems;

}  // namespace algselect
