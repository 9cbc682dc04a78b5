/*
 * Reads the example case base and the default parameter file from the data folder and stops a test
 * at once if a read does not end in Ok. The first test goes class by class: the class leads to its
 * task group, and the group says which limits its cases must keep. The second looks at the class
 * determinants alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "algselect/core/case_base_file.h"
#include "algselect/core/field_table.h"
#include "algselect/core/param_file.h"

namespace algselect {
namespace {

const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path() / "../../data";

TEST(ShippedData, TheExampleBaseHasCasesOfEveryClassInsideTheFieldRanges) {
    CaseBaseRead read = ReadCaseBaseFile(kData / "default.bd");
    ASSERT_EQ(read.status, FileReadStatus::Ok);
    for (int c = 0; c < kClassCount; ++c) {
        const auto& cases = read.base.lists[static_cast<std::size_t>(c)];
        EXPECT_GE(cases.size(), 10u) << "class " << c + 1;
        const TaskGroupInfo& info = GroupInfo(GroupOfClass(c));
        for (const ParamVector& v : cases) {
            for (int k = 0; k < info.field_count; ++k) {
                // Column k of a case is field first_field + k in the limit tables, which run
                // through the fields of all groups.
                const std::size_t f = static_cast<std::size_t>(info.first_field + k);
                EXPECT_GE(v.data[static_cast<std::size_t>(k)], FieldMin[f]) << "class " << c + 1;
                EXPECT_LE(v.data[static_cast<std::size_t>(k)], FieldMax[f]) << "class " << c + 1;
            }
            // Range limits are not enough for a coded choice: 8 lies between 7 and 21 yet stands
            // for no item.
            if (info.homogeneity_combo != nullptr) {
                const double h = v.data[7];
                EXPECT_TRUE(h == 7 || h == 14 || h == 21) << h;
            }
            const double criterion = v.data[8];
            EXPECT_TRUE(criterion == 5 || criterion == 10 || criterion == 15) << criterion;
        }
    }
}

TEST(ShippedData, TheDefaultParametersReadWithEveryClassFiniteAndInvertible) {
    ParamFileLoad load = ReadParamFile(kData / "default.par");
    ASSERT_TRUE(load.opened);
    ASSERT_EQ(load.read.status, FileReadStatus::Ok);
    for (double det : load.read.tables.ClassDeterminants) {
        EXPECT_GT(det, 0);
    }
}

}  // namespace
}  // namespace algselect
