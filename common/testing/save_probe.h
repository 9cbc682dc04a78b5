#pragma once
// Test aid: while alive, a function looks at every step of a save and may make one fail.

#include "common/atomic_write.h"

#include <utility>

namespace common::testing {

class SaveProbe {
  public:
    explicit SaveProbe(common::SaveProbe probe) { common::set_save_probe(std::move(probe)); }
    // Makes the save fail at `step` with the system's error number `error`.
    SaveProbe(SaveStep failing, int error)
        : SaveProbe([failing, error](SaveStep step, int) { return step == failing ? error : 0; }) {}
    ~SaveProbe() { common::set_save_probe({}); }
    SaveProbe(const SaveProbe&) = delete;
    SaveProbe& operator=(const SaveProbe&) = delete;
};

}  // namespace common::testing
