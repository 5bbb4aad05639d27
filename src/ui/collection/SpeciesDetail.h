#pragma once

// The window a species card opens: the species large in its display state,
// its name and rarity, its mastery, a short profile and, when the player
// has one, its best photo, which opens in the photo view. A species not yet
// met reveals only its rarity and silhouette. Reads everything once while
// it builds and writes nothing; removes itself when closed.

#include <memory>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"

namespace engine {
class Button;
class Label;
class PanelContainer;
class Texture;
class TextureRect;
}  // namespace engine

namespace glimmaro {

class FishSpecies;

class SpeciesDetail final : public engine::Control {
public:
    static constexpr engine::Color SCHLEIER{0.0f, 0.0f, 0.0f, 0.62f};
    static constexpr engine::Color PANEL{0.05f, 0.19f, 0.28f, 0.97f};
    static constexpr double BREITE = 1040;
    static constexpr double BILD_HOEHE = 380;
    static constexpr const char* STANDARD_BIOM = "korallenriff";

    SpeciesDetail();
    ~SpeciesDetail() override;

    // Set before it is added; a missing species shows nothing and closes.
    std::shared_ptr<const FishSpecies> species;
    std::string state = "unbekannt";

    // The biome whose frames the photo view offers: that of the level the
    // best photo was taken in, else the coral reef.
    std::string foto_biom() const;
    // Opens the best photo in the photo view, once at a time.
    void foto_oeffnen();
    void schliessen();

    // --- for tests -----------------------------------------------------------
    engine::PanelContainer* panel() const { return panel_.get(); }
    engine::Control* inhalt() const { return inhalt_.get(); }
    engine::TextureRect* foto() const { return foto_.get(); }
    engine::Button* teilen_knopf() const { return teilen_.get(); }
    engine::Node* foto_ansicht() const { return ansicht_.get(); }

protected:
    void enter_tree() override;

private:
    void bauen();
    void kopf(engine::Control& spalte);
    void steckbrief(engine::Control& spalte);
    void bestes_foto(engine::Control& spalte);

    std::shared_ptr<engine::Texture> bild_;
    engine::ObjectRef<engine::PanelContainer> panel_;
    engine::ObjectRef<engine::Control> inhalt_;
    engine::ObjectRef<engine::TextureRect> foto_;
    engine::ObjectRef<engine::Button> teilen_;
    engine::ObjectRef<engine::Node> ansicht_;
    bool gebaut_ = false;
};

}  // namespace glimmaro
