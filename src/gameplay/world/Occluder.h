#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/os/Rng.h"
#include "engine/render/Node2D.h"

namespace engine {
class Area2D;
class Texture;
}  // namespace engine

namespace glimmaro {

// One plant or rock of the scenery: kelp, coral or rock, standing on its
// origin. Shows a packaged plant picture of its biome and kind when there is
// one, else a drawing; kelp and coral sway. Its area hides fish of farther
// layers in photos.
class Occluder : public engine::Node2D {
public:
    enum class Kind { KELP = 0, KORALLE, FELS };

    static constexpr std::uint32_t LAYER_OCCLUDER = 1u << 2;
    static constexpr double WIEGEN_JE_SEKUNDE = 20.0;
    static constexpr int BIEGE_ZEILEN = 4;
    static const std::array<engine::Color, 6> CORAL_COLORS;

    // The level whose picture subset is used; 0 means every picture. Kept
    // after a dive, so later users get the last dived level's subset.
    static inline int level_nummer = 0;

    Occluder() : Node2D("Occluder") {}

    Kind kind = Kind::KELP;
    double depth_layer = 1.35;
    double height = 220.0;
    double width = 60.0;
    engine::Color tint = engine::Color::from_hex("#1d6b4f");
    std::string biome_id;
    double fade = 0.0;
    engine::Color fade_color = engine::Color::from_hex("#0e5a86");
    // Only its alpha counts: above 0 the foot shadow is drawn.
    engine::Color boden_farbe{0, 0, 0, 0};
    // 0: a fresh look every time.
    std::int64_t saat = 0;

    static const char* kind_prefix(Kind kind);
    static double wiegen(Kind kind);
    // Pictures of a biome and kind (else the general ones), looked up once per run.
    static const std::vector<std::string>& picture_list(const std::string& biome_id, Kind kind);
    static void forget_picture_lists();
    static std::vector<std::string> level_subset(const std::vector<std::string>& pictures,
                                                 int level);

    const std::string& picture_name() const { return picture_name_; }
    double sway_offset() const { return sway_offset_; }
    double sway_phase() const { return phase_; }
    engine::Area2D* area() const { return area_; }

protected:
    void enter_tree() override;
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    struct Boulder {
        engine::Vec2 centre;
        double radius = 0;
    };
    struct Tuft {
        engine::Vec2 base;
        double radius = 0;
        engine::Color color;
        int blobs = 3;
    };

    void make_rock_decoration();
    void build_area();
    engine::Color washed(const engine::Color& c) const;
    void draw_foot_shadow(engine::DrawList& list) const;
    void draw_picture(engine::DrawList& list) const;
    void draw_kelp(engine::DrawList& list) const;
    void draw_coral(engine::DrawList& list) const;
    void draw_rock(engine::DrawList& list) const;
    void draw_branch(engine::DrawList& list, engine::Rng& rng, engine::Vec2 from,
                     engine::Vec2 direction, double length, double thickness, int depth,
                     const engine::Color& color) const;

    bool entered_ = false;
    engine::Rng rng_;
    double phase_ = 0.0;
    double sway_offset_ = 0.0;
    double since_update_ = 0.0;
    std::uint32_t branch_seed_ = 0;
    std::string picture_name_;
    std::shared_ptr<engine::Texture> picture_;
    std::vector<Boulder> boulders_;
    std::vector<Tuft> tufts_;
    engine::Area2D* area_ = nullptr;
};

}  // namespace glimmaro
