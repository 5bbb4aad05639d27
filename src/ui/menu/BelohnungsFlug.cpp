/*
 * Plays a reward: a number rises from the start point while picture pieces scatter, then fly along
 * curves to a target. starten places a full-size layer over the parent and sets its fields before
 * launching the pieces, whose tweens report back through treffer. The last arrival calls the
 * finishing callback and lets the layer remove itself. With no target or no picture, the callback
 * runs at once and only the number is shown. Points are kept relative to the layer, not to the
 * screen.
 */
#include "ui/menu/BelohnungsFlug.h"

#include <cmath>
#include <numbers>

#include "core/AudioDirector.h"
#include "core/Registry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/gui/Label.h"
#include "engine/gui/TextureRect.h"
#include "ui/UiTheme.h"

namespace glimmaro {

using engine::Control;
using engine::ObjectRef;
using engine::Trans;
using engine::Vec2;

namespace {

constexpr double kZahlUeberStart = 20;
constexpr double kSteigen = 110;
// Paths are reckoned for the centre of a piece, while a control's position is its top left corner;
// this is the difference.
constexpr Vec2 kHalb{BelohnungsFlug::SYMBOL / 2, BelohnungsFlug::SYMBOL / 2};

void ton(const char* name, float tonhoehe = 1.0f) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name, tonhoehe);
}

// These accessors hold a reference that can turn null instead of a raw pointer, so a tween step
// after the node is gone does nothing or reads a default.
template <class T>
std::function<Vec2()> skala_von(ObjectRef<T> n) {
    return [n] { return n ? n->scale() : Vec2{1, 1}; };
}
template <class T>
std::function<void(const Vec2&)> skala_auf(ObjectRef<T> n) {
    return [n](const Vec2& s) {
        if (n)
            n->set_scale(s);
    };
}
template <class T>
std::function<Vec2()> ort_von(ObjectRef<T> n) {
    return [n] { return n ? n->position() : Vec2{}; };
}
template <class T>
std::function<void(const Vec2&)> ort_auf(ObjectRef<T> n) {
    return [n](const Vec2& p) {
        if (n)
            n->set_position(p);
    };
}

// A quadratic Bézier curve: u = 0 gives a, u = 1 gives c, and b only pulls. At u = 0.5 the weights
// are 0.25, 0.5 and 0.25.
Vec2 kurve(Vec2 a, Vec2 b, Vec2 c, double u) {
    const double v = 1 - u;
    return a * (v * v) + b * (2 * v * u) + c * (u * u);
}

}  // namespace

BelohnungsFlug::BelohnungsFlug() : Control("BelohnungsFlug") {
    set_offsets_preset(engine::LayoutPreset::FullRect);
    set_mouse_filter(engine::MouseFilter::Ignore);
    set_z_index(ORDNUNG);
}

Vec2 BelohnungsFlug::streupunkt(Vec2 start, int i, int n, double winkel_versatz, double weite) {
    // Spreads the pieces evenly round a circle: with n = 4 and no offset, i = 1 sits at 90
    // degrees. max keeps n = 0 from dividing by zero.
    const double winkel = 2 * std::numbers::pi * i / std::max(n, 1) + winkel_versatz;
    return start + Vec2{std::cos(winkel), std::sin(winkel)} * weite + Vec2{0, -26};
}

BelohnungsFlug* BelohnungsFlug::starten(Control& eltern, Vec2 start, Control* ziel,
                                        std::shared_ptr<engine::Texture> textur,
                                        const std::string& text, int stueck,
                                        std::function<void()> fertig) {
    auto* flug = eltern.add_child<BelohnungsFlug>();
    // Flights begun in the same frame share a seed and so scatter alike.
    if (engine::SceneTree* tree = flug->get_tree())
        flug->rng_.seed(tree->frame_count() + 1);
    // start and the target's centre come in global coordinates; subtracting the layer's origin
    // makes them local to it.
    const Vec2 ursprung = flug->global_position();
    flug->start_ = start - ursprung;
    flug->ziel_ = ziel;
    if (ziel)
        flug->ziel_punkt_ = ziel->global_rect().center() - ursprung;
    flug->fertig_ = std::move(fertig);
    // At least one piece, so that the countdown in treffer can reach 0 and the callback runs.
    flug->stueck_ = std::clamp(stueck, 1, HOECHSTENS);
    flug->steigende_zahl(text);
    if (!ziel || !textur) {
        // Nothing flies: the strip is brought up to date at once.
        if (flug->fertig_)
            flug->fertig_();
        flug->spaeter_weg(1.2);
        return flug;
    }
    // Set before any piece starts, because treffer counts down from it.
    flug->unterwegs_ = flug->stueck_;
    for (int i = 0; i < flug->stueck_; ++i)
        flug->stueck_fliegen(i, textur);
    return flug;
}

