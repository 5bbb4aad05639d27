#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/os/Rng.h"
#include "engine/render/Node2D.h"

namespace engine {
class Area2D;
class Texture;
}  // namespace engine

namespace glimmaro {

// A large set piece of a level (wreck, statue, arch, iceberg ...) standing
// on its origin, or hanging from it for the hanging kinds. Shows a packaged
// picture of its kind when one exists, else a drawing; its area hides fish
// behind it in photos.
class Landmark : public engine::Node2D {
public:
    static constexpr std::uint32_t LAYER_OCCLUDER = 1u << 2;

    Landmark() : Node2D("Landmark") {}

    // A key of the size table; builders replace any other kind by "wrack".
    std::string kind = "wrack";
    double depth_layer = 1.0;
    double fade = 0.0;
    engine::Color fade_color = engine::Color::from_hex("#125a8c");

    // Width and height of a kind; none when the table lacks it.
    static std::optional<engine::Vec2> size_of(std::string_view kind);
    static bool is_known(std::string_view kind) { return size_of(kind).has_value(); }
    static bool is_hanging(std::string_view kind);
    static double draw_scale(std::string_view kind);
    // The candidates "deko_<kind>", then "deko_<kind>_2" .. "_5" up to the first gap.
    static std::vector<std::string> picture_candidates(std::string_view kind);
    // The choice for a landmark of `kind` whose origin stands at `x`.
    static std::string choose_picture(std::string_view kind, double x);
    static std::uint32_t kind_hash(std::string_view kind);

    const std::string& picture_name() const { return picture_name_; }
    engine::Area2D* area() const { return area_; }

protected:
    void enter_tree() override;
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    engine::Vec2 size() const;
    engine::Color washed(const engine::Color& c) const;
    void build_area();
    void draw_foot_shadow(engine::DrawList& list, double b) const;
    void draw_growth(engine::DrawList& list, engine::Vec2 at, int blades) const;
    void draw_mound(engine::DrawList& list) const;
    void draw_wreck(engine::DrawList& list) const;
    void draw_statue(engine::DrawList& list) const;
    void draw_arch(engine::DrawList& list) const;
    void draw_anchor(engine::DrawList& list) const;
    void draw_amphoras(engine::DrawList& list) const;
    void draw_amphora(engine::DrawList& list, engine::Vec2 at, double turn, double scale) const;

    bool entered_ = false;
    double phase_ = 0.0;
    std::string picture_name_;
    std::shared_ptr<engine::Texture> picture_;
    engine::Area2D* area_ = nullptr;
};

}  // namespace glimmaro
