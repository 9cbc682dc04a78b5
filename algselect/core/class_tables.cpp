/*
 * Shapes each class centre as 1 × 9 before anything is learned.
 */
#include "algselect/core/class_tables.h"

namespace algselect {

ClassTables::ClassTables() {
    for (Matrix& centre : ClassCentres) {
        centre = Matrix(1, 9);
    }
}

}  // namespace algselect
