#pragma once

// The flight of a claimed reward: a rising "+N" over the tile, and the
// reward's pieces bursting out and flying into their box of the balance
// strip, which pulses at each hit; when the last one lands the completion
// action brings the strip up to date. The target is held weakly: once it
// is gone the pieces still land where it stood and nothing pulses; with
// the overlay gone (its page closed) nothing runs at all.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"
#include "engine/os/Rng.h"

namespace engine {
class Label;
class Texture;
}  // namespace engine

namespace glimmaro {

class BelohnungsFlug final : public engine::Control {
public:
    static constexpr int HOECHSTENS = 8;
    static constexpr double SYMBOL = 64;
    static constexpr double STREUUNG = 0.28;
    static constexpr double FLUG = 0.58;
    static constexpr double TAKT = 0.07;
    static constexpr int ORDNUNG = 90;

    // `start` in view coordinates; `ziel` and `textur` may be null.
    static BelohnungsFlug* starten(engine::Control& eltern, engine::Vec2 start,
                                   engine::Control* ziel, std::shared_ptr<engine::Texture> textur,
                                   const std::string& text, int stueck,
                                   std::function<void()> fertig = {});
    // Counts a label's whole number from `von` to `bis`; stops when the label goes.
    static void hochzaehlen(engine::Label* beschriftung, std::int64_t von, std::int64_t bis,
                            double dauer = 0.45);

    BelohnungsFlug();

    int unterwegs() const { return unterwegs_; }
    int stueck() const { return stueck_; }
    engine::Label* zahl() const { return zahl_.get(); }
    // Where a piece bursts to before it flies; for its tests.
    static engine::Vec2 streupunkt(engine::Vec2 start, int i, int n, double winkel_versatz,
                                   double weite);

private:
    void steigende_zahl(const std::string& text);
    void stueck_fliegen(int i, const std::shared_ptr<engine::Texture>& textur);
    void treffer(int i);
    void spaeter_weg(double sekunden);

    engine::Vec2 start_;
    engine::Vec2 ziel_punkt_;
    engine::ObjectRef<engine::Control> ziel_;
    engine::ObjectRef<engine::Label> zahl_;
    std::function<void()> fertig_;
    int stueck_ = 0;
    int unterwegs_ = 0;
    engine::Rng rng_;
};

}  // namespace glimmaro
