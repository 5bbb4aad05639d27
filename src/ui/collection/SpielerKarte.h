#pragma once

// Another player's card over the leaderboard screen, unpacked from the card
// that travels with each score: picture, name, level, place and value, won
// crowns, up to three badges and a line of figures. A tap on a badge
// explains it; any other tap closes the card.

#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"

namespace engine {
class Label;
class PanelContainer;
class TextureRect;
}  // namespace engine

namespace glimmaro {

class ErfolgOrden;

class SpielerKarte final : public engine::Control {
public:
    static constexpr int ORDNUNG = 30;
    static constexpr engine::Color SCHLEIER{0.02f, 0.1f, 0.16f, 0.82f};
    static constexpr double BILD = 260;
    static constexpr double SPALTE = 560;
    static constexpr double KRONE = 60;
    static constexpr double ORDEN = 92;

    SpielerKarte();

    // The leaderboard entry and the list it stands in; set before it is added.
    engine::Value eintrag = engine::Value::object();
    std::string liste;

    void schliessen();

    // --- what the card shows, for tests -------------------------------------
    engine::PanelContainer* panel() const { return panel_.get(); }
    engine::TextureRect* bild() const { return bild_.get(); }
    engine::Label* erklaerung() const { return erklaerung_.get(); }
    std::vector<ErfolgOrden*> orden() const;
    // The column's visible texts, top to bottom.
    std::vector<std::string> zeilen() const;

protected:
    void enter_tree() override;

private:
    void bauen();
    void spalte_fuellen(engine::Control& spalte, const engine::Value& karte);
    void kronen(engine::Control& spalte, const engine::Value& karte);
    void abzeichen(engine::Control& spalte, const engine::Value& karte);
    std::string zahlen(const engine::Value& karte) const;
    void erklaeren(const engine::Value& abzeichen);

    engine::ObjectRef<engine::PanelContainer> panel_;
    engine::ObjectRef<engine::TextureRect> bild_;
    engine::ObjectRef<engine::Control> spalte_;
    engine::ObjectRef<engine::Label> erklaerung_;
    std::vector<engine::ObjectRef<ErfolgOrden>> orden_;
    bool gebaut_ = false;
};

}  // namespace glimmaro
