/*
 * Shows one species either as a cropped, shader-recoloured picture or as a creature drawn by
 * FishArt, depending on hat_bild(). Loading happens inside draw(): the first draw close enough to
 * the screen fetches the picture and makes its texture. process() polls the distance at intervals;
 * it asks for a redraw when an empty thumbnail comes near, and drops picture and texture when a
 * visible one is far away. The loading range is smaller than the release range, so scrolling back
 * and forth at one edge does not load and free in turn. State and tint are read again at each
 * draw.
 */
#include "ui/dive/CodexThumb.h"

#include <algorithm>
#include <cmath>

#include "content/ContentDB.h"
#include "content/FishSpecies.h"
#include "core/Registry.h"
#include "engine/gui/Gui.h"
#include "engine/image/Image.h"
#include "engine/os/StableHash.h"
#include "engine/os/ViewScale.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "gameplay/fish/FishArt.h"

namespace glimmaro {
namespace {

engine::Color grey_of(const engine::Color& c) {
    const float l = c.luminance();
    return {l, l, l, 1.0f};
}

engine::Color palette_color(const FishSpecies& s, std::size_t i, const engine::Color& fallback) {
    // A short palette is allowed: a missing entry takes the caller's fallback.
    if (i >= s.palette.size()) {
        return fallback;
    }
    return engine::Color::from_hex(s.palette[i], fallback);
}

// One compiled copy of the picture shader serves every thumbnail while any shows.
std::shared_ptr<engine::Shader> picture_shader() {
    // A weak pointer does not keep the shader alive by itself; after the last user lets go, the
    // next call loads it again.
    static std::weak_ptr<engine::Shader> shared;
    if (auto held = shared.lock()) {
        return held;
    }
    auto made = engine::Shader::load_packaged("artbild");
    shared = made;
    return made;
}

const engine::Value& crop_table() {
    // Static, because the function returns a reference and needs an object that outlives the call
    // when no database is registered.
    static const engine::Value none = engine::Value::object();
    const auto* db = Registry::get<ContentDB>();
    return db != nullptr ? db->pictures().frames() : none;
}

}  // namespace

CodexThumb::CodexThumb() : engine::Control("CodexThumb") {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

CodexThumb::~CodexThumb() = default;

engine::Color CodexThumb::silhouette_farbe(const engine::Color& tint) {
    const engine::Color white{1, 1, 1, 1};
    // White means the species is not tinted, so there is no colour to lean toward.
    if (tint == white) {
        return SILHOUETTE;
    }
    return SILHOUETTE.lerp(tint.darkened(0.35f), 0.55f);
}

engine::Rect2 CodexThumb::sichtbarer_bereich(const engine::Value& crop, double full_width,
                                             double drawn_width, double drawn_height) {
    const engine::Value& box = engine::as_list(crop);
    bool usable = box.size() == 4;
    for (const auto& n : box) {
        usable = usable && engine::is_number(n);
    }
    if (!usable) {
        return {0, 0, drawn_width, drawn_height};
    }
    // Crop numbers are measured in the full-size picture, while the drawn one may be a smaller
    // copy. With full_width 1024 and drawn_width 512, k is 0.5 and a crop of 100, 50, 400, 200
    // becomes 50, 25, 200, 100. An unknown full width of 0 leaves the crop unscaled.
    double k = 1.0;
    if (full_width > 0.0 && drawn_width != full_width) {
        k = drawn_width / full_width;
    }
    return {std::round(engine::as_real(box[0]) * k), std::round(engine::as_real(box[1]) * k),
            std::round(engine::as_real(box[2]) * k), std::round(engine::as_real(box[3]) * k)};
}

CodexThumb::Farben CodexThumb::creature_farben(const FishSpecies& s, const std::string& state) {
    Farben f;
    f.body = palette_color(s, 0, engine::Color::from_hex("#cccccc"));
    // Falls back to the body colour, so a palette with one entry gives markings that do not stand
    // out.
    f.mark = palette_color(s, 1, f.body);
    f.dark = palette_color(s, 2, engine::Color::from_hex("#20272e"));
    f.eye_white = {1, 1, 1, 1};
    f.pattern = s.pattern;
    if (state == GESICHTET) {
        f.body = grey_of(f.body);
        f.mark = grey_of(f.mark);
        f.dark = grey_of(f.dark);
        f.eye_white = {0.85f, 0.85f, 0.85f, 1.0f};
    } else if (state == UNBEKANNT) {
        f.body = FLAT;
        f.mark = FLAT.lightened(0.06f);
        f.dark = FLAT.darkened(0.25f);
        f.pattern = "keine";
        f.eye_white = FLAT;
    }
    return f;
}

void CodexThumb::enter_tree() {
    engine::Control::enter_tree();
    set_mouse_filter(engine::MouseFilter::Ignore);
    // Only species with a packaged picture need the distance polling; a drawn creature holds
    // nothing to free.
    if (species && species->hat_bild()) {
        check_on_ = true;
    }
}

bool CodexThumb::shown_in_tree() const {
    return is_visible_in_tree();
}

bool CodexThumb::near_screen(double share) const {
    if (!shown_in_tree() || size().x <= 0.0 || size().y <= 0.0) {
        return false;
    }
    const engine::Gui* gui = engine::Gui::of(this);
    const engine::Vec2 view = gui != nullptr ? gui->view_size() : engine::ViewScale().view_size();
    // The range reaches share view heights above and below the screen, but not sideways. For a
    // view 1000 high and a share of 0.5 it runs from -500 to 1500.
    const engine::Rect2 near{0.0, -share * view.y, view.x, view.y * (1.0 + 2.0 * share)};
    return global_rect().intersects(near);
}

void CodexThumb::process(double delta) {
    if (!check_on_) {
        return;
    }
    // The countdown starts at 0, so the first check comes in the first processed frame and later
    // ones PRUEF_ABSTAND seconds apart.
    countdown_ -= delta;
    if (countdown_ > 0.0) {
        return;
    }
    countdown_ = PRUEF_ABSTAND;
    if (!picture_) {
        if (near_screen(LADEN_NAH)) {
            // Loading itself is left to draw(), which the redraw brings about.
            queue_redraw();
        }
        return;
    }
    // A hidden thumbnail (a page not shown) keeps its picture.
    if (shown_in_tree() && !near_screen(FREIGEBEN_FERN)) {
        let_go();
        queue_redraw();
    }
}

bool CodexThumb::take_picture() {
    // Either picture works with the same crop table, because draw_picture passes the real width of
    // the one taken here.
    picture_ = klein ? species->vorschau() : species->sprite();
    if (!picture_ || picture_->empty()) {
        // An empty image is dropped, so holds_picture() does not report it and draw_picture stops
        // before using it.
        picture_.reset();
        return false;
    }
    texture_ = engine::Texture::from_image(*picture_);
    return true;
}

// The material stays, so a thumbnail that scrolls back needs just its picture and texture again.
void CodexThumb::let_go() {
    picture_.reset();
    texture_.reset();
}

void CodexThumb::attach_shader() {
    if (!shader_) {
        auto shader = picture_shader();
        if (!shader) {
            // Without the shader the picture is still drawn, just not recoloured for its state.
            return;
        }
        shader_ = std::make_shared<engine::Material>(shader);
    }
    const engine::Color tint = engine::Color::from_hex(species->sprite_tint, {1, 1, 1, 1});
    if (state == GESICHTET) {
        shader_->set_float("saettigung", 0.0f);
        shader_->set_float("silhouette", 0.0f);
    } else if (state == UNBEKANNT) {
        shader_->set_float("saettigung", 0.0f);
        shader_->set_float("silhouette", 1.0f);
    } else {
        shader_->set_float("saettigung", 1.0f);
        shader_->set_float("silhouette", 0.0f);
    }
    shader_->set_color("silhouette_farbe", silhouette_farbe(tint));
    set_material(shader_);
}

void CodexThumb::draw(engine::DrawList& list) {
    if (!species) {
        return;
    }
    if (!species->hat_bild()) {
        // Takes off a material left from an earlier species with a picture, which would otherwise
        // apply to the creature as well.
        set_material(nullptr);
        draw_creature(list);
        return;
    }
    draw_picture(list);
}

void CodexThumb::draw_picture(engine::DrawList& list) {
    if (!picture_) {
        if (!near_screen(LADEN_NAH)) {
            // Covers a species assigned after enter_tree(): the polling starts here and asks for
            // the next draw once the thumbnail is near.
            check_on_ = true;
            return;
        }
        if (!take_picture()) {
            return;
        }
    }
    attach_shader();
    if (!texture_) {
        return;
    }
    // The crop table is keyed by the bare file name, without its folder.
    const std::string file = species->sprite_path.filename().string();
    const engine::Rect2 region = sichtbarer_bereich(engine::member(crop_table(), file),
                                                    static_cast<double>(species->bild_groesse[0]),
                                                    picture_->width(), picture_->height());
    // A crop without area would make the scale below divide by zero.
    if (!region.has_area()) {
        return;
    }
    // The smaller ratio wins, so the creature fits both ways and keeps its proportions. In a 200 x
    // 100 thumbnail with fuellung 0.86, a 400 x 100 region gets min(0.43, 0.86) = 0.43 and is
    // drawn 172 x 43, centred.
    const double scale =
        std::min(size().x * fuellung / region.size.x, size().y * fuellung / region.size.y);
    const engine::Vec2 drawn = region.size * scale;
    const engine::Rect2 place{(size() - drawn) * 0.5, drawn};
    const engine::Color tint = engine::Color::from_hex(species->sprite_tint, {1, 1, 1, 1});
    list.draw_texture_rect_region(texture_, place, region, tint);
}

void CodexThumb::draw_creature(engine::DrawList& list) const {
    const double length = species->body_length;
    // Written as a negation so that a length that is not a number is turned away too.
    if (!(length > 0.0) || size().x <= 0.0 || size().y <= 0.0) {
        return;
    }
    // Archetypes taller than long need more height than their length. Length 100 with aspect 1.5
    // gives a footprint of 150; in a 200 x 200 thumbnail the factor is then min(1.6, 1.07) = 1.07.
    const double footprint = length * std::max(1.0, FishArt::aspect(species->body_archetype));
    const double factor = std::min(0.8 * size().x / length, 0.8 * size().y / footprint);
    const Farben f = creature_farben(*species, state);

    FishArt::Params p;
    p.archetype = species->body_archetype;
    p.length = length;
    p.phase = 0.8;
    p.body_color = f.body;
    p.mark_color = f.mark;
    p.dark = f.dark;
    p.alpha = 1.0;
    p.pattern = f.pattern;
    // The swimming fish seeds its spots the same way, so both look alike.
    p.seed = static_cast<std::int64_t>(engine::StableHash::hash32(species->id));
    p.eye_white = f.eye_white;

    // The creature is drawn around the origin in its own units; the transform moves that origin to
    // the middle and scales it. It must be reset afterwards, or later drawing in this list would
    // be shifted as well.
    list.set_transform(size() * 0.5, 0.0, {factor, factor});
    FishArt::draw_creature(list, p);
    list.reset_transform();
}

}  // namespace glimmaro
