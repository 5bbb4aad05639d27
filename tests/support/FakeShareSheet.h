#pragma once

// A share sheet that only records what it was handed, and whether the
// picture file was there at that moment.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ShareSheet.h"

namespace glimmaro::test {

class FakeShareSheet final : public platform::ShareSheet {
public:
    struct Share {
        std::filesystem::path file;
        std::string title;
        std::string subject;
        std::string text;
        bool file_existed = false;
    };
    std::vector<Share> shares;

    void share_image(const std::filesystem::path& file, const std::string& title,
                     const std::string& subject, const std::string& text) override {
        shares.push_back({file, title, subject, text, std::filesystem::exists(file)});
    }
};

}  // namespace glimmaro::test
