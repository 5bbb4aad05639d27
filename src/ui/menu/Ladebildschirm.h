#pragma once

// The first screen of the game: the loading picture (or a gradient), the
// logo, drifting bubbles and a row of twelve pearls that light up one after
// another. After its minimum time it opens the main menu through the
// router, once. It waits for nothing else and takes no input. Meanwhile
// the main menu's pictures load in the background and are held until the
// menu has been built on them.

#include <memory>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"
#include "ui/UiTheme.h"
#include "ui/menu/Hauptmenue.h"

namespace engine {
class Image;
class TextureCache;
}  // namespace engine

namespace glimmaro {

class FishSpecies;
class SceneRouter;

class Ladebildschirm final : public engine::Control {
public:
    static constexpr double MINDESTDAUER = 1.6;
    static constexpr int BLASEN = 70;
    static constexpr int PERLEN = 12;
    static constexpr const char* BILD = "ladebildschirm";
    static constexpr const char* LOGO = "logo_glimmaro";
    static constexpr engine::Color OBEN = hex_farbe(0x0d3b58);
    static constexpr engine::Color UNTEN = hex_farbe(0x02121e);
    static constexpr engine::Color PERLE_AN = hex_farbe(0xffd76a);

    // One bubble: where it starts as fractions of the screen, and its radius.
    struct Blase {
        double x = 0;
        double y = 0;
        double r = 0;
    };
    // Where bubble `i` is drawn at time `t` on a screen of `ansicht`.
    struct Kreis {
        engine::Vec2 mitte;
        double radius = 0;
        double staerke = 0;
    };
    static Kreis blase_bei(const Blase& b, int i, double t, engine::Vec2 ansicht);
    // Pearl `i` lights once i / 12 is reached by the share of the minimum time.
    static bool perle_an(int i, double t);

    // Starts decoding the screen's own pictures in the background, so that
    // they are ready, or nearly, when it is built.
    static void vorab_laden(engine::TextureCache& cache);

    explicit Ladebildschirm(SceneRouter& router);
    ~Ladebildschirm() override;

    double zeit() const { return zeit_; }
    bool weiter() const { return weiter_; }
    const std::vector<Blase>& blasen() const { return blasen_; }

protected:
    void ready() override;
    void exit_tree() override;
    void process(double delta) override;

private:
    class Leinwand;

    void _logo();
    void _vorab();
    void _vorab_art();
    void _vorab_text();

    SceneRouter& router_;
    bool gezeigt_ = false;
    std::vector<Blase> blasen_;
    engine::ObjectRef<Leinwand> leinwand_;
    std::vector<std::shared_ptr<const FishSpecies>> arten_;
    std::vector<std::shared_ptr<const engine::Image>> sprites_;
    std::vector<Hauptmenue::Beschriftung> texte_;
    double zeit_ = 0;
    bool weiter_ = false;
};

}  // namespace glimmaro