void BelohnungsFlug::steigende_zahl(const std::string& text) {
    auto* zahl = add_child(UiTheme::title(text, 52));
    zahl->set_name("zahl");
    zahl->set_font_color(UiTheme::WAEHRUNG_FARBE);
    zahl->set_mouse_filter(engine::MouseFilter::Ignore);
    // The minimum size of the text serves to centre it on the start point, and half of it as pivot
    // makes the number grow from its middle.
    const Vec2 s = zahl->combined_minimum_size();
    zahl->set_position(start_ - Vec2{s.x / 2, s.y / 2 + kZahlUeberStart});
    zahl->set_pivot_offset(s * 0.5);
    zahl->set_scale({0.4, 0.4});
    ObjectRef<engine::Label> z(zahl);
    zahl_ = z;
    auto t = zahl->create_tween();
    t->tween_property<Vec2>(skala_von(z), skala_auf(z), {1.15, 1.15}, 0.16)
        .set_trans(Trans::Back)
        .set_ease(engine::Ease::Out);
    t->tween_property<Vec2>(skala_von(z), skala_auf(z), {1.0, 1.0}, 0.1);
    t->parallel()
        .tween_property<Vec2>(ort_von(z), ort_auf(z), zahl->position() - Vec2{0, kSteigen}, 1.2)
        .set_trans(Trans::Sine)
        .set_ease(engine::Ease::Out);
    // The delay of 0.75 and the fade of 0.45 add up to 1.2, so the number turns invisible just as
    // its rise ends.
    t->parallel()
        .tween_property<engine::Color>([z] { return z ? z->modulate() : engine::Color{}; },
                                       [z](const engine::Color& c) {
                                           if (z)
                                               z->set_modulate(c);
                                       },
                                       engine::Color{1, 1, 1, 0}, 0.45)
        .set_delay(0.75);
    t->tween_callback([z] {
        if (z)
            z->queue_free();
    });
}

void BelohnungsFlug::stueck_fliegen(int i, const std::shared_ptr<engine::Texture>& textur) {
    auto* bild = add_child<engine::TextureRect>(textur, "stueck");
    bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    bild->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
    bild->set_mouse_filter(engine::MouseFilter::Ignore);
    bild->set_size({SYMBOL, SYMBOL});
    bild->set_position(start_ - kHalb);
    bild->set_pivot_offset(kHalb);
    bild->set_scale({0.3, 0.3});

    // A single piece does not scatter sideways; it only hops the fixed 26 up.
    const double weite = stueck_ > 1 ? rng_.randf_range(42, 78) : 0.0;
    const Vec2 streu = streupunkt(start_, i, stueck_, rng_.randf_range(-0.35, 0.35), weite);
    // The target point was taken at the start; a target that moves meanwhile still pulses, but the
    // pieces fly to its old place.
    const Vec2 ziel = ziel_punkt_;
    // The control point lies 140 above the middle of the way, with a random shift sideways. The
    // curve itself passes half that height above the middle.
    const Vec2 lenker = (streu + ziel) * 0.5 + Vec2{rng_.randf_range(-60, 60), -140};

    ObjectRef<engine::TextureRect> b(bild);
    ObjectRef<BelohnungsFlug> flug(this);
    auto t = bild->create_tween();
    t->tween_property<Vec2>(ort_von(b), ort_auf(b), streu - kHalb, STREUUNG)
        .set_trans(Trans::Back)
        .set_ease(engine::Ease::Out);
    t->parallel()
        .tween_property<Vec2>(skala_von(b), skala_auf(b), {1.0, 1.0}, STREUUNG)
        .set_trans(Trans::Back)
        .set_ease(engine::Ease::Out);
    // The wait grows with i while the other steps last equally long, so the pieces arrive in the
    // order of their index. treffer picks its sounds by that.
    t->tween_interval(0.12 + TAKT * i);
    t->tween_method<double>(
         [b, streu, lenker, ziel](const double& u) {
             if (!b)
                 return;
             b->set_position(kurve(streu, lenker, ziel, u) - kHalb);
             // Shrinks the piece on its way, from full size to 0.55 at the target.
             const double s = 1.0 - 0.45 * u;
             b->set_scale({s, s});
         },
         0.0, 1.0, FLUG)
        .set_trans(Trans::Quad)
        .set_ease(engine::Ease::In);
    t->tween_callback([b, flug, i] {
        if (b)
            b->queue_free();
        if (flug)
            flug->treffer(i);
    });
}

void BelohnungsFlug::treffer(int i) {
    // If the target is gone, only its pulse is skipped; the counting below must still happen, or
    // the callback would never run.
    if (Control* ziel = ziel_.get()) {
        ziel->set_pivot_offset(ziel->size() * 0.5);
        ObjectRef<Control> z(ziel);
        auto t = ziel->create_tween();
        t->tween_property<Vec2>(skala_von(z), skala_auf(z), {1.22, 1.22}, 0.07);
        t->tween_property<Vec2>(skala_von(z), skala_auf(z), {1.0, 1.0}, 0.14)
            .set_trans(Trans::Back)
            .set_ease(engine::Ease::Out);
    }
    // The first piece sounds at normal pitch, the last one higher, those between are silent. A
    // lone piece is both first and last and gets the normal pitch.
    if (i == 0)
        ton("muschel");
    else if (i == stueck_ - 1)
        ton("muschel", 1.25f);
    // Arrivals before the last one stop here, which keeps the callback to a single run.
    if (--unterwegs_ > 0)
        return;
    if (fertig_)
        fertig_();
    spaeter_weg(0.3);
}

void BelohnungsFlug::spaeter_weg(double sekunden) {
    ObjectRef<BelohnungsFlug> flug(this);
    auto t = create_tween();
    t->tween_interval(sekunden);
    t->tween_callback([flug] {
        if (flug)
            flug->queue_free();
    });
}

void BelohnungsFlug::hochzaehlen(engine::Label* beschriftung, std::int64_t von, std::int64_t bis,
                                 double dauer) {
    // A label outside the tree keeps its text; the final value is not written either.
    if (!beschriftung || !beschriftung->is_inside_tree())
        return;
    ObjectRef<engine::Label> ref(beschriftung);
    auto t = beschriftung->create_tween();
    t->tween_method<double>(
         [ref](const double& wert) {
             // Rounded to whole numbers on the way: 14.6 shows as 15.
             if (ref)
                 ref->set_text(std::to_string(std::llround(wert)));
         },
         static_cast<double>(von), static_cast<double>(bis), dauer)
        .set_trans(Trans::Quad)
        .set_ease(engine::Ease::Out);
}

}  // namespace glimmaro
