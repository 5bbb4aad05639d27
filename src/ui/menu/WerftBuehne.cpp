/*
 * Turns the public fields (textures, share of length, ramp, tints) into a layout and shows it.
 * Each process() call runs auslegen(), which passes texture sizes and the stage box to berechne(),
 * a pure function, and stores the result in lage_. The vehicle is a child element positioned from
 * that layout, while draw() paints only the background and the shadow from the same lage_. Field
 * changes therefore take effect at the next process() call, not on assignment.
 */
#include "ui/menu/WerftBuehne.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/gui/TextureRect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace glimmaro {

using engine::Rect2;
using engine::Vec2;

namespace {

constexpr double kSchattenHoehe = 40;
// The shadow band starts 16 above the ramp line and is 40 high, so 24 of it lie below and its
// centre sits 4 below the line.
constexpr double kSchattenUeber = 16;
constexpr int kSchattenRinge = 6;
constexpr int kEllipsenPunkte = 40;

std::optional<Vec2> groesse(const std::shared_ptr<engine::Texture>& t) {
    if (!t)
        return std::nullopt;
    return t->size();
}

// A length inside a picture without its border; never below one pixel.
double innen(double laenge) {
    // The floor keeps the divisions in berechne() finite: a picture 24 wide has nothing left
    // inside its two borders and counts as 1.
    return std::max(1.0, laenge - 2 * WerftBuehne::RAND);
}

}  // namespace

std::optional<WerftBuehne::Helling> WerftBuehne::helling_aus(const engine::Value& objekt) {
    if (!objekt.is_object() || objekt.empty())
        return std::nullopt;
    for (const char* pflicht : {"links", "rechts", "oben"}) {
        if (!engine::is_number(engine::member(objekt, pflicht)))
            return std::nullopt;
    }
    Helling h;
    h.links = engine::as_real(engine::member(objekt, "links"));
    h.rechts = engine::as_real(engine::member(objekt, "rechts"));
    h.oben = engine::as_real(engine::member(objekt, "oben"));
    // These three are optional and fall back to the defaults of Helling.
    h.ueberstand = engine::as_real(engine::member(objekt, "ueberstand"), h.ueberstand);
    h.zoom = engine::as_real(engine::member(objekt, "zoom"), h.zoom);
    h.luft = engine::as_real(engine::member(objekt, "luft"), h.luft);
    if (h.rechts <= h.links || h.zoom <= 0 || h.ueberstand <= 0)
        return std::nullopt;
    return h;
}

WerftBuehne::WerftBuehne() : engine::Control("WerftBuehne") {
    set_mouse_filter(engine::MouseFilter::Ignore);
    auto* bild = add_child<engine::TextureRect>(nullptr, "fahrzeug");
    // The size comes from the layout alone: the texture's own size is ignored and the picture is
    // stretched to the rectangle set in auslegen().
    bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    bild->set_stretch_mode(engine::TextureRect::Stretch::Scale);
    bild->set_mouse_filter(engine::MouseFilter::Ignore);
    bild->set_anchors_preset(engine::LayoutPreset::TopLeft);
    bild->hide();
    bild_ = engine::ObjectRef<engine::TextureRect>(bild);
}

WerftBuehne::~WerftBuehne() = default;

engine::TextureRect* WerftBuehne::fahrzeugbild() const {
    return bild_.get();
}

