#pragma once

// The interface's way to its packaged pictures: one shared picture cache,
// registered by the start-up under `kName`, and the existence checks the
// kit makes before it asks for a picture. Without a registered cache (tests
// without drawing) every picture counts as not loadable, but existence is
// still answered from the packaged folder.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Texture;
class TextureCache;
}  // namespace engine

namespace glimmaro {

class Bilder final {
public:
    static constexpr const char* kName = "Bilder";

    // The registered cache, or null.
    static engine::TextureCache* cache();
    // A packaged picture by name ("button_gold"), the small copy when asked.
    static bool gibt_es(std::string_view name, bool vorschau = false);
    // The same for a name that content, remote values or a season record
    // gave: an unsafe one is refused with a warning naming `woher`; an
    // empty one is quietly missing.
    static bool inhalt_gibt_es(std::string_view name, std::string_view woher);
    static std::shared_ptr<engine::Texture> laden(std::string_view name, bool vorschau = false);
    // "assets/ki/name.png" or "assets/ki/vorschau/name.png" to the name and
    // whether it is the small copy; nullopt for any other path.
    struct Name {
        std::string name;
        bool vorschau = false;
    };
    static std::optional<Name> aus_pfad(std::string_view pfad);
    static bool pfad_gibt_es(std::string_view pfad);
    // Whether a picture name that content gave may be looked up: an empty
    // name is quietly none, one outside [a-z0-9_] is refused with a warning
    // that names `wer`.
    static bool inhaltsname(std::string_view name, std::string_view wer);
    static std::shared_ptr<engine::Texture> pfad_laden(std::string_view pfad);
};

}  // namespace glimmaro
