/*
 * Draws a row of three stars. sterne() turns the public fields into a kind and colour for each
 * star, draw() paints that result, and process() moves the clock of the prism stars and asks for a
 * redraw while they show. The crown picture is held once for all rows.
 */
#include "ui/LevelStars.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "ui/Bilder.h"
#include "ui/PrismaStern.h"

namespace glimmaro {

namespace {
constexpr engine::Color kSchatten{0.06f, 0.14f, 0.2f, 0.75f};
constexpr engine::Color kGold{1.0f, 0.82f, 0.24f, 1.0f};
constexpr engine::Color kGrau{0.62f, 0.72f, 0.78f, 0.55f};
constexpr engine::Color kGlanz{1.0f, 0.96f, 0.72f, 0.85f};

// geladen is kept apart from bild so that a load which gave null counts as done and is not tried
// again.
struct KronenSpeicher {
    std::shared_ptr<engine::Texture> bild;
    bool geladen = false;
};
KronenSpeicher& krone() {
    static KronenSpeicher k;
    return k;
}
}  // namespace

LevelStars::LevelStars() : engine::Node2D("LevelStars") {}

std::shared_ptr<engine::Texture> LevelStars::krone_bild() {
    KronenSpeicher& k = krone();
    // As long as there is no picture cache nothing is marked as loaded, and a later call tries
    // again.
    if (!k.geladen && Bilder::cache()) {
        k.bild = Bilder::laden(KRONE_BILD);
        k.geladen = true;
    }
    return k.bild;
}

std::array<LevelStars::Stern, 3> LevelStars::sterne() const {
    std::array<Stern, 3> aus;
    for (int i = 0; i < 3; ++i) {
        const bool erreicht = i < stars;
        engine::Color c = erreicht ? kGold : kGrau;
        // Gold at 1.0, 0.82, 0.24 becomes about 0.65, 0.53, 0.16 with alpha 0.7.
        if (dimmed)
            c = {c.r * 0.65f, c.g * 0.65f, c.b * 0.65f, c.a * 0.7f};
        Stern& s = aus[static_cast<std::size_t>(i)];
        s.farbe = c;
        // Prism stars fill the row from the left and replace reached stars only: one star with a
        // prisma of 3 still gives one prism and two grey. In a dimmed row they fall back to
        // darkened gold.
        if (erreicht && i < prisma && !dimmed)
            s.art = Art::Prisma;
        else
            s.art = erreicht ? Art::Gold : Art::Grau;
        s.glanz = s.art == Art::Gold && !dimmed;
    }
    return aus;
}

bool LevelStars::mit_krone() const {
    return prisma >= 3 && !dimmed && Bilder::gibt_es(KRONE_BILD);
}

void LevelStars::process(double delta) {
    if (!animiert())
        return;
    zeit_ += delta;
    queue_redraw();
}

void LevelStars::draw(engine::DrawList& list) {
    const auto reihe = sterne();
    for (int i = 0; i < 3; ++i) {
        const engine::Vec2 mitte{(i - 1) * ABSTAND, 0};
        // The shadow's radius of 20 against the star's 17 leaves a dark rim. It comes before the
        // branch so that prism stars get it too.
        list.draw_polygon(PrismaStern::sternpunkte(mitte, 20), kSchatten);
        const Stern& s = reihe[static_cast<std::size_t>(i)];
        if (s.art == Art::Prisma) {
            // Each star runs 0.4 ahead of its left neighbour, so their colours differ at any
            // moment.
            PrismaStern::zeichne(list, mitte, GROESSE, zeit_ + 0.4 * i);
            continue;
        }
        list.draw_polygon(PrismaStern::sternpunkte(mitte, GROESSE), s.farbe);
        if (s.glanz)
            list.draw_polygon(PrismaStern::sternpunkte(mitte + engine::Vec2{0, -2}, 0.45 * GROESSE),
                              kGlanz);
    }
    if (!mit_krone())
        return;
    // The height check keeps the division below from dividing by zero. The crown is 37.4 high and
    // its lower edge reaches 0.05 of that, about 1.9, below the middle star's tip.
    if (auto bild = krone_bild(); bild && bild->height() > 0) {
        const double h = 2.2 * GROESSE;
        const double w = h * bild->width() / bild->height();
        list.draw_texture_rect(bild, {-w / 2, -(GROESSE + 0.95 * h), w, h});
    }
}

}  // namespace glimmaro
