#pragma once

// One photo full screen in a decorative frame: the player picks one of six
// frames (three of the biome, three for the whole game, unlocked by stars)
// and shares the framed photo as a picture. The frame choice is not kept:
// every opening starts on the best frame unlocked. Closes only by its close
// button.

#include <memory>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"
#include "engine/image/Image.h"
#include "engine/render/CanvasLayer.h"

namespace engine {
class AspectRatioContainer;
class Button;
class Control;
class HBoxContainer;
class Label;
class Texture;
}  // namespace engine

namespace glimmaro {

class FotoKarte;

class FotoAnsicht final : public engine::CanvasLayer {
public:
    // Above ordinary windows.
    static constexpr int EBENE = 62;
    static constexpr double MINI_BREITE = 120;
    static constexpr double MINI_HOEHE = 80;
    static constexpr double LEISTE_HOEHE = 92;

    FotoAnsicht();

    // Set by the opener before adding the view.
    std::shared_ptr<engine::Texture> foto;
    std::string biom = "korallenriff";
    std::string beschriftung;
    std::string titel;

    // Once, when the view closes.
    engine::Signal<> geschlossen;

    const std::string& rahmen() const { return rahmen_; }
    FotoKarte* karte() const { return karte_.get(); }
    engine::Label* hinweis() const { return hinweis_.get(); }
    engine::HBoxContainer* leiste() const { return leiste_.get(); }
    engine::Button* teilen_knopf() const { return teilen_.get(); }
    bool teilt() const { return teilt_; }

    void schliessen();

protected:
    void enter_tree() override;

private:
    void bauen();
    void kopf(engine::Control& spalte);
    void leiste_bauen();
    void waehlen(const std::string& id, const std::string& rahmen_biom, int stufe, bool frei);
    void teilen();
    void geteilt(engine::Image bild);

    std::string rahmen_;
    bool gebaut_ = false;
    bool zu_ = false;
    bool teilt_ = false;
    engine::ObjectRef<FotoKarte> karte_;
    engine::ObjectRef<engine::AspectRatioContainer> halter_;
    engine::ObjectRef<engine::Label> hinweis_;
    engine::ObjectRef<engine::HBoxContainer> leiste_;
    engine::ObjectRef<engine::Button> teilen_;
};

}  // namespace glimmaro