WerftBuehne::Lage WerftBuehne::berechne(Vec2 buehne, Rect2 box, std::optional<Vec2> hg,
                                        std::optional<Vec2> fz, std::optional<Vec2> ganz,
                                        double anteil, const Helling& h) {
    Lage l;
    if (!hg || hg->x <= 0 || hg->y <= 0)
        return l;
    l.sichtbar = true;
    // The larger ratio makes the picture cover the stage, and zoom enlarges it to leave room for
    // shifting. A 2000x1000 picture on a 1000x600 stage with zoom 1.3 gets max(0.5, 0.6) * 1.3 =
    // 0.78, so 1560x780, and can shift left by up to 560.
    const double skala = std::max(buehne.x / hg->x, buehne.y / hg->y) * h.zoom;
    const Vec2 g = *hg * skala;
    const double dx = box.center().x - (h.links + h.rechts) / 2 * g.x;
    const double dy = box.end().y - h.luft - h.oben * g.y;
    // The picture always covers the whole stage.
    const Vec2 versatz{std::clamp(dx, std::min(0.0, buehne.x - g.x), 0.0),
                       std::clamp(dy, std::min(0.0, buehne.y - g.y), 0.0)};
    l.hintergrund = {versatz, g};
    l.x0 = versatz.x + h.links * g.x;
    l.x1 = versatz.x + h.rechts * g.x;
    l.y = versatz.y + h.oben * g.y;
    if (!fz || fz->x <= 0 || fz->y <= 0)
        return l;
    l.mit_fahrzeug = true;

    // Size limits use the complete vehicle, so an unfinished stage is measured against the same
    // full length; without that picture the current one stands in.
    const Vec2 voll = ganz && ganz->x > 0 && ganz->y > 0 ? *ganz : *fz;
    double laenge = (l.x1 - l.x0) * h.ueberstand;
    const Vec2 frei{box.size.x, box.size.y - h.luft};
    // The last term is the length at which the complete vehicle, border excluded, just fills the
    // free height.
    if (frei.x > 0 && frei.y > 0)
        laenge = std::min({laenge, 0.96 * frei.x, frei.y * innen(voll.x) / innen(voll.y)});
    // The share applies to the visible length: 400 * 0.5 over a picture 224 wide gives 200 / 200,
    // a scale of 1.
    double s = laenge * anteil / innen(fz->x);
    // A stage can be taller for its length than the complete vehicle, so its own height is capped
    // too.
    if (frei.y > 0)
        s = std::min(s, 1.1 * frei.y / innen(fz->y));
    const Vec2 gezeigt = *fz * s;
    const double mitte = (l.x0 + l.x1) / 2;
    // The transparent border hangs below the line, so the vehicle stands on it.
    l.fahrzeug = {{mitte - gezeigt.x / 2, l.y + RAND * s - gezeigt.y}, gezeigt};
    const double band = 0.92 * gezeigt.x;
    l.schatten = {{mitte - band / 2, l.y - kSchattenUeber}, {band, kSchattenHoehe}};
    return l;
}

Rect2 WerftBuehne::box() const {
    const Control* p = platz.get();
    // Without a placeholder in the tree the whole stage serves as the box.
    if (p == nullptr || !p->is_inside_tree())
        return {{}, size()};
    const Rect2 g = p->global_rect();
    return {g.position - global_rect().position, g.size};
}

void WerftBuehne::auslegen() {
    const Lage neu = berechne(size(), box(), groesse(hintergrund), groesse(fahrzeug),
                              groesse(fertig), anteil, helling);
    // Compared before lage_ is overwritten, so an unchanged layout requests no redraw.
    const bool anders = !(neu.hintergrund == lage_.hintergrund) ||
                        !(neu.fahrzeug == lage_.fahrzeug) || neu.sichtbar != lage_.sichtbar ||
                        neu.mit_fahrzeug != lage_.mit_fahrzeug;
    lage_ = neu;
    if (engine::TextureRect* bild = bild_.get()) {
        const bool zeigen = lage_.sichtbar && lage_.mit_fahrzeug;
        bild->set_visible(zeigen);
        if (zeigen) {
            if (bild->texture() != fahrzeug)
                bild->set_texture(fahrzeug);
            bild->set_rect(lage_.fahrzeug);
            bild->set_self_modulate({licht.r * schemen.r, licht.g * schemen.g, licht.b * schemen.b,
                                     licht.a * schemen.a});
        }
    }
    if (anders)
        queue_redraw();
}

void WerftBuehne::process(double /*delta*/) {
    auslegen();
}

void WerftBuehne::draw(engine::DrawList& list) {
    if (!lage_.sichtbar)
        return;
    list.draw_texture_rect(hintergrund, lage_.hintergrund);
    if (!lage_.mit_fahrzeug)
        return;
    const Rect2 band = lage_.schatten;
    const Vec2 mitte = band.center();
    for (int i = 0; i < kSchattenRinge; ++i) {
        const double f = 1.0 - static_cast<double>(i) / kSchattenRinge;
        // Rings shrink faster in height than in width: the innermost has f = 1/6, keeping 62.5
        // percent of the width but a sixth of the height. Their overlap darkens the middle and
        // leaves a soft edge.
        const Vec2 halb{band.size.x / 2 * (0.55 + 0.45 * f), band.size.y / 2 * f};
        std::vector<Vec2> punkte;
        punkte.reserve(kEllipsenPunkte);
        for (int k = 0; k < kEllipsenPunkte; ++k) {
            const double t = 2 * std::numbers::pi * k / kEllipsenPunkte;
            punkte.push_back(mitte + Vec2{std::cos(t) * halb.x, std::sin(t) * halb.y});
        }
        list.draw_polygon(punkte, SCHATTEN.with_alpha(0.1f * schemen.a));
    }
}

}  // namespace glimmaro
