#pragma once

// The badges tab of the collection: every badge as a tile, in a general
// section and one section per biome, narrowed by a filter tool that the
// collection places in its header. Medal pictures and wrapped texts make a
// tile dear, so the first tiles come at once and the rest a few per frame
// within a fixed time budget, only while the tab shows. A tap on a tile
// opens its badge detail.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/gui/BoxContainer.h"
#include "engine/io/Value.h"
#include "ui/collection/Werkzeuge.h"

namespace engine {
class Button;
class Clock;
class GridContainer;
}  // namespace engine

namespace glimmaro {

class ErfolgKachel;
class ErfolgDetail;
class TouchRolle;

class ErfolgeAnsicht final : public engine::VBoxContainer {
public:
    static constexpr int SPALTEN = 3;
    static constexpr int BIOM_SPALTEN = 4;
    static constexpr int SOFORT = 12;
    static constexpr std::uint64_t BUDGET_US = 6000;
    static constexpr std::array<const char*, 4> FILTER = {"alle", "fast", "erreicht", "offen"};
    static constexpr std::array<const char*, 4> FILTER_TEXT = {
        "UI_BADGE_FILTER_ALLE", "UI_BADGE_FILTER_FAST", "UI_BADGE_FILTER_ERREICHT",
        "UI_BADGE_FILTER_OFFEN"};

    // `uhr` measures the building budget (the system clock when null); it
    // must outlive the tab.
    explicit ErfolgeAnsicht(const engine::Clock* uhr = nullptr);
    ~ErfolgeAnsicht() override;

    // The filter button, handed over once for the collection's header.
    std::vector<std::unique_ptr<engine::Button>> werkzeuge();

    // clamp(jetzt / ziel, 0, 1) of the badge's progress.
    static double anteil(const engine::Value& abzeichen);
    using Test = std::function<bool(const engine::Value&)>;
    using Anteil = std::function<double(const engine::Value&)>;
    // The badges of `liste` that pass `filter`, in the filter's order.
    static engine::Value gefiltert(const engine::Value& liste, const std::string& filter,
                                   const Test& erreicht, const Anteil& anteil);

    void filter_weiter();
    // Opens the badge detail of a tile's badge.
    ErfolgDetail* oeffnen(const engine::Value& abzeichen);

    // --- for tests -----------------------------------------------------------
    const std::string& filter() const { return filter_; }
    std::vector<ErfolgKachel*> kacheln() const;
    int wartend() const { return static_cast<int>(warteschlange_.size()); }
    engine::Button* filter_knopf() const { return knopf_.get(); }
    engine::Control* abschnitte() const { return abschnitte_.get(); }

protected:
    void enter_tree() override;
    void process(double delta) override;

private:
    struct Auftrag {
        engine::ObjectRef<engine::GridContainer> raster;
        engine::Value abzeichen;
    };

    void kopf();
    void liste_bauen();
    void abschnitt(engine::Control& abschnitte, const std::string& titel,
                   const engine::Value& abzeichen, int spalten, bool auch_leer);
    void kachel_bauen(const Auftrag& auftrag);
    void lieblinge_neu();
    std::string knopf_text() const;

    const engine::Clock* uhr_;
    std::string filter_ = FILTER[0];
    Werkzeuge werkzeuge_;
    engine::ObjectRef<engine::Button> knopf_;
    engine::ObjectRef<TouchRolle> rolle_;
    engine::ObjectRef<engine::Control> abschnitte_;
    std::vector<engine::ObjectRef<ErfolgKachel>> kacheln_;
    std::deque<Auftrag> warteschlange_;
    bool erster_frame_ = false;
    bool gebaut_ = false;
};

}  // namespace glimmaro
