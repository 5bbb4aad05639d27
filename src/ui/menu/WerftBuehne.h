#pragma once

// The shipyard's stage: the workshop picture laid out so that its building
// ramp stands centred over the stage box, the vehicle standing on the ramp
// at the length its stage gives it, and a soft shadow beneath. Laid out
// anew every frame; takes no input.

#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rect2.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"

namespace engine {
class Texture;
class TextureRect;
}  // namespace engine

namespace glimmaro {

class WerftBuehne final : public engine::Control {
public:
    // The transparent border around every vehicle picture.
    static constexpr double RAND = 12;
    static constexpr engine::Color SCHATTEN{0.05f, 0.03f, 0.02f, 1.0f};

    // The building ramp, as fractions of the drawn workshop picture.
    struct Helling {
        double links = 0.3;
        double rechts = 0.7;
        double oben = 0.75;
        double ueberstand = 1.0;
        double zoom = 1.3;
        double luft = 56;
    };
    // A vehicle's own "helling" object; nullopt when it is absent, empty or
    // lacks one of "links", "rechts", "oben" (or they make no ramp).
    static std::optional<Helling> helling_aus(const engine::Value& objekt);

    WerftBuehne();
    ~WerftBuehne() override;

    engine::ObjectRef<engine::Control> platz;
    std::shared_ptr<engine::Texture> hintergrund;
    std::shared_ptr<engine::Texture> fahrzeug;
    std::shared_ptr<engine::Texture> fertig;
    double anteil = 1.0;
    Helling helling;
    engine::Color licht;
    engine::Color schemen;

    // The vehicle picture element; the page puts the paint material on it.
    engine::TextureRect* fahrzeugbild() const;

    // Where everything goes on a stage of `buehne` with the stage box `box`.
    struct Lage {
        bool sichtbar = false;
        engine::Rect2 hintergrund;
        double x0 = 0, x1 = 0, y = 0;
        bool mit_fahrzeug = false;
        engine::Rect2 fahrzeug;
        engine::Rect2 schatten;
    };
    static Lage berechne(engine::Vec2 buehne, engine::Rect2 box,
                         std::optional<engine::Vec2> hintergrund,
                         std::optional<engine::Vec2> fahrzeug, std::optional<engine::Vec2> fertig,
                         double anteil, const Helling& h);
    const Lage& lage() const { return lage_; }

protected:
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    void auslegen();
    engine::Rect2 box() const;

    engine::ObjectRef<engine::TextureRect> bild_;
    Lage lage_;
};

}  // namespace glimmaro
