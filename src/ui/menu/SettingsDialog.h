#pragma once

// The settings window the main menu opens from its gear: music and effects
// (each on or off, with a volume), the main menu's look once the beach house
// allows the beach, a replay of the first-visit tours, the advertising
// network's privacy options where it needs an entry point, the analytics
// switch, and in debug builds the test mode with its test money. Its bottom
// row opens the maker's card and the licences. Every change goes straight
// to the service that owns it; a volume is heard at once and written to the
// save when the slider is let go.

#include <functional>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"

namespace engine {
class BoxContainer;
class Button;
class HSlider;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class LizenzenDialog;

class SettingsDialog final : public engine::Control {
public:
    static constexpr engine::Color SCHLEIER{0.0f, 0.0f, 0.0f, 0.55f};
    static constexpr engine::Color PANEL{0.05f, 0.19f, 0.28f, 0.97f};
    static constexpr double SCHRITT = 0.05;
    static constexpr double GEDIMMT = 0.45;
    static constexpr std::int64_t TESTGELD_MUSCHELN = 500000;
    static constexpr std::int64_t TESTGELD_PRISMA = 50;
#ifdef GLIMMARO_DEBUG
    static constexpr bool DEBUG_BUILD = true;
#else
    static constexpr bool DEBUG_BUILD = false;
#endif

    SettingsDialog();
    ~SettingsDialog() override;

    // The test-mode row and its test money; a release build never has them.
    bool testbereich = DEBUG_BUILD;

    void schliessen();

    // --- what the dialog shows, for tests ------------------------------------
    engine::HSlider* regler(const std::string& zeile) const;
    engine::Button* schalter(const std::string& zeile) const;
    engine::Button* knopf(const std::string& name) const;
    engine::Control* panel() const {
        return panel_.get();
    }

protected:
    void enter_tree() override;
    void exit_tree() override;

private:
    struct Tonzeile {
        const char* name;
        const char* text;
        bool an;
        double staerke;
        std::function<void(bool)> schalten;
        std::function<void(double)> stellen;
        const char* probe;
    };

    void bauen();
    void _tonzeile(engine::VBoxContainer& liste, const Tonzeile& z);
    void _schalterzeile(engine::VBoxContainer& liste, const char* name, const char* text, bool an,
                        std::function<void(bool)> aktion);
    void _menue_zeile(engine::VBoxContainer& liste);
    void _tour_zeile(engine::VBoxContainer& liste);
    void _testzeile(engine::VBoxContainer& liste);
    void _fusszeile(engine::VBoxContainer& spalte);
    void _testgeld();
    void _speichern();

    engine::ObjectRef<engine::Control> panel_;
    bool gebaut_ = false;
    bool zu_ = false;
    // A volume heard but not yet written to the save.
    bool ungespeichert_ = false;
};

}  // namespace glimmaro
