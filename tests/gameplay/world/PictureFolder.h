#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "support/TestPaths.h"

namespace glimmaro::test {

// A packaged data folder holding small pictures by name, in force while it lives.
class PictureFolder final {
public:
    explicit PictureFolder(std::initializer_list<std::string> names);
    ~PictureFolder();
    void add(const std::string& name, int width = 4, int height = 8);

private:
    TempDir dir_;
    std::filesystem::path previous_;
};

}  // namespace glimmaro::test
