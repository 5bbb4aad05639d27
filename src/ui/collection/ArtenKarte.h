#pragma once

// One species card of the species tab: a box in its rarity's style with a
// sheen, the name (hidden until met), the picture in its display state,
// the rarity, a status line and, once photographed, the mastery star. A
// tap (not a drag of the list) opens the species detail.

#include <functional>
#include <memory>
#include <string>

#include "engine/gui/PanelContainer.h"

namespace engine {
class StyleBoxFlat;
}  // namespace engine

namespace glimmaro {

class FishSpecies;

class ArtenKarte final : public engine::PanelContainer {
public:
    ArtenKarte(std::shared_ptr<const FishSpecies> art, std::string zustand,
               std::function<void()> antippen);

    // The display state of a species: "foto", "gesichtet" or "unbekannt".
    static std::string zustand_von(const std::string& fish_id);
    // The card box of a rarity in a display state.
    static std::shared_ptr<engine::StyleBoxFlat> kasten(const std::string& rarity,
                                                        const std::string& zustand);
    // The sheen's strength by rarity, 0 to 1.
    static double glanz(const std::string& rarity);
    // The status line of a species in a display state: its photos and best
    // grade, where it was sighted, or that it is not yet discovered; `farbe`
    // takes the line's colour on the card.
    static std::string status(const FishSpecies& art, const std::string& zustand,
                              engine::Color* farbe = nullptr);
    // 26, 23 above 13 characters, 20 above 17.
    static int namen_groesse(const std::string& name);

    const std::shared_ptr<const FishSpecies>& art() const { return art_; }
    const std::string& zustand() const { return zustand_; }

private:
    void inhalt_bauen(engine::Control& inhalt);

    std::shared_ptr<const FishSpecies> art_;
    std::string zustand_;
};

}  // namespace glimmaro
