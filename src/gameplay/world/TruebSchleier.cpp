/*
 * Draws a drifting murk over the view that leaves a rounded rectangle free. enter_tree builds the
 * material and sets colour and strength, process feeds it the moving values each frame, and draw
 * lays down one rectangle for the shader to fill. process uses the material unchecked, so
 * enter_tree must have run before it.
 */
#include "gameplay/world/TruebSchleier.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "gameplay/world/WorldView.h"

namespace glimmaro {

// The uniform names must match the strings used in enter_tree and process. d is the distance to
// the rounded rectangle, negative inside; cover rises from 0 at its edge to 1 at weich units
// outside. Two layers of noise vary the opacity by about a tenth either way.
const char* const TruebSchleier::kShaderSource = R"(
uniform float aussen;
uniform vec4 farbe;
uniform vec2 mitte;
uniform vec2 halb;
uniform float ecke;
uniform float weich;
uniform float zeit;

float lattice(vec2 k) {
    return fract(sin(k.x * 127.1 + k.y * 311.7) * 43758.5453);
}

float value_noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = lattice(i);
    float b = lattice(i + vec2(1.0, 0.0));
    float c = lattice(i + vec2(0.0, 1.0));
    float d = lattice(i + vec2(1.0, 1.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}

void main() {
    vec2 p = v_view;
    vec2 q = abs(p - mitte) - halb + vec2(ecke, ecke);
    float d = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - ecke;
    float cover = smoothstep(0.0, max(weich, 0.0001), d);
    vec2 n = p / 240.0 + vec2(0.03, 0.012) * zeit;
    float cloud = 0.65 * value_noise(n) + 0.35 * value_noise(2.3 * n + vec2(7.0, 7.0));
    frag_color = vec4(farbe.rgb, clamp(aussen * cover * (0.9 + 0.2 * cloud), 0.0, 0.92));
}
)";

double TruebSchleier::deckkraft(double value) {
    // A strength of 0 still gives 0.3, and 0.3 gives 0.69; 0.5 would give 0.95 and is held at
    // 0.88.
    return std::clamp(0.3 + 1.3 * std::clamp(value, 0.0, 0.8), 0.0, 0.88);
}

engine::Rect2 TruebSchleier::clear_rect(engine::Vec2 view_size) const {
    if (hud) {
        if (std::optional<engine::Rect2> r = hud()) {
            return *r;
        }
    }
    // Without a viewfinder a centred area stays free: a 1000 by 600 view keeps 300 by 180 at (350,
    // 210).
    engine::Vec2 size = view_size * 0.3;
    return {(view_size - size) * 0.5, size};
}

void TruebSchleier::enter_tree() {
    CanvasItem::enter_tree();
    // The material survives leaving and entering the tree again. staerke and wasser are read just
    // below, so a later change shows only after the next entry.
    if (!veil_) {
        veil_ = std::make_shared<engine::Material>(
            engine::Shader::from_source(kShaderSource, "trueb_schleier"));
        set_material(veil_);
    }
    veil_->set_float("aussen", static_cast<float>(deckkraft(staerke)));
    veil_->set_color("farbe", FARBE.lerp(wasser, 0.2f));
}

void TruebSchleier::process(double delta) {
    time_ += delta;
    engine::Vec2 view = WorldView::view_size(*this);
    engine::Rect2 clear = clear_rect(view);
    veil_->set_vec2("mitte", clear.center());
    veil_->set_vec2("halb", clear.size.abs() * 0.5);
    veil_->set_float("ecke", static_cast<float>(0.08 * std::min(std::fabs(clear.size.x),
                                                                std::fabs(clear.size.y))));
    veil_->set_float("weich", static_cast<float>(0.09 * view.y));
    veil_->set_float("zeit", static_cast<float>(time_));
    // Uniforms carry the other changes, so the rectangle needs a new draw only when the view size
    // differs.
    if (!(view == drawn_for_)) {
        queue_redraw();
    }
}

void TruebSchleier::draw(engine::DrawList& list) {
    // Stored ahead of the early return; otherwise a missing shader would make process ask for a
    // redraw each frame.
    drawn_for_ = WorldView::view_size(*this);
    if (!veil_ || !veil_->shader()) {
        return;  // without its shader the veil would paint the view white
    }
    list.draw_rect(engine::Rect2({}, drawn_for_).grow(64), engine::Color(1, 1, 1, 1));
}

}  // namespace glimmaro
