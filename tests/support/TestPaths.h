#pragma once

#include <filesystem>
#include <string>

namespace glimmaro::test {

// The repository root, for fixtures and the packaged content.
std::filesystem::path source_dir();
// The staged packaged data folder of this build (content, assets, fonts).
std::filesystem::path data_dir();
// tests/fixtures/<name>
std::filesystem::path fixture(const std::string& name);

// A fresh folder under the system temp dir, removed when this goes away.
class TempDir final {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace glimmaro::test
