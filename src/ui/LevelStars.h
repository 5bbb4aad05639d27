#pragma once

// A level's three stars around the element's position, with prism stars and
// a crown for the prism stages. Animates only while prism stars show.

#include <array>
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Node2D.h"

namespace engine {
class Texture;
}  // namespace engine

namespace glimmaro {

class LevelStars final : public engine::Node2D {
public:
    static constexpr double GROESSE = 17;
    static constexpr double ABSTAND = 40;
    static constexpr const char* KRONE_BILD = "ui_krone";

    LevelStars();

    int stars = 0;
    int prisma = 0;
    bool dimmed = false;

    enum class Art { Prisma, Gold, Grau };
    struct Stern {
        Art art = Art::Grau;
        engine::Color farbe;
        bool glanz = false;
    };
    // What the row shows now.
    std::array<Stern, 3> sterne() const;
    bool animiert() const { return prisma > 0 && !dimmed; }
    bool mit_krone() const;
    double zeit() const { return zeit_; }

    // The crown picture, loaded once and kept; null when it is not packaged.
    static std::shared_ptr<engine::Texture> krone_bild();

protected:
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    double zeit_ = 0;
};

}  // namespace glimmaro
