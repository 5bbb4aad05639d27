/*
 * Animates one fish by driving a KoerperBild child from values kept here. The setters work at any
 * time: each stores its value and passes it on if the body exists, and ready() gives a new body
 * all stored values. From then on process() advances the rocking angle and places the body anew on
 * each call.
 */
#include "ui/collection/SchwimmendesTier.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/FishSpecies.h"
#include "engine/image/Image.h"
#include "engine/os/Rng.h"
#include "engine/os/SystemClock.h"
#include "engine/render/Texture.h"
#include "gameplay/fish/KoerperBild.h"
#include "gameplay/fish/SpriteSchwimmen.h"

namespace glimmaro {

namespace {

// Fish made in the same frame still rock apart.
double zufalls_phase(const void* wer) {
    const engine::SystemClock uhr;
    // Mixing in the address gives two objects seeded at the same tick different seeds.
    const auto saat =
        uhr.ticks_usec() ^ (reinterpret_cast<std::uintptr_t>(wer) * 0x9e3779b97f4a7c15ULL);
    engine::Rng rng(saat);
    return rng.randf_range(0.0, 2.0 * std::numbers::pi);
}

}  // namespace

SchwimmendesTier::SchwimmendesTier() : engine::Control("SchwimmendesTier") {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

SchwimmendesTier::~SchwimmendesTier() = default;

// A species without a sprite clears the texture, and white stands in as the fallback tint.
void SchwimmendesTier::setze_art(const FishSpecies& art) {
    const auto bild = art.sprite();
    set_textur(bild ? engine::Texture::from_image(*bild) : nullptr);
    set_farbe(engine::Color::from_hex(art.sprite_tint, {1, 1, 1, 1}));
    set_schwimmart(art.schwimmart);
    set_laenge(art.body_length);
    set_reisetempo(art.swim_speed);
}

void SchwimmendesTier::set_textur(std::shared_ptr<engine::Texture> textur) {
    textur_ = std::move(textur);
    if (koerper_)
        koerper_->textur = textur_;
}

void SchwimmendesTier::set_farbe(engine::Color farbe) {
    farbe_ = farbe;
    if (koerper_)
        koerper_->farbe = farbe_;
}

void SchwimmendesTier::set_schwimmart(const std::string& art) {
    schwimmart_ = art;
    if (koerper_) {
        koerper_->set_schwimmart(art);
        koerper_->frequenz = frequenz();
    }
}

void SchwimmendesTier::set_laenge(double laenge) {
    laenge_ = laenge;
    if (koerper_)
        koerper_->frequenz = frequenz();
}

void SchwimmendesTier::set_reisetempo(double tempo) {
    reisetempo_ = tempo;
    if (koerper_)
        koerper_->frequenz = frequenz();
}

double SchwimmendesTier::frequenz() const {
    return SpriteSchwimmen::frequenz(schwimmart_, laenge_, reisetempo_);
}

void SchwimmendesTier::ready() {
    engine::Control::ready();
    schaukel_ = zufalls_phase(this);
    // The member's address differs from `this`, so the body's phase gets a seed of its own, apart
    // from the rocking.
    auto koerper = std::make_unique<KoerperBild>(zufalls_phase(&schaukel_));
    koerper->textur = textur_;
    koerper->farbe = farbe_;
    koerper->set_schwimmart(schwimmart_);
    koerper->frequenz = frequenz();
    koerper_ = add_child(std::move(koerper));
    platzieren();
}

void SchwimmendesTier::process(double delta) {
    engine::Control::process(delta);
    schaukel_ += delta * SCHAUKEL_TEMPO;
    platzieren();
}

void SchwimmendesTier::platzieren() {
    if (!koerper_)
        return;
    // Size and place are taken afresh on each call, so a resize or a change of `nach_links` by the
    // owner shows at the next step.
    koerper_->groesse = size();
    koerper_->set_position(size() * 0.5);
    koerper_->set_scale({nach_links ? -1.0 : 1.0, 1.0});
    // The sine keeps the angle between -0.05 and 0.05. At a pace of 1.1 a full swing takes 2 * pi
    // / 1.1, about 5.7 seconds when delta is in seconds.
    koerper_->set_rotation(std::sin(schaukel_) * SCHAUKEL_WINKEL);
    koerper_->queue_redraw();
}

}  // namespace glimmaro
