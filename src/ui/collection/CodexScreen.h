#pragma once

// The collection: three tabs (species, badges, reef) under one header with
// the tab buttons and the open tab's tools, and a close button that leads
// back where the player came from. It celebrates every badge reached since
// the last visit with a plate at the bottom, and offers its first-visit
// tour. Opened only through the scene router, whose tab and return action
// it takes once while it builds.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"

namespace engine {
class Button;
class HBoxContainer;
}  // namespace engine

namespace glimmaro {

class EinsteigerTour;
class SceneRouter;

class CodexScreen final : public engine::Control {
public:
    struct Reiter {
        const char* id;
        const char* text;
    };
    static constexpr std::array<Reiter, 3> REITER = {
        {{"arten", "UI_TAB_ARTEN"}, {"erfolge", "UI_TAB_ERFOLGE"}, {"riff", "UI_TAB_RIFF"}}};
    static constexpr double REITER_LUFT = 12.0;
    static constexpr double WERKZEUG_PLATZ = 564.0;
    static constexpr double RAND = 36.0;
    static constexpr double KOPF_LUECKE = 72.0;
    static constexpr int KOPF_ABSTAND = 12;
    static constexpr int PLAKETTE_ORDNUNG = 20;
    static constexpr engine::Color PLAKETTE{0.03f, 0.16f, 0.24f, 0.94f};
    static constexpr double PLAKETTE_ERSTE = 0.35;
    static constexpr double PLAKETTE_FOLGE = 1.6;
    static constexpr double PLAKETTE_STEHT = 2.4;
    static constexpr double PLAKETTE_BLENDE = 0.8;
    static constexpr const char* TOUR_ID = "sammlung";

    // Takes the router's tab and return action and resets both; without a
    // router it opens the species and returns nowhere.
    explicit CodexScreen(SceneRouter* router = nullptr);
    ~CodexScreen() override;

    void zeige_reiter(const std::string& id);
    // Runs the return action the opener passed, else opens the main menu.
    void schliessen();

    // --- for tests -----------------------------------------------------------
    const std::string& offener_reiter() const { return offen_; }
    engine::Control* ansicht(const std::string& id) const;
    engine::Button* reiter_knopf(const std::string& id) const;
    engine::HBoxContainer* werkzeug_kasten() const { return werkzeuge_.get(); }
    engine::Button* schliess_knopf() const { return schliessen_.get(); }
    EinsteigerTour* tour() const { return tour_.get(); }
    // The badges celebrated at this opening, in their order.
    const engine::Value& neue_abzeichen() const { return neu_; }

protected:
    void enter_tree() override;

private:
    void bauen();
    void kopf(engine::Control& spalte);
    void reiter_breiten();
    std::unique_ptr<engine::Control> ansicht_machen(
        const std::string& id, std::vector<std::unique_ptr<engine::Button>>& werkzeuge);
    void neue_abzeichen_feiern();
    void plakette(const engine::Value& abzeichen);
    void tour_anbieten();

    SceneRouter* router_;
    std::string offen_;
    std::function<void()> zurueck_;
    engine::ObjectRef<engine::Control> inhalt_;
    engine::ObjectRef<engine::HBoxContainer> werkzeuge_;
    engine::ObjectRef<engine::Button> schliessen_;
    engine::ObjectRef<EinsteigerTour> tour_;
    std::map<std::string, engine::ObjectRef<engine::Button>> knoepfe_;
    std::map<std::string, engine::ObjectRef<engine::Control>> ansichten_;
    std::map<std::string, std::vector<engine::ObjectRef<engine::Button>>> ansicht_werkzeuge_;
    engine::Value neu_ = engine::Value::array();
    bool gebaut_ = false;
};

}  // namespace glimmaro
