#pragma once

// A drawn stand-in for a beach-house picture that is not packaged, so that
// every area and placed piece stays visible and tappable: an area grows
// from a pile of planks to a roofed house over its stages, a flat stage is
// a jetty on posts, a decoration piece a small coloured crate. It fills its
// rectangle; `groesse` gives the proportions to fit it like a picture.

#include <memory>
#include <string>
#include <string_view>

#include "engine/gui/Control.h"

namespace glimmaro {

class StrandErsatz final : public engine::Control {
public:
    enum class Art { Bereich, Flach, Stueck };

    // `fortschritt` 0..1: the standing stage over the last one. `farbe_von`
    // (a style or piece id) tints the walls or the crate; "" and "standard"
    // keep the plain look.
    StrandErsatz(Art art, double fortschritt, const std::string& farbe_von);

    static engine::Vec2 groesse(Art art, double fortschritt);
    // A holder of size `kasten` showing the picture `bild` (a name from
    // content, checked and logged as coming from `woher`) with its aspect
    // kept, or the drawn stand-in when it is not packaged.
    static std::unique_ptr<engine::Control> im_kasten(const std::string& bild, engine::Vec2 kasten,
                                                      Art art, double fortschritt,
                                                      const std::string& farbe_von,
                                                      std::string_view woher);
    Art art() const { return art_; }
    double fortschritt() const { return fortschritt_; }

protected:
    void draw(engine::DrawList& list) override;

private:
    void haufen(engine::DrawList& list, engine::Vec2 s) const;
    void haus(engine::DrawList& list, engine::Vec2 s) const;
    void steg(engine::DrawList& list, engine::Vec2 s) const;
    void kiste(engine::DrawList& list, engine::Vec2 s) const;

    Art art_;
    double fortschritt_;
    engine::Color farbe_;
};

}  // namespace glimmaro
