#pragma once

// The reef's basin: up to sixteen photographed species swim back and forth
// in a painted basin, or in drawn water over sand and sea grass, under
// light shafts and rising bubbles. A saved rarity stage decides which of
// them may swim; the rarest get the places. The same collection and stage
// always show the same first aquarium. Takes no input.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"
#include "engine/os/Rng.h"

namespace engine {
class Texture;
}  // namespace engine

namespace glimmaro {

class SchwimmendesTier;

class AquariumAnsicht final : public engine::Control {
public:
    static constexpr int BESATZ = 16;
    static constexpr double BODEN = 0.8;
    static constexpr double RAND = 0.13;
    static constexpr const char* FILTER_SCHLUESSEL = "riff_filter_stufe";
    static constexpr const char* HINTERGRUND = "welt_riff_becken_2";
    static constexpr const char* HINTERGRUND_ALT = "welt_riff_becken";
    static constexpr std::uint64_t SAAT = 20260909;

    struct Stufe {
        const char* text;
        std::vector<const char*> seltenheiten;
    };
    static const std::array<Stufe, 5>& FILTER();

    // The saved stage, clamped to 0..4 (absent: 0).
    static int filter_stufe();
    static std::vector<std::string> filter();
    // Stores the next stage (after 4 comes 0) and saves at once.
    static void filter_weiter();

    AquariumAnsicht();
    ~AquariumAnsicht() override;

    // Removes every fish and fills the basin anew from the same generator.
    void neu_besetzen();
    // Photographed species that matched the stage at the last population,
    // before the cap.
    int anzahl_passend = 0;

    // One swimming fish; places and sizes are shares of the basin.
    struct Tier {
        engine::ObjectRef<SchwimmendesTier> widget;
        std::string art;
        double proportion = 0.5;
        double y = 0.5;
        double x = 0.5;
        double breite = 0.1;
        double tempo = 0.03;
        int richtung = 1;
        double tiefe = 1.0;
        double phase = 0.0;
    };
    const std::vector<Tier>& tiere() const { return tiere_; }
    std::vector<Tier>& tiere() { return tiere_; }
    bool hat_gemaelde() const { return gemaelde_ != nullptr || !gemaelde_name_.empty(); }
    double zeit() const { return zeit_; }

protected:
    void enter_tree() override;
    void ready() override;
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    void bewegen(double delta);
    void gemaelde(engine::DrawList& list) const;
    void wasser(engine::DrawList& list) const;
    void licht_und_blasen(engine::DrawList& list) const;
    void sand_und_gras(engine::DrawList& list) const;
    double sandlinie(double t) const;

    engine::Rng rng_{SAAT};
    std::vector<Tier> tiere_;
    std::string gemaelde_name_;
    std::shared_ptr<engine::Texture> gemaelde_;
    double zeit_ = 0.0;
};

}  // namespace glimmaro
