/*
 * Builds the paths tests use from two build-time folders, and gives each TempDir its own folder.
 */
#include "support/TestPaths.h"

#include <unistd.h>
#include <atomic>

namespace glimmaro::test {

std::filesystem::path source_dir() {
    return GLIMMARO_SOURCE_DIR;
}

std::filesystem::path data_dir() {
    return GLIMMARO_DATA_DIR;
}

std::filesystem::path fixture(const std::string& name) {
    return source_dir() / "tests" / "fixtures" / name;
}

TempDir::TempDir() {
    // The process id separates test programs running side by side, the counter the folders within
    // one.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("glimmaro_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With ec a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace glimmaro::test
