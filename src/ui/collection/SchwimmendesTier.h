#pragma once

// One fish picture that swims in place: its body bends to the tail beat of
// its swim style and rocks gently. Its owner sizes it, moves it and turns
// it with `nach_links`; it takes no input and sends nothing.

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"

namespace engine {
class Texture;
}  // namespace engine

namespace glimmaro {

class FishSpecies;
class KoerperBild;

class SchwimmendesTier final : public engine::Control {
public:
    static constexpr double SCHAUKEL_TEMPO = 1.1;
    static constexpr double SCHAUKEL_WINKEL = 0.05;

    SchwimmendesTier();
    ~SchwimmendesTier() override;

    // The picture faces right; true mirrors it to face left.
    bool nach_links = true;

    // Takes the species' picture, tint, swim style, length and speed.
    void setze_art(const FishSpecies& art);

    const std::shared_ptr<engine::Texture>& textur() const { return textur_; }
    void set_textur(std::shared_ptr<engine::Texture> textur);
    engine::Color farbe() const { return farbe_; }
    void set_farbe(engine::Color farbe);
    const std::string& schwimmart() const { return schwimmart_; }
    void set_schwimmart(const std::string& art);
    double laenge() const { return laenge_; }
    void set_laenge(double laenge);
    double reisetempo() const { return reisetempo_; }
    void set_reisetempo(double tempo);

    // The beat the body is given: `SpriteSchwimmen::frequenz` of the style,
    // length and speed.
    double frequenz() const;
    KoerperBild* koerper() const { return koerper_.get(); }
    double schaukel() const { return schaukel_; }

protected:
    void ready() override;
    void process(double delta) override;

private:
    void platzieren();

    std::shared_ptr<engine::Texture> textur_;
    engine::Color farbe_{1, 1, 1, 1};
    std::string schwimmart_ = "fisch";
    double laenge_ = 40.0;
    double reisetempo_ = 60.0;
    double schaukel_ = 0.0;
    engine::ObjectRef<KoerperBild> koerper_;
};

}  // namespace glimmaro
