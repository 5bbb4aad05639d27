#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/image/Image.h"

namespace engine {
class Texture;
}

namespace glimmaro {

// The packaged scenery pictures of "assets/ki/", named without ".png".
// Names built from content ids are checked before they touch a path.
class ScenePictures final {
public:
    static bool exists(std::string_view name);
    // Null when missing, unreadable or when no GL context can take it;
    // held weakly so pieces of one kind share the upload. Made from
    // `decoded` (the picture as image() read it) when none is alive, so a
    // caller that already read it saves a decode.
    static std::shared_ptr<engine::Texture> texture(
        std::string_view name, std::optional<engine::Image> decoded = std::nullopt);
    static std::optional<engine::Image> image(std::string_view name);
};

}  // namespace glimmaro
