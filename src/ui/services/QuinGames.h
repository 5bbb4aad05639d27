#pragma once

// The maker's card: its label logo and studio line and, when a store link of
// its other game is configured, a block that advertises that game with a
// button into the platform's store. The main menu shows it by a schedule
// that the remote values switch on (save key "quingames"); the settings
// open it at any time. Store links come from outside, so only an https link
// into one of the two platform stores is ever shown or opened.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "ui/services/DienstFenster.h"

namespace engine {
class HBoxContainer;
class Texture;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class QuinGames final : public DienstFenster {
public:
    static constexpr int EBENE = 60;
    static constexpr const char* FELD = "quingames";
    static constexpr const char* LOGO = "assets/quingames/quingames_logo.png";
    static constexpr const char* SPIEL_LOGO = "assets/quingames/brindle_logo.webp";
    static constexpr engine::Color PANEL{0.05f, 0.08f, 0.11f, 0.98f};
    static constexpr engine::Color RAND{0.898f, 0.188f, 0.420f, 1.0f};  // #e5306b

    QuinGames();

    // Opens a web link; the system's link opener unless a test sets another.
    std::function<bool(const std::string&)> oeffnen;

    void schliessen();

    // The link of the running system, trimmed; "" when unset.
    static std::string store_link();
    // https, and the host is one of the two platform stores.
    static bool link_erlaubt(std::string_view link);
    static bool spiel_bereit();
    static bool faellig();
    static void gezeigt();
    // The maker's label logo; null when it is not packaged.
    static std::shared_ptr<engine::Texture> logo();
    // The maker's web site (a setting), when it is an https link; else "".
    static std::string website();

protected:
    void bauen() override;

private:
    void kopf(engine::VBoxContainer& spalte);
    void spiel(engine::VBoxContainer& spalte);
    void fuss(engine::VBoxContainer& spalte, bool mit_spiel);
};

}  // namespace glimmaro
