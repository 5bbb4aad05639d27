#include "ui/menu/Ladebildschirm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/FishSpecies.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "core/SceneRouter.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Label.h"
#include "engine/gui/TextureRect.h"
#include "engine/os/Rng.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "ui/Bilder.h"
#include "ui/menu/Hauptmenue.h"
#include "ui/menu/Hintergrund.h"

namespace glimmaro {

using engine::Color;
using engine::Vec2;

namespace {

constexpr double kLogoOben = 30;
constexpr double kLogoUnten = 190;
constexpr double kPerlenAbstand = 26;
constexpr double kPerlenHoehe = 44;
constexpr Color kBlase{0.9f, 0.97f, 1.0f, 1.0f};
constexpr Color kPerleAus{1.0f, 1.0f, 1.0f, 0.22f};

double unten_rand() {
    const auto* safe = Registry::get<SafeArea>();
    return safe ? safe->unten() : 0.0;
}

}  // namespace

// Draws the bubbles and the pearls of the time it was last given.
class Ladebildschirm::Leinwand final : public engine::Control {
public:
    Leinwand() : Control("leinwand") { set_mouse_filter(engine::MouseFilter::Ignore); }

    std::vector<Blase> blasen;
    double zeit = 0;

protected:
    void draw(engine::DrawList& list) override {
        const Vec2 ansicht = size();
        for (int i = 0; i < static_cast<int>(blasen.size()); ++i) {
            const Kreis k = blase_bei(blasen[static_cast<std::size_t>(i)], i, zeit, ansicht);
            const auto staerke = static_cast<float>(k.staerke);
            list.draw_circle(k.mitte, k.radius, kBlase.with_alpha(0.55f * staerke));
            list.draw_arc(k.mitte, k.radius, 0, 2 * std::numbers::pi, 16, Color{1, 1, 1, staerke},
                          2.0);
        }
        const double y = ansicht.y - unten_rand() - kPerlenHoehe;
        for (int i = 0; i < PERLEN; ++i) {
            const Vec2 mitte{ansicht.x / 2 + (i - 5.5) * kPerlenAbstand, y};
            if (perle_an(i, zeit))
                list.draw_circle(mitte, 6.0, PERLE_AN);
            else
                list.draw_circle(mitte, 4.5, kPerleAus);
        }
    }
};

Ladebildschirm::Kreis Ladebildschirm::blase_bei(const Blase& b, int i, double t, Vec2 ansicht) {
    double h = std::fmod(b.y - 0.3 * t - 0.03 * i, 1.0);
    if (h < 0)
        h += 1.0;
    const double schwanken = 14.0 * std::sin(1.6 * t + 1.7 * i);
    return {{ansicht.x * (0.03 + 0.94 * b.x) + schwanken, ansicht.y * (1.02 - 1.1 * h)},
            b.r,
            0.45 + 0.45 * (1.0 - h)};
}

bool Ladebildschirm::perle_an(int i, double t) {
    const double p = std::clamp(t / MINDESTDAUER, 0.0, 1.0);
    return static_cast<double>(i) / PERLEN <= p;
}

void Ladebildschirm::vorab_laden(engine::TextureCache& cache) {
    for (const char* bild : {BILD, LOGO}) {
        if (Bilder::gibt_es(bild))
            cache.preload(bild);
    }
}

Ladebildschirm::Ladebildschirm(SceneRouter& router) : Control("ladebildschirm"), router_(router) {
    set_offsets_preset(engine::LayoutPreset::FullRect);
    set_mouse_filter(engine::MouseFilter::Ignore);
    // A new sky of bubbles at every launch.
    engine::Rng rng(engine::Rng::random_seed());
    blasen_.reserve(BLASEN);
    for (int i = 0; i < BLASEN; ++i) {
        Blase b;
        b.x = rng.randf();
        b.y = rng.randf();
        b.r = rng.randf_range(5.0, 18.0);
        blasen_.push_back(b);
    }
}

// Replaced before it was ever shown (another screen asked for in the start
// frame): nobody else lets the pictures loaded ahead for it go.
Ladebildschirm::~Ladebildschirm() {
    if (gezeigt_)
        return;
    if (engine::TextureCache* cache = Bilder::cache())
        cache->release_preloaded();
}

void Ladebildschirm::ready() {
    gezeigt_ = true;
    Hintergrund::decken(*this, BILD, OBEN, UNTEN);
    _logo();
    auto* leinwand = add_child<Leinwand>();
    leinwand->set_offsets_preset(engine::LayoutPreset::FullRect);
    leinwand->blasen = blasen_;
    leinwand_ = engine::ObjectRef<Leinwand>(leinwand);
    _vorab();
}

// Decoded on the cache's workers and uploaded as each one is done, so the
// menu's first frame does not wait for them.
void Ladebildschirm::_vorab() {
    engine::TextureCache* cache = Bilder::cache();
    if (!cache)
        return;
    for (const Bilder::Name& bild : Hauptmenue::vorab_bilder())
        cache->preload(bild.name, bild.vorschau);
    arten_ = Hauptmenue::vorab_arten();
    texte_ = Hauptmenue::vorab_texte();
}

// One a frame, on this thread: a species keeps the picture it decoded for as
// long as someone holds it.
void Ladebildschirm::_vorab_art() {
    if (arten_.empty())
        return;
    if (auto sprite = arten_.back()->sprite())
        sprites_.push_back(std::move(sprite));
    arten_.pop_back();
}

// Drawn clear, as the menu's labels are drawn: their glyphs are rasterised
// now, and no pixel changes.
void Ladebildschirm::_vorab_text() {
    if (texte_.empty())
        return;
    const Hauptmenue::Beschriftung& b = texte_.back();
    auto label = UiTheme::body(b.text, UiTheme::FOAM, b.schrift);
    UiTheme::_shadow(*label, b.schrift);
    label->set_name("vorab_text");
    label->set_mouse_filter(engine::MouseFilter::Ignore);
    label->set_modulate(Color{1, 1, 1, 0});
    add_child(std::move(label));
    texte_.pop_back();
}

// The menu is built after this screen has gone, in the same hand-over; the
// pictures (the cache's and the species' sprites) are let go once it holds
// its own.
void Ladebildschirm::exit_tree() {
    if (auto* tree = get_tree())
        tree->call_deferred([sprites = std::move(sprites_)] {
            if (engine::TextureCache* cache = Bilder::cache())
                cache->release_preloaded();
        });
}

void Ladebildschirm::_logo() {
    if (!Bilder::gibt_es(LOGO))
        return;
    auto* logo = add_child<engine::TextureRect>(Bilder::laden(LOGO), "logo");
    logo->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    logo->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
    logo->set_mouse_filter(engine::MouseFilter::Ignore);
    logo->set_offsets_preset(engine::LayoutPreset::FullRect);
    logo->set_offset(engine::Side::Top, kLogoOben);
    logo->set_offset(engine::Side::Bottom, -kLogoUnten);
}

void Ladebildschirm::process(double delta) {
    if (weiter_)
        return;
    zeit_ += delta;
    _vorab_art();
    _vorab_text();
    if (Leinwand* l = leinwand_.get()) {
        l->zeit = zeit_;
        l->queue_redraw();
    }
    if (zeit_ >= MINDESTDAUER) {
        weiter_ = true;
        set_process(false);
        router_.go_to_main_menu();
    }
}

}  // namespace glimmaro
