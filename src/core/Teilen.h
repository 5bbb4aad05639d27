#pragma once

// Sharing a picture: it is written as the one shared picture
// "teilen/glimmaro.png" in the user data folder, replacing the last one,
// and handed to the system share sheet where there is one. The caller tells
// the player how it went: shared, only saved (then where), or not written.

#include <string>

namespace engine {
class Image;
}  // namespace engine

namespace platform {
class ShareSheet;
}  // namespace platform

namespace glimmaro {

class Teilen final {
public:
    Teilen() = delete;

    // The registry name of the share sheet; none on the desktop.
    static constexpr const char* kBlatt = "Teilblatt";
    static constexpr const char* DATEI = "teilen/glimmaro.png";
    static constexpr const char* TEXT = "Glimmaro";

    enum class Ausgang {
        Geteilt,        // written and handed to the share sheet
        Gespeichert,    // written; there is no share sheet
        Fehlgeschlagen  // not written; nothing was shared
    };

    static Ausgang bild(const engine::Image& bild, const std::string& titel);
    // The absolute path of the shared picture.
    static std::string gespeichert_unter();
    static bool verfuegbar();
};

}  // namespace glimmaro
