#pragma once

// The system share sheet for one picture file. The desktop has none.

#include <filesystem>
#include <string>

namespace platform {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // `file` is an absolute path to an existing picture.
    virtual void share_image(const std::filesystem::path& file, const std::string& title,
                             const std::string& subject, const std::string& text) = 0;
};

}  // namespace platform
