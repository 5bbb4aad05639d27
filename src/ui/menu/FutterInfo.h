#pragma once

// The small window that explains one value of the main menu's value panel:
// the stars, the shells, the prism shells, or one of the three food kinds.
// For a value it says what it is and how much the player has; for a food
// kind what it does, where it comes from and how much is in stock, with a
// way into the food exchange. Reports its end by `geschlossen`.

#include <array>
#include <string>

#include "engine/core/Signal.h"
#include "ui/services/DienstFenster.h"

namespace engine {
class HBoxContainer;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class FutterInfo final : public DienstFenster {
public:
    static constexpr int EBENE = 60;
    static constexpr engine::Color PANEL{0.05f, 0.19f, 0.28f, 0.97f};
    static constexpr double BILD = 130;

    struct Wert {
        const char* art;
        const char* titel;
        const char* text;
    };
    static constexpr std::array<Wert, 3> WERTE = {{
        {"sterne", "INFO_STERNE_TITEL", "INFO_STERNE_TEXT"},
        {"muschel", "INFO_MUSCHEL_TITEL", "INFO_MUSCHEL_TEXT"},
        {"prisma", "INFO_PRISMA_TITEL", "INFO_PRISMA_TEXT"},
    }};
    struct Woher {
        const char* art;
        const char* text;
    };
    static constexpr std::array<Woher, 3> WOHER = {{
        {"klein", "UI_FUTTER_WOHER_KLEIN"},
        {"pro", "UI_FUTTER_WOHER_PRO"},
        {"super", "UI_FUTTER_WOHER_SUPER"},
    }};

    FutterInfo();

    // "sterne", "muschel", "prisma" or a food kind; set before adding.
    std::string art = "klein";
    // Once, just before the window goes.
    engine::Signal<> geschlossen;

    void schliessen();

    static bool ist_futter(const std::string& art);
    // The origin line's key of a food kind ("_1" while one video earns one small food).
    static std::string woher_key(const std::string& art);

protected:
    void bauen() override;

private:
    void _bild(engine::HBoxContainer& reihe);
    void _wert_texte(engine::VBoxContainer& spalte);
    void _futter_texte(engine::VBoxContainer& spalte);
    void _tauschknopf(engine::VBoxContainer& spalte);
    void _tauschen();
};

}  // namespace glimmaro
