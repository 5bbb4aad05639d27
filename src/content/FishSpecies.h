#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Value.h"

namespace engine {
class Image;
}

namespace glimmaro {

class SpeciesPictures;

// One kind of sea creature as its content file describes it, with every
// default filled in. Built by the content database and shared read-only
// (std::shared_ptr<const FishSpecies>).
class FishSpecies final {
public:
    std::string id;
    std::string name_key;
    std::string rarity = "haeufig";
    std::int64_t base_points = 10;
    std::string behavior = "ruhig";
    std::string body_archetype = "schlank";
    std::string schwimmart = "fisch";
    std::string sprite_source;
    std::string quirk = "gleichmaessig";
    bool hides = false;
    std::vector<std::string> palette = {"#cccccc", "#888888", "#222222"};
    double body_length = 40.0;
    double swim_speed = 60.0;
    // Percent of the world's height from the surface: [top, bottom].
    std::array<std::int64_t, 2> depth_band = {0, 100};
    std::string saison_art;
    std::array<std::int64_t, 2> school_size = {1, 1};
    std::vector<std::string> variants;
    std::string pattern = "streifen";
    // Seconds a guest stays: [least, most]; (0, 0) = no window.
    std::array<double, 2> visibility_window = {0.0, 0.0};
    double spawn_chance_per_dive = 1.0;
    std::string hint_type = "kein";
    std::string sprite_tint = "#ffffff";
    // Picture size in pixels; (0, 0) without a picture.
    std::array<std::int64_t, 2> bild_groesse = {0, 0};
    // Visible part of the picture as a fraction of the body box, and its
    // centre's offset from the box centre.
    std::array<double, 2> sicht_groesse = {1.0, 1.0};
    std::array<double, 2> sicht_mitte = {0.0, 0.0};
    double bild_massstab = 1.0;
    // The packaged picture; empty without one.
    std::filesystem::path sprite_path;
    // Whether the file named its own swim style (else it may be inherited
    // from the picture source species).
    bool has_own_schwimmart = false;

    // The record for one species file. Problems of shape (a band or school
    // size of fewer than two numbers, an unsafe picture name) go into
    // `problems` when given, and the field keeps its default.
    static FishSpecies from_dict(const engine::Value& object, const SpeciesPictures* pictures,
                                 std::vector<std::string>* problems = nullptr);

    bool hat_bild() const { return !sprite_path.empty(); }
    // The small copy in the picture folder's "vorschau"; the full picture's
    // path when there is none.
    std::filesystem::path vorschau_path() const;
    // Loaded on first use and held weakly; null without a picture.
    std::shared_ptr<const engine::Image> sprite() const;
    std::shared_ptr<const engine::Image> vorschau() const;

    // Height over width of the picture, else of the body archetype's shape.
    double aspect() const;
    bool is_always_present() const;
    // 0 without a window; else uniform(least, most) from the caller's
    // seeded generator.
    double roll_visibility_seconds(const std::function<double(double, double)>& uniform) const;
    std::string display_name() const;

    // Defaults by body archetype (the swimming picture uses the same table).
    static std::string art_nach_bau(std::string_view body_archetype);
    static std::string default_quirk(std::string_view body_archetype);
    static std::string default_pattern(std::string_view body_archetype);
    static double archetype_aspect(std::string_view body_archetype);

    // The picture's margin: a picture is this much larger than the body box.
    static constexpr double kPictureMargin = 1.2528;

private:
    mutable std::weak_ptr<const engine::Image> sprite_cache_;
    mutable std::weak_ptr<const engine::Image> vorschau_cache_;
};

}  // namespace glimmaro
