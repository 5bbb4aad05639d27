#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Node2D.h"
#include "gameplay/fish/SpriteSchwimmen.h"

namespace engine {
class Texture;
}

namespace glimmaro {

// One species picture laid on a grid mesh whose vertices the swim function
// moves every frame. The holder sets size, tint and beat rate; a negative
// horizontal scale makes it face left.
class KoerperBild : public engine::Node2D {
public:
    static constexpr int SPALTEN = 24;
    static constexpr int SPALTEN_MIN = 8;
    static constexpr int ZEILEN = 6;
    static constexpr int ZEILEN_MIN = 3;
    static constexpr double JE_SPALTE = 14.0;

    // `start_phase` from the holder's own generator, so pictures beat apart.
    explicit KoerperBild(double start_phase = 0.0);

    std::shared_ptr<engine::Texture> textur;
    engine::Vec2 groesse{100, 50};
    engine::Color farbe;
    // Beats per second; feed it `SpriteSchwimmen::frequenz` of the drawn
    // body length in pixels.
    double frequenz = 1.2;

    const std::string& schwimmart() const { return schwimmart_; }
    void set_schwimmart(const std::string& art);
    double phase() const { return phase_; }

    struct Grid {
        int columns = 0;
        int rows = 0;
    };
    static Grid grid_for(engine::Vec2 body_size);
    // Shared by every picture of one grid size.
    static const std::vector<std::uint32_t>& triangles(int columns, int rows);
    // Advances the beat; wraps where every swim function repeats.
    static double advance_phase(double phase, double delta, double frequency);

protected:
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    std::string schwimmart_ = "fisch";
    const SpriteSchwimmen::Art* art_;
    double phase_;
    std::vector<engine::Vec2> positions_;
    std::vector<engine::Vec2> uvs_;
};

}  // namespace glimmaro
