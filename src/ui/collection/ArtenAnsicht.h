#pragma once

// The species tab of the collection: a summary of the photographed species
// per rarity above a grid of cards, one per species, narrowed by a biome
// filter and ordered by a sort mode (both tools sit in the collection's
// header). The grid is virtualised: only the rows in view and one beyond
// each edge exist as cards, all of one height that is learned from the
// tallest card and remembered for the run per column width and language.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/gui/BoxContainer.h"
#include "ui/collection/Werkzeuge.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace glimmaro {

class ArtenKarte;
class FishSpecies;
class SpeciesDetail;
class TouchRolle;

class ArtenAnsicht final : public engine::VBoxContainer {
public:
    static constexpr int COLUMNS = 4;
    static constexpr std::array<const char*, 4> SORT_MODES = {"UI_SORT_RARITY", "UI_SORT_GRADE",
                                                              "UI_SORT_NAME", "UI_SORT_MISSING"};
    static constexpr int PUFFER = 1;
    static constexpr double H_ABSTAND = 12.0;
    static constexpr double V_ABSTAND = 12.0;
    static constexpr double HOEHE_VORGABE = 300.0;

    ArtenAnsicht();
    ~ArtenAnsicht() override;

    // The biome and sort buttons, in this order, handed over once.
    std::vector<std::unique_ptr<engine::Button>> werkzeuge();
    void biom_weiter();
    void sortierung_weiter();
    // Opens the species detail of a card over the screen.
    SpeciesDetail* oeffnen(std::shared_ptr<const FishSpecies> art, const std::string& zustand);

    // Card heights learned this run, by "column width|language".
    static std::map<std::string, double>& hoehen_memo();
    static std::string memo_schluessel(double spaltenbreite);

    // --- for tests -----------------------------------------------------------
    const std::vector<std::shared_ptr<const FishSpecies>>& liste() const { return liste_; }
    std::vector<int> gemachte_karten() const;
    ArtenKarte* karte(int index) const;
    double karten_hoehe() const { return karten_hoehe_; }
    int sortierung() const { return sortierung_; }
    const std::string& biom() const { return biom_; }
    engine::Label* zusammenfassung() const { return zusammenfassung_.get(); }
    TouchRolle* rolle() const { return rolle_.get(); }
    engine::Control* raster() const { return raster_.get(); }
    engine::Button* biom_knopf() const { return biom_knopf_.get(); }
    engine::Button* sortier_knopf() const { return sortier_knopf_.get(); }

protected:
    void enter_tree() override;

private:
    void neu_bauen();
    void liste_bilden();
    void zusammenfassung_setzen();
    void anordnen();
    void hoehe_pruefen(double spaltenbreite);
    void karte_platzieren(ArtenKarte& karte, int index, double spaltenbreite);
    std::string biom_text() const;
    std::string sortier_text() const;

    int sortierung_ = 0;
    std::string biom_;
    std::vector<std::shared_ptr<const FishSpecies>> liste_;
    std::map<int, engine::ObjectRef<ArtenKarte>> karten_;
    double karten_hoehe_ = 0.0;
    bool pruefung_geplant_ = false;
    bool ordnet_ = false;
    Werkzeuge werkzeuge_;
    engine::ObjectRef<engine::Button> biom_knopf_;
    engine::ObjectRef<engine::Button> sortier_knopf_;
    engine::ObjectRef<engine::Label> zusammenfassung_;
    engine::ObjectRef<TouchRolle> rolle_;
    engine::ObjectRef<engine::Control> raster_;
    bool gebaut_ = false;
};

}  // namespace glimmaro
