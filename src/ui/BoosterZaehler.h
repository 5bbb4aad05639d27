#pragma once

// The row of the player's stock of the three food kinds, each a picture and
// a number, and the kinds' pictures, colours, names, strength texts and the
// remaining-time text that many screens share. The row shows the stock of
// the moment it was built; a screen that changes the stock rebuilds it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/gui/BoxContainer.h"

namespace engine {
class TextureRect;
}  // namespace engine

namespace glimmaro {

class BoosterZaehler final : public engine::HBoxContainer {
public:
    static constexpr const char* BILD = "ui_booster_klein";
    static constexpr const char* PRO_BILD = "ui_booster_pro";
    static constexpr const char* SUPER_BILD = "ui_booster_super";
    static constexpr engine::Color PRO_ERSATZ_TON{1.35f, 1.1f, 0.35f, 1.0f};

    BoosterZaehler();

    double groesse = 58;
    int schrift = 0;  // 0: the whole part of 0.62 x groesse
    int abstand = 6;
    bool einzeln_antippbar = false;
    // The whole row reacts to a tap.
    bool antippbar = false;

    engine::Signal<const std::string&> art_angetippt;
    engine::Signal<> angetippt;

    void auffrischen();

    static engine::Color farbe(const std::string& art);
    static std::string name_key(const std::string& art);
    static std::unique_ptr<engine::TextureRect> symbol(const std::string& art, double kante);
    static std::string staerke(double faktor);
    static std::string faktor_text(double faktor);
    static std::string faktor_kurz(double faktor);
    static std::string zeit_text(std::int64_t sekunden);

protected:
    void enter_tree() override;
};

}  // namespace glimmaro
