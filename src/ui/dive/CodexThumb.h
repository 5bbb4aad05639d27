#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"

namespace engine {
class Image;
class Material;
class Texture;
}  // namespace engine

namespace glimmaro {

class FishSpecies;

// One species at any size in its display state: "foto" in full colour,
// "gesichtet" greyed, "unbekannt" as a dark silhouette. A packaged picture
// is cut to where the creature is drawn and recoloured by a small shader;
// a species without one is drawn by the fish art. The picture is held only
// while the thumbnail is near the visible part of the screen, so a long
// grid keeps few pictures in memory. Ignores touches.
class CodexThumb final : public engine::Control {
public:
    static constexpr const char* FOTO = "foto";
    static constexpr const char* GESICHTET = "gesichtet";
    static constexpr const char* UNBEKANNT = "unbekannt";
    static constexpr engine::Color FLAT{0x46 / 255.0f, 0x52 / 255.0f, 0x5c / 255.0f, 1.0f};
    static constexpr engine::Color SILHOUETTE{0.2f, 0.34f, 0.42f, 1.0f};
    static constexpr double PRUEF_ABSTAND = 0.15;
    static constexpr double LADEN_NAH = 0.5;
    static constexpr double FREIGEBEN_FERN = 1.5;

    CodexThumb();
    ~CodexThumb() override;

    std::shared_ptr<const FishSpecies> species;
    std::string state = UNBEKANNT;
    bool klein = false;
    double fuellung = 0.86;

    bool holds_picture() const { return picture_ != nullptr; }
    bool distance_check_on() const { return check_on_; }

    // Colour of the silhouette: the base colour, leaning toward a tinted
    // species' darkened tint.
    static engine::Color silhouette_farbe(const engine::Color& tint);
    // The crop rectangle of `crop` (a list of four numbers, else the whole
    // picture) in the drawn picture of `drawn_width` x `drawn_height`,
    // scaled from the full width and rounded to whole pixels.
    static engine::Rect2 sichtbarer_bereich(const engine::Value& crop, double full_width,
                                            double drawn_width, double drawn_height);
    // Colours of a drawn creature in a state: body, mark, dark, eye white.
    struct Farben {
        engine::Color body, mark, dark, eye_white;
        std::string pattern;
    };
    static Farben creature_farben(const FishSpecies& species, const std::string& state);

protected:
    void enter_tree() override;
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    bool near_screen(double share) const;
    bool shown_in_tree() const;
    bool take_picture();
    void let_go();
    void draw_picture(engine::DrawList& list);
    void draw_creature(engine::DrawList& list) const;
    void attach_shader();

    std::shared_ptr<const engine::Image> picture_;
    std::shared_ptr<engine::Texture> texture_;
    std::shared_ptr<engine::Material> shader_;
    double countdown_ = 0.0;
    bool check_on_ = false;
};

}  // namespace glimmaro
