/*
 * Provides a simple dive display made of two objects: the outer one receives values from the dive,
 * and the inner Bild stores them, draws the frame and oxygen bar and listens for the key. The
 * outer object owns the Bild until knoten hands it over, and afterwards reaches it through bild_.
 * Values flow inward through the setters, while a key press flows outward from shutter to
 * shutter_pressed.
 */
#include "gameplay/world/SucherAnzeige.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneTree.h"
#include "engine/os/InputEvent.h"
#include "engine/os/ViewScale.h"
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"

namespace glimmaro {

namespace {
constexpr std::int32_t kSpace = ' ';
}  // namespace

engine::Vec2 SucherAnzeige::Bild::sicht() const {
    if (get_tree())
        if (const auto* camera = engine::Camera2D::current_in(*get_tree(), nullptr))
            return camera->view_size();
    return engine::ViewScale().view_size();
}

engine::Vec2 SucherAnzeige::Bild::frame_size() const {
    // Level 3 without a bonus gives 0.2 + 2 * 0.055 = 0.31 of the view width; the cap of 0.62
    // takes hold from level 9. The height follows from the width, not from the height of the view.
    const double share = std::min(
        BASE_FRAME_WIDTH + WIDTH_PER_LEVEL * (camera_level - 1) + lens_bonus, MAX_FRAME_WIDTH);
    const double w = sicht().x * share;
    return {w, w * FRAME_ASPECT};
}

engine::Rect2 SucherAnzeige::Bild::frame_rect() const {
    const engine::Vec2 view = sicht();
    const engine::Vec2 size = frame_size();
    engine::Vec2 c = view * 0.5 + sucher_versatz;
    // A frame wider than the view stays centred rather than flipping the clamp.
    auto clamp = [](double v, double lo, double hi) {
        return lo > hi ? (lo + hi) * 0.5 : std::clamp(v, lo, hi);
    };
    // The centre stays half a frame away from each edge, so an offset can't push the frame out of
    // view.
    c.x = clamp(c.x, size.x * 0.5, view.x - size.x * 0.5);
    c.y = clamp(c.y, size.y * 0.5, view.y - size.y * 0.5);
    return {c - size * 0.5, size};
}

void SucherAnzeige::Bild::process(double /*delta*/) {
    // The setters only store values, so the redraw requested here is what brings them to the
    // screen.
    queue_redraw();
}

void SucherAnzeige::Bild::draw(engine::DrawList& list) {
    const engine::Rect2 r = frame_rect();
    list.draw_rect(r, {0.02f, 0.08f, 0.12f, 0.45f}, false, 5.5);
    list.draw_rect(r, {0.96f, 0.99f, 1.0f, 0.85f}, false, 3.0);
    list.draw_rect({24, 24, 250, 20}, {0, 0, 0, 0.3f});
    list.draw_rect({24, 24, 250 * oxygen_ratio, 20}, {0x5f / 255.0f, 0xd0 / 255.0f, 1.0f, 1.0f});
}

bool SucherAnzeige::Bild::unhandled_input(const engine::InputEvent& event) {
    // Echo events are skipped, so holding the key down takes one photo, not a series.
    if (event.type == engine::InputEvent::Type::Key && event.pressed && !event.echo &&
        event.key == kSpace) {
        shutter.emit();
        return true;
    }
    return false;
}

SucherAnzeige::SucherAnzeige() : neu_(std::make_unique<Bild>()), bild_(neu_.get()) {
    neu_->shutter.connect([this] { shutter_pressed.emit(); });
}

std::unique_ptr<engine::Node> SucherAnzeige::knoten() {
    // Ownership leaves with the first call; a second one returns null.
    return std::move(neu_);
}

void SucherAnzeige::set_camera_level(int level) {
    if (bild_)
        bild_->camera_level = level;
}

void SucherAnzeige::set_lens_bonus(double bonus) {
    if (bild_)
        bild_->lens_bonus = bonus;
}

void SucherAnzeige::set_sucher_versatz(engine::Vec2 versatz) {
    if (bild_)
        bild_->sucher_versatz = versatz;
}

engine::Rect2 SucherAnzeige::frame_rect() const {
    return bild_ ? bild_->frame_rect() : engine::Rect2{};
}

void SucherAnzeige::set_oxygen(double current, double maximum) {
    // A maximum of zero or less counts as empty, which also avoids the division.
    if (bild_)
        bild_->oxygen_ratio = maximum <= 0 ? 0.0 : std::clamp(current / maximum, 0.0, 1.0);
}

void SucherAnzeige::set_film(int uebrig, int gesamt) {
    if (bild_) {
        bild_->film = uebrig;
        bild_->film_gesamt = gesamt;
    }
}

void SucherAnzeige::set_points(std::int64_t points) {
    if (bild_)
        bild_->points = points;
}

void SucherAnzeige::set_missions(const engine::Value& missions) {
    if (bild_)
        bild_->missions = missions;
}

void SucherAnzeige::show_toast(const std::string& text) {
    // show_karte keeps just the title, so the colour passed here has no effect on this display.
    show_karte(text, {}, KARTE_GOLD);
}

void SucherAnzeige::show_karte(const std::string& titel, const std::vector<std::string>& /*zeilen*/,
                               const engine::Color& /*farbe*/) {
    if (!bild_)
        return;
    bild_->karten.push_back(titel);
}

}  // namespace glimmaro
