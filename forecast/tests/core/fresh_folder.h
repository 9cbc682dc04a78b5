#pragma once
// An empty folder of its own under the temporary directory for a test that writes files.

#include <filesystem>
#include <string>

namespace forecast::testing {

// Emptied first when an earlier run left it behind.
inline std::filesystem::path fresh_folder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / ("forecast_core_test_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace forecast::testing
